#include "FlexGridRow.h"

#include <algorithm>

FlexGridRow::Span FlexGridRow::span(int col) const
{
    if (col >= storedCells_)
        return {-1, -1};
    qsizetype begin = 0;
    for (int i = 0; i < col; ++i)
        begin = text_.indexOf(Separator, begin) + 1;
    const qsizetype end = text_.indexOf(Separator, begin);
    return {begin, end < 0 ? text_.size() : end};
}

QStringView FlexGridRow::cell(int col) const
{
    const Span s = span(col);
    return s.begin < 0 ? QStringView() : QStringView(text_).sliced(s.begin, s.end - s.begin);
}

void FlexGridRow::setCell(int col, QStringView text)
{
    if (text.contains(Separator)) {
        QString clean = text.toString();
        clean.replace(Separator, QLatin1Char(' '));
        setCell(col, clean);
        return;
    }
    if (col >= storedCells_) {
        if (text.isEmpty())
            return;
        const int separators = storedCells_ == 0 ? col : col - storedCells_ + 1;
        text_.reserve(text_.size() + separators + text.size());
        for (int i = 0; i < separators; ++i)
            text_.append(Separator);
        text_.append(text);
        storedCells_ = col + 1;
        return;
    }
    const Span s = span(col);
    text_.replace(s.begin, s.end - s.begin, text.data(), text.size());
    if (text.isEmpty() && col == storedCells_ - 1)
        trimTrailingEmptyCells();
}

void FlexGridRow::clearText()
{
    text_ = QString();
    storedCells_ = 0;
}

void FlexGridRow::dropCellsFrom(int col)
{
    std::erase_if(styles_, [col](const FlexGridCellStyle& s) { return s.col >= col; });
    if (col >= storedCells_)
        return;
    if (col == 0) {
        clearText();
        return;
    }
    text_.truncate(span(col).begin - 1);
    storedCells_ = col;
    trimTrailingEmptyCells();
}

void FlexGridRow::trimTrailingEmptyCells()
{
    while (storedCells_ > 1 && text_.endsWith(Separator)) {
        text_.chop(1);
        --storedCells_;
    }
    if (storedCells_ == 1 && text_.isEmpty())
        clearText();
}

void FlexGridRow::releaseSpareCapacity()
{
    text_.squeeze();
}

const FlexGridCellStyle* FlexGridRow::style(int col) const
{
    const auto it = std::find_if(styles_.begin(), styles_.end(), [col](const FlexGridCellStyle& s) { return s.col == col; });
    return it == styles_.end() ? nullptr : &*it;
}

FlexGridCellStyle& FlexGridRow::editStyle(int col)
{
    const auto it = std::find_if(styles_.begin(), styles_.end(), [col](const FlexGridCellStyle& s) { return s.col == col; });
    if (it != styles_.end())
        return *it;
    FlexGridCellStyle& created = styles_.emplace_back();
    created.col = quint16(col);
    return created;
}

void FlexGridRow::removeStyleIfEmpty(int col)
{
    std::erase_if(styles_, [col](const FlexGridCellStyle& s) { return s.col == col && s.flags == 0; });
}
