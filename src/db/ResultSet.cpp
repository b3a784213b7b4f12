/*
 * Keeps a whole result in one QString, with each field's start and length stored in row-major
 * order and -1 marking NULL; view, value and field all read slices of that string.
 */
#include "ResultSet.h"

#include <stdexcept>

ResultSet::ResultSet(QStringList columnNames) : names_(std::move(columnNames)) {}

int ResultSet::columnIndex(QStringView name) const
{
    // This is a linear scan that ignores case, so with duplicate names the first one wins.
    for (int i = 0; i < names_.size(); ++i)
        if (name.compare(names_.at(i), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int ResultSet::requireColumn(QStringView name) const
{
    const int i = columnIndex(name);
    if (i < 0)
        throw std::out_of_range("result has no column " + name.toString().toStdString());
    return i;
}

QStringView ResultSet::view(qsizetype row, int column) const
{
    const qsizetype c = cell(row, column);
    // NULL (-1) and empty (0) both give an empty view, and only isNull tells them apart.
    if (lengths_[c] <= 0)
        return {};
    return QStringView(text_).mid(starts_[c], lengths_[c]);
}

std::optional<QString> ResultSet::field(qsizetype row, int column) const
{
    if (isNull(row, column))
        return std::nullopt;
    return value(row, column);
}

std::optional<QString> ResultSet::firstValue(int column) const
{
    if (isEmpty())
        return std::nullopt;
    return value(0, column);
}

void ResultSet::appendRow(const RowView& row)
{
    for (int i = 0; i < row.columnCount(); ++i) {
        starts_.push_back(text_.size());
        if (row.isNull(i)) {
            lengths_.push_back(-1);
        } else {
            lengths_.push_back(int(row.view(i).size()));
            text_.append(row.view(i));
        }
    }
}
