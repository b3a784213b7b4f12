/*
 * Stores one grid row as a single run of UTF-16 text in the shared text store, with cells joined
 * by Separator and storedCells_ counting them; trailing empty cells are trimmed and read as empty.
 * Lookups walk the separators from the start. Writes splice the run in place, grow it at its end,
 * or copy it to a new piece and give the old length back to the store. Cell styles are a small
 * list of entries, one per styled column.
 */
#include "FlexGridRow.h"

#include <QString>

#include <algorithm>

namespace {

// Whether `wanted` is among the characters: a loop the compiler vectorises, many characters a step.
bool Holds(const char16_t* text, qsizetype length, char16_t wanted)
{
    char16_t seen = 0;
    for (qsizetype i = 0; i < length; ++i)
        seen |= char16_t(text[i] == wanted);
    return seen != 0;
}

}  // namespace

FlexGridRow::Span FlexGridRow::span(int col) const
{
    // Cells past the stored ones have no span; cell() turns that into an empty view.
    if (col >= storedCells_)
        return {-1, -1};
    const QStringView all = text();
    qsizetype begin = 0;
    // Walks col separators from the start: with | for the separator, "ab|c|de" gives column 2 the
    // span 5 to 7.
    for (int i = 0; i < col; ++i)
        begin = all.indexOf(QChar(Separator), begin) + 1;
    const qsizetype end = all.indexOf(QChar(Separator), begin);
    return {begin, end < 0 ? length_ : end};
}

QStringView FlexGridRow::cell(int col) const
{
    const Span s = span(col);
    return s.begin < 0 ? QStringView() : text().sliced(s.begin, s.end - s.begin);
}

void FlexGridRow::cells(int count, std::vector<QStringView>& texts) const
{
    texts.assign(size_t(count), QStringView());
    const QStringView all = text();
    qsizetype begin = 0;
    for (int col = 0; col < std::min(count, storedCells_); ++col) {
        const qsizetype end = all.indexOf(QChar(Separator), begin);
        texts[size_t(col)] = all.sliced(begin, (end < 0 ? length_ : end) - begin);
        begin = end + 1;
    }
}

void FlexGridRow::setCell(FlexGridTextStore& store, int col, QStringView text)
{
    // A separator inside the text becomes a space, and the cleaned copy is written instead.
    if (Holds(text.utf16(), text.size(), Separator)) {
        QString clean = text.toString();
        clean.replace(QChar(Separator), QLatin1Char(' '));
        setCell(store, col, clean);
        return;
    }
    if (col >= storedCells_) {
        if (text.isEmpty())
            return;
        // Separators end the stored cells and pad up to col: with | for the separator, "a|b" with
        // column 4 set to "x" becomes "a|b|||x"; an empty row gets col separators, none for column
        // 0.
        const int separators = storedCells_ == 0 ? col : col - storedCells_ + 1;
        replace(store, length_, length_, text, separators);
        storedCells_ = col + 1;
        return;
    }
    const Span s = span(col);
    replace(store, s.begin, s.end, text, 0);
    // Emptying the last stored cell leaves trailing empties to trim.
    if (text.isEmpty() && col == storedCells_ - 1)
        trimTrailingEmptyCells(store);
}

void FlexGridRow::setCells(FlexGridTextStore& store, std::span<const QStringView> texts)
{
    qsizetype count = qsizetype(texts.size());
    // Trailing empty cells are not stored; count - 1 separators join the rest.
    while (count > 0 && texts[size_t(count - 1)].isEmpty())
        --count;
    qsizetype length = count > 0 ? count - 1 : 0;
    for (qsizetype i = 0; i < count; ++i)
        length += texts[size_t(i)].size();
    store.discard(length_);
    char16_t* piece = length > 0 ? store.allocate(length) : nullptr;
    // No cell may hold the separator. The cells are written with a blank where each separator goes,
    // looked through once for a separator, which the compiler vectorises, and the separators put in.
    char16_t* to = piece;
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0)
            *to++ = u' ';
        const QStringView text = texts[size_t(i)];
        to = std::copy_n(text.utf16(), text.size(), to);
    }
    // Any separator found now came from a cell's own text and becomes a space; the second pass
    // then writes the separators over the blanks between cells.
    if (Holds(piece, length, Separator))
        std::replace(piece, piece + length, Separator, u' ');
    to = piece;
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0)
            *to++ = Separator;
        to += texts[size_t(i)].size();
    }
    text_ = piece;
    length_ = length;
    storedCells_ = int(count);
}

void FlexGridRow::replace(FlexGridTextStore& store, qsizetype begin, qsizetype end, QStringView text, int separatorsBefore)
{
    const qsizetype inserted = separatorsBefore + text.size();
    const qsizetype newLength = length_ - (end - begin) + inserted;
    char16_t* piece = text_;
    // Same length overwrites in place; text added at the row's end grows its piece if the store
    // can; otherwise head and tail are copied around the gap into a new piece. With | for the
    // separator, "ab|c" with cell 1 set to "xyz" gives "ab|xyz", length 4 - 1 + 3 = 6.
    if (end - begin == inserted) {
        // Same length: in place.
    } else if (begin == length_ && store.growInPlace(text_ + length_, inserted)) {
        // Appended where the row ends.
    } else {
        piece = newLength > 0 ? store.allocate(newLength) : nullptr;
        std::copy_n(text_, begin, piece);
        std::copy(text_ + end, text_ + length_, piece + begin + inserted);
        store.discard(length_);
    }
    std::fill_n(piece + begin, separatorsBefore, Separator);
    std::copy_n(text.utf16(), text.size(), piece + begin + separatorsBefore);
    text_ = piece;
    length_ = newLength;
}

void FlexGridRow::clearText(FlexGridTextStore& store)
{
    store.discard(length_);
    text_ = nullptr;
    length_ = 0;
    storedCells_ = 0;
}

void FlexGridRow::dropCellsFrom(FlexGridTextStore& store, int col)
{
    std::erase_if(styles_, [col](const FlexGridCellStyle& s) { return s.col >= col; });
    if (col >= storedCells_)
        return;
    if (col == 0) {
        clearText(store);
        return;
    }
    // Keeps the text before column col's separator: with | for the separator, "a||b" cut at column
    // 2 keeps "a|", which the trim then makes "a".
    const qsizetype kept = span(col).begin - 1;
    store.discard(length_ - kept);
    length_ = kept;
    storedCells_ = col;
    trimTrailingEmptyCells(store);
}

void FlexGridRow::trimTrailingEmptyCells(FlexGridTextStore& store)
{
    qsizetype kept = length_;
    // Each trailing separator ends an empty cell: "a||" with three cells becomes "a" with one, and
    // a single empty cell left means an empty row.
    while (storedCells_ > 1 && text_[kept - 1] == Separator) {
        --kept;
        --storedCells_;
    }
    store.discard(length_ - kept);
    length_ = kept;
    if (storedCells_ == 1 && length_ == 0)
        clearText(store);
}

void FlexGridRow::moveText(FlexGridTextStore& fresh)
{
    // Only live characters are copied; an empty row keeps nothing in the fresh store.
    if (length_ == 0)
        return;
    char16_t* piece = fresh.allocate(length_);
    std::copy_n(text_, length_, piece);
    text_ = piece;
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
    // The new entry is for this column; removeStyleIfEmpty drops it once no flags are left.
    FlexGridCellStyle& created = styles_.emplace_back();
    created.col = quint16(col);
    return created;
}

void FlexGridRow::removeStyleIfEmpty(int col)
{
    std::erase_if(styles_, [col](const FlexGridCellStyle& s) { return s.col == col && s.flags == 0; });
}
