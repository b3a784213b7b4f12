/*
 * Holds the grid's cells, with their texts in one shared text store and their styles in each row,
 * and serves them to Qt views with the fixed rows as header sections, so grid row r is model row r
 * - fixedRows_. Writes and appended rows only set cellsDirty_ and headerDirty_ or leave rows past
 * shownRows_, and flush() announces them. Removals flush first so that the views' row count is
 * current. Changes to the column count or to which rows are fixed go through resetWith.
 */
#include "FlexGridModel.h"

#include "core/Values.h"

#include <QCollator>
#include <QFont>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace {

// Returns a permutation in which entry i is the index of the key that goes to place i. Descending
// swaps the comparison rather than reversing the result, so equal keys keep their order both ways:
// keys {2, 1, 2} give {1, 0, 2} ascending and {0, 2, 1} descending.
template <typename Key, typename Less>
std::vector<int> StableOrder(const std::vector<Key>& keys, Qt::SortOrder order, Less less)
{
    std::vector<int> positions(keys.size());
    std::iota(positions.begin(), positions.end(), 0);
    if (order == Qt::AscendingOrder)
        std::stable_sort(positions.begin(), positions.end(), [&](int a, int b) { return less(keys[a], keys[b]); });
    else
        std::stable_sort(positions.begin(), positions.end(), [&](int a, int b) { return less(keys[b], keys[a]); });
    return positions;
}

}  // namespace

FlexGridModel::FlexGridModel(QObject* parent) : QAbstractTableModel(parent) {}

void FlexGridModel::resetWith(const std::function<void()>& change)
{
    // Once the reset ends, the views know every row and cell, so shownRows_ catches up and pending
    // dirty marks are dropped.
    beginResetModel();
    change();
    shownRows_ = rows();
    cellsDirty_ = headerDirty_ = false;
    endResetModel();
}

void FlexGridModel::setRows(int count)
{
    count = std::max(0, count);
    // Negative counts become 0. Growing only adds empty rows, which the next flush announces.
    if (count >= rows()) {
        rows_.resize(size_t(count));
        return;
    }
    // Flushing first makes shownRows_ equal rows(), so the removal range below is one the views
    // know.
    flush();
    const auto dropRows = [&] {
        for (size_t row = size_t(count); row < rows_.size(); ++row)
            rows_[row].clearText(texts_);
        rows_.resize(size_t(count));
    };
    // Dropping fixed rows changes the header sections, so it needs a reset.
    if (count < fixedRows_) {
        resetWith([&] {
            dropRows();
            fixedRows_ = count;
        });
        return;
    }
    // Grid rows count..rows()-1 as model rows: 10 rows with 2 fixed, cut to 5, remove model rows 3
    // to 7.
    beginRemoveRows({}, count - fixedRows_, rows() - fixedRows_ - 1);
    dropRows();
    shownRows_ = count;
    endRemoveRows();
}

void FlexGridModel::setCols(int count)
{
    count = std::max(0, count);
    if (count == cols_)
        return;
    // Cells and styles from column count on are dropped, new columns align left, and fixedCols_
    // stays within the columns.
    resetWith([&] {
        if (count < cols_)
            for (FlexGridRow& row : rows_)
                row.dropCellsFrom(texts_, count);
        colAlignments_.resize(size_t(count), FlexGridAlign::Left);
        cols_ = count;
        fixedCols_ = std::min(fixedCols_, count);
    });
}

void FlexGridModel::setFixedRows(int count)
{
    count = std::clamp(count, 0, rows());
    if (count != fixedRows_)
        resetWith([&] { fixedRows_ = count; });
}

void FlexGridModel::setFixedCols(int count)
{
    fixedCols_ = std::clamp(count, 0, cols_);
    // Here fixed columns only choose which cells fall back to the fixed colours, so a data refresh
    // is enough.
    cellsDirty_ = true;
}

int FlexGridModel::appendRow()
{
    rows_.emplace_back();
    return rows() - 1;
}

void FlexGridModel::removeRow(int row)
{
    // Flushing first keeps the removed model row one the views know.
    flush();
    rows_[size_t(row)].clearText(texts_);
    if (row < fixedRows_) {
        resetWith([&] {
            rows_.erase(rows_.begin() + row);
            fixedRows_ = std::min(fixedRows_, rows());
        });
        return;
    }
    beginRemoveRows({}, row - fixedRows_, row - fixedRows_);
    rows_.erase(rows_.begin() + row);
    shownRows_ = rows();
    endRemoveRows();
}

void FlexGridModel::clearCells()
{
    // Texts are given back row by row, and then the store itself is replaced; row heights return
    // to 0, the grid's height.
    for (FlexGridRow& row : rows_) {
        row.clearText(texts_);
        row.clearStyles();
        row.setHeightTwips(0);
    }
    texts_ = FlexGridTextStore();
    cellsDirty_ = headerDirty_ = true;
}

void FlexGridModel::touch(int row)
{
    if (row < fixedRows_)
        headerDirty_ = true;
    else
        cellsDirty_ = true;
}

void FlexGridModel::setText(int row, int col, QStringView text)
{
    rows_[size_t(row)].setCell(texts_, col, text);
    touch(row);
    // Each write checks whether rewrites have left enough of the store unused to move the live
    // texts.
    if (texts_.wantsCompaction())
        compactTexts();
}

void FlexGridModel::setRowTexts(int row, std::span<const QStringView> texts)
{
    rows_[size_t(row)].setCells(texts_, texts);
    touch(row);
    if (texts_.wantsCompaction())
        compactTexts();
}

void FlexGridModel::compactTexts()
{
    // Each row copies its live text into the fresh store, which then replaces the old one along
    // with the space that rewrites left in it.
    FlexGridTextStore fresh;
    for (FlexGridRow& row : rows_)
        row.moveText(fresh);
    texts_ = std::move(fresh);
}

void FlexGridModel::setColAlignment(int col, FlexGridAlign alignment)
{
    colAlignments_[size_t(col)] = alignment;
    cellsDirty_ = headerDirty_ = true;
}

FlexGridAlign FlexGridModel::cellAlignment(int row, int col) const
{
    const FlexGridCellStyle* style = rows_[size_t(row)].style(col);
    if (style && (style->flags & FlexGridCellStyle::HasAlignment))
        return FlexGridAlign(style->alignment);
    return colAlignments_[size_t(col)];
}

void FlexGridModel::setCellAlignment(int row, int col, FlexGridAlign alignment)
{
    // Only a departure from the column's alignment is stored: filling a grid aligns every cell.
    FlexGridRow& cells = rows_[size_t(row)];
    const FlexGridCellStyle* style = cells.style(col);
    const bool own = style && (style->flags & FlexGridCellStyle::HasAlignment);
    // Matching the column's alignment drops the cell's own alignment, and its style entry if
    // nothing else is set; an unchanged value returns before touch, so no refresh is marked.
    if (alignment == colAlignments_[size_t(col)]) {
        if (!own)
            return;
        cells.editStyle(col).flags &= quint8(~FlexGridCellStyle::HasAlignment);
        cells.removeStyleIfEmpty(col);
    } else {
        if (own && FlexGridAlign(style->alignment) == alignment)
            return;
        FlexGridCellStyle& edited = cells.editStyle(col);
        edited.flags |= FlexGridCellStyle::HasAlignment;
        edited.alignment = quint8(alignment);
    }
    touch(row);
}

QColor FlexGridModel::cellBackColor(int row, int col) const
{
    const FlexGridCellStyle* style = rows_[size_t(row)].style(col);
    return style && (style->flags & FlexGridCellStyle::HasBackColor) ? QColor::fromRgba(style->backColor) : QColor();
}

QColor FlexGridModel::cellForeColor(int row, int col) const
{
    const FlexGridCellStyle* style = rows_[size_t(row)].style(col);
    return style && (style->flags & FlexGridCellStyle::HasForeColor) ? QColor::fromRgba(style->foreColor) : QColor();
}

void FlexGridModel::setCellBackColor(int row, int col, const QColor& color)
{
    setCellColor(row, col, FlexGridCellStyle::HasBackColor, color);
}

void FlexGridModel::setCellForeColor(int row, int col, const QColor& color)
{
    setCellColor(row, col, FlexGridCellStyle::HasForeColor, color);
}

void FlexGridModel::setCellColor(int row, int col, FlexGridCellStyle::Flag flag, const QColor& color)
{
    FlexGridRow& cells = rows_[size_t(row)];
    // An invalid colour clears the cell's own colour; a cell without a style entry already shows
    // its default and is not touched.
    if (!color.isValid()) {
        if (!cells.style(col))
            return;
        cells.editStyle(col).flags &= quint8(~flag);
        cells.removeStyleIfEmpty(col);
    } else {
        FlexGridCellStyle& edited = cells.editStyle(col);
        edited.flags |= flag;
        (flag == FlexGridCellStyle::HasBackColor ? edited.backColor : edited.foreColor) = color.rgba();
    }
    touch(row);
}

bool FlexGridModel::cellFlag(int row, int col, FlexGridCellStyle::Flag flag) const
{
    const FlexGridCellStyle* style = rows_[size_t(row)].style(col);
    return style && (style->flags & flag);
}

void FlexGridModel::setCellFlag(int row, int col, FlexGridCellStyle::Flag flag, bool on)
{
    // Unchanged flags return here, so editStyle creates an entry only to set a flag, and clearing
    // the last flag removes the entry.
    if (cellFlag(row, col, flag) == on)
        return;
    FlexGridRow& cells = rows_[size_t(row)];
    FlexGridCellStyle& edited = cells.editStyle(col);
    edited.flags = on ? quint8(edited.flags | flag) : quint8(edited.flags & ~flag);
    cells.removeStyleIfEmpty(col);
    touch(row);
}

void FlexGridModel::setFixedCellColors(const QColor& back, const QColor& fore)
{
    fixedBack_ = back;
    fixedFore_ = fore;
    // Header sections take no fixedBack_ or fixedFore_ (see headerData), so only the cells need
    // refreshing.
    cellsDirty_ = true;
}

void FlexGridModel::sortRows(int col, FlexGridSort kind, Qt::SortOrder order)
{
    const int count = rows() - fixedRows_;
    if (count < 2)
        return;
    const auto data = rows_.begin() + fixedRows_;

    std::vector<int> positions;
    if (kind == FlexGridSort::Numeric) {
        // The screens write their numbers the Brazilian way; blanks and other texts count as 0.
        const QString decimalComma = QStringLiteral(",");
        // Keys are parsed once per row rather than once per comparison; the text branch does the
        // same with collation keys.
        std::vector<Currency> keys;
        keys.reserve(size_t(count));
        for (int i = 0; i < count; ++i)
            keys.push_back(ParseAmount(data[i].cell(col).toString(), decimalComma));
        positions = StableOrder(keys, order, std::less<Currency>());
    } else {
        // Texts sort as a Brazilian reader expects ("Ângela" beside "Angela"), case counting.
        QCollator collator(QLocale(QLocale::Portuguese, QLocale::Brazil));
        collator.setCaseSensitivity(Qt::CaseSensitive);
        std::vector<QCollatorSortKey> keys;
        keys.reserve(size_t(count));
        for (int i = 0; i < count; ++i)
            keys.push_back(collator.sortKey(data[i].cell(col).toString()));
        positions = StableOrder(keys, order, [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b) < 0; });
    }

    emit layoutAboutToBeChanged();
    // Rows are moved out in sorted order and back; their texts stay put in the store, since each
    // row carries its own pointer to them.
    std::vector<FlexGridRow> sorted;
    sorted.reserve(size_t(count));
    for (int position : positions)
        sorted.push_back(std::move(data[position]));
    std::move(sorted.begin(), sorted.end(), data);
    emit layoutChanged();
}

void FlexGridModel::flush()
{
    if (rows() > shownRows_) {
        // Rows shownRows_..rows()-1 become model rows: with 2 fixed rows, 5 shown and 9 in all,
        // model rows 3 to 6 are announced.
        beginInsertRows({}, shownRows_ - fixedRows_, rows() - fixedRows_ - 1);
        shownRows_ = rows();
        endInsertRows();
    }
    // One signal covers the whole body and one the whole header, however many cells were written.
    if (cellsDirty_ && rowCount() > 0 && cols_ > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, cols_ - 1));
    if (headerDirty_ && cols_ > 0)
        emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
    cellsDirty_ = headerDirty_ = false;
}

int FlexGridModel::rowCount(const QModelIndex& parent) const
{
    // Rows appended since the last flush are not counted, so the views never see them early.
    return parent.isValid() ? 0 : shownRows_ - fixedRows_;
}

int FlexGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : cols_;
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QVariant FlexGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    return cellData(index.row() + fixedRows_, index.column(), role);
}

QVariant FlexGridModel::cellData(int row, int col, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        return text(row, col).toString();
    case Qt::TextAlignmentRole: {
        // Indexed by the FlexGridAlign value, so values 0, 1 and 2 give left, centre and right.
        // TopWrap gives top alignment, which the delegate takes as the sign to wrap the text.
        static constexpr Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        const Qt::Alignment vertical = cellFlag(row, col, FlexGridCellStyle::TopWrap) ? Qt::AlignTop : Qt::AlignVCenter;
        return int(horizontal[int(cellAlignment(row, col))] | vertical);
    }
    case Qt::BackgroundRole: {
        const QColor own = cellBackColor(row, col);
        // The cell's own colour comes first, then the fixed cells' colour for fixed cells;
        // otherwise nothing, so the view's default shows.
        return own.isValid() ? QVariant(own) : isFixed(row, col) ? QVariant(fixedBack_) : QVariant();
    }
    case Qt::ForegroundRole: {
        const QColor own = cellForeColor(row, col);
        return own.isValid() ? QVariant(own) : isFixed(row, col) ? QVariant(fixedFore_) : QVariant();
    }
    case Qt::FontRole: {
        const bool bold = cellFlag(row, col, FlexGridCellStyle::Bold);
        const bool underline = cellFlag(row, col, FlexGridCellStyle::Underline);
        if (!bold && !underline)
            return {};
        QFont font;
        if (bold)
            font.setBold(true);
        if (underline)
            font.setUnderline(true);
        return font;  // only these two are set: the view's font gives the rest
    }
    default:
        return {};
    }
}

QVariant FlexGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || fixedRows_ == 0 || section < 0 || section >= cols_)
        return {};
    if (role == Qt::DisplayRole) {
        // Each fixed row is one line of the section: fixed rows "Name" and "Full" give
        // "Name\nFull".
        QStringList lines;
        for (int row = 0; row < fixedRows_; ++row)
            lines.append(text(row, section).toString());
        return lines.join(QLatin1Char('\n'));
    }
    // A header section shows the alignment, colours and font of its first fixed cell.
    if (role == Qt::BackgroundRole || role == Qt::ForegroundRole) {
        // Handled here because cellData would give row 0, a fixed cell, the fixed cells' colours.
        const QColor own = role == Qt::BackgroundRole ? cellBackColor(0, section) : cellForeColor(0, section);
        return own.isValid() ? QVariant(own) : QVariant();
    }
    return cellData(0, section, role);
}
