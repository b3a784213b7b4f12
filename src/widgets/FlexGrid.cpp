/*
 * Implements FlexGrid as a QTableView over a FlexGridModel, with a FlexGridFrozenView over the
 * frozen columns; both views get the same setup, and their header clicks and double clicks become
 * grid signals. Setters change the model or the grid's own state, then call schedule(). That
 * queues one applyPending(), which flushes the model, sizes the rows and shows the selection back
 * in the event loop unless setUpdatesHeld holds it. Model rows exclude the fixed rows, so grid row
 * r is model row r - fixedRows(). Twips become pixels through a FlexGridTextMeter made lazily and
 * dropped on a font change.
 */
#include "FlexGrid.h"

#include "FlexGridDelegate.h"
#include "FlexGridFrozenView.h"
#include "FlexGridHeader.h"
#include "FlexGridModel.h"
#include "FlexGridTextMeter.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <array>

namespace {

// Each new column starts 1200 twips wide, which is 5/6 of an inch at 1440 twips per inch.
constexpr int DefaultColWidthTwips = 1200;
constexpr int RowPaddingPixels = 4;  // above and below the text of a row whose height comes from the font

// The same setup for the main view and the frozen view, so that both draw, select and size rows
// alike; per-pixel horizontal scrolling is set on the main view alone.
void SetUpView(QTableView* view)
{
    view->setWordWrap(false);
    view->setItemDelegate(new FlexGridDelegate(view));
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    view->setTextElideMode(Qt::ElideNone);  // a fitted column shows its text whole; a narrower one clips it
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    view->verticalHeader()->hide();
    // A minimum of 1 pixel lets small heights and widths converted from twips apply as given,
    // instead of being raised to the style's minimum.
    view->verticalHeader()->setMinimumSectionSize(1);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setMinimumSectionSize(1);
    view->horizontalHeader()->setSectionsClickable(true);
    view->horizontalHeader()->setHighlightSections(false);
}

}  // namespace

FlexGrid::FlexGrid(QWidget* parent)
    : QTableView(parent), model_(new FlexGridModel(this))
{
    setHorizontalHeader(new FlexGridHeader(this));
    SetUpView(this);
    setModel(model_);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);  // so that no column stays behind the frozen ones
    // frozen_ stays null until here; placeFrozenView checks for that, since geometry updates can
    // run during the setup above.
    frozen_ = new FlexGridFrozenView(this);
    SetUpView(frozen_);

    // Both views forward their clicks; a double click gives a model index, so fixedRows() is added
    // to it: under one fixed row, model row 0 is reported as grid row 1.
    for (QTableView* view : {static_cast<QTableView*>(this), static_cast<QTableView*>(frozen_)}) {
        connect(view->horizontalHeader(), &QHeaderView::sectionClicked, this, &FlexGrid::headerClicked);
        connect(view, &QAbstractItemView::doubleClicked, this,
                [this](const QModelIndex& index) { emit cellDoubleClicked(index.row() + fixedRows(), index.column()); });
    }
    // Only the main view's selection model is read back into row_, col_, rowSel_ and colSel_.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &FlexGrid::readSelection);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &FlexGrid::readSelection);
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        // A reset forgets the section sizes and the selection.
        horizontalHeader()->setVisible(fixedRows() > 0);
        applyColWidths();
        rowHeightsStale_ = true;
        selectionPending_ = true;
        schedule();
    });
    connect(model_, &QAbstractItemModel::layoutChanged, this, [this] {
        // A sort moves the rows and their heights; the sections stay where they were.
        rowHeightsStale_ = true;
        schedule();
    });
    connect(this, &QObject::objectNameChanged, this, [this](const QString& name) { setAccessibleDescription(name); });

    // Colours and row height come first; setCols runs before setFixedCols so that widths_ has an
    // entry for each column that applyColWidths reads.
    applyFixedColors();
    applyRowHeight();
    // A new grid: a header row over one data row, a key column beside one other column.
    setCols(2);
    setRows(2);
    setFixedRows(1);
    setFixedCols(1);
}

FlexGrid::~FlexGrid() = default;

// A cell is in range when 0 <= row < rows() and 0 <= col < cols(); otherwise the caller's name is
// logged, e.g. "cell (5, 0) is outside the grid of 2 x 2", and the caller skips its work.
bool FlexGrid::isCell(int row, int col, const char* caller) const
{
    if (row >= 0 && row < rows() && col >= 0 && col < cols())
        return true;
    qWarning("FlexGrid::%s: cell (%d, %d) is outside the grid of %d x %d", caller, row, col, rows(), cols());
    return false;
}

bool FlexGrid::isCol(int col, const char* caller) const
{
    if (col >= 0 && col < cols())
        return true;
    qWarning("FlexGrid::%s: column %d is outside the grid of %d columns", caller, col, cols());
    return false;
}

// Replaces any older meter with one built from the current font; meter_ is mutable, so const
// readers can make it.
const FlexGridTextMeter& FlexGrid::makeMeter() const
{
    meter_ = std::make_unique<FlexGridTextMeter>(font(), this);
    return *meter_;
}

// Coalesces the work: while a call is queued, further calls add nothing, so a thousand
// setTextMatrix calls before control returns lead to one applyPending.
void FlexGrid::schedule()
{
    if (pending_)
        return;
    pending_ = true;
    QMetaObject::invokeMethod(this, &FlexGrid::applyPending, Qt::QueuedConnection);
}

// When the hold ends with work waiting, pending_ is cleared first, because schedule() returns at
// once while it is set.
void FlexGrid::setUpdatesHeld(bool held)
{
    updatesHeld_ = held;
    if (!held && pending_) {
        pending_ = false;  // the call queued meanwhile found the hold and left the work waiting
        schedule();
    }
}

// While held, pending_ stays true, so later schedule() calls queue nothing. The model is flushed
// before sizing rows because applyRowHeights only sizes the rows the model already shows; the
// selection comes last for the same reason.
void FlexGrid::applyPending()
{
    if (updatesHeld_)
        return;
    pending_ = false;
    model_->flush();
    applyRowHeights();
    if (selectionPending_) {
        selectionPending_ = false;
        showSelection();
    }
}

// The pending work is applied at once, so the first paint already shows the grid's content instead
// of waiting for the queued call.
void FlexGrid::showEvent(QShowEvent* event)
{
    applyPending();
    QTableView::showEvent(event);
}

// After a font change, the meter measured the old font and the font-based row height is out of
// date. The fixed cells' colours are copied into the model from the palette, so they are copied
// again.
void FlexGrid::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        meter_.reset();
        applyRowHeight();
    } else if (event->type() == QEvent::PaletteChange) {
        applyFixedColors();
    }
}

int FlexGrid::rows() const { return model_->rows(); }
int FlexGrid::cols() const { return model_->cols(); }
int FlexGrid::fixedRows() const { return model_->fixedRows(); }
int FlexGrid::fixedCols() const { return model_->fixedCols(); }

void FlexGrid::setRows(int count)
{
    model_->setRows(count);
    clampCurrentCell();
}

void FlexGrid::setCols(int count)
{
    // widths_ is resized before the model, which keeps an entry for every column whenever a width
    // is applied. New columns get 1200 twips, the remaining ones keep theirs, and a negative count
    // gives none.
    widths_.resize(size_t(std::max(0, count)), DefaultColWidthTwips);
    model_->setCols(count);
    clampCurrentCell();
}

void FlexGrid::setFixedRows(int count)
{
    model_->setFixedRows(count);
    schedule();
}

void FlexGrid::setFixedCols(int count)
{
    model_->setFixedCols(count);
    // Which columns the frozen view mirrors depends on fixedCols(), so every width is applied
    // again.
    applyColWidths();
    schedule();
}

int FlexGrid::addRow()
{
    schedule();
    return model_->appendRow();
}

void FlexGrid::removeRow(int row)
{
    if (row < 0 || row >= rows()) {
        qWarning("FlexGrid::removeRow: row %d is outside the grid of %d rows", row, rows());
        return;
    }
    model_->removeRow(row);
    // Rows with heights of their own shift up with the removal, so every row is looked at again;
    // without such rows there is nothing to redo.
    if (rowHeightsUsed_)
        rowHeightsStale_ = true;  // the waiting rows may have moved up
    clampCurrentCell();
}

void FlexGrid::clear()
{
    model_->clearCells();
    if (rowHeightsUsed_)
        rowHeightsStale_ = true;
    schedule();
}

void FlexGrid::clampCurrentCell()
{
    // Each coordinate is lowered to the last row or column; cutting 10 rows to 3 moves row_ 7 to
    // 2, and an empty grid gives 0.
    const int lastRow = std::max(rows() - 1, 0);
    const int lastCol = std::max(cols() - 1, 0);
    row_ = std::min(row_, lastRow);
    rowSel_ = std::min(rowSel_, lastRow);
    col_ = std::min(col_, lastCol);
    colSel_ = std::min(colSel_, lastCol);
    selectionPending_ = true;
    schedule();
}

QString FlexGrid::textMatrix(int row, int col) const
{
    return isCell(row, col, "textMatrix") ? model_->text(row, col).toString() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, QStringView text)
{
    if (!isCell(row, col, "setTextMatrix"))
        return;
    model_->setText(row, col, text);
    schedule();
}

void FlexGrid::rowTexts(int row, std::vector<QStringView>& texts) const
{
    // A row out of range, or a grid with no columns, yields cols() empty views, so the caller can
    // still index every column.
    if (!isCell(row, 0, "rowTexts")) {
        texts.assign(size_t(cols()), QStringView());
        return;
    }
    model_->rowTexts(row, texts);
}

void FlexGrid::setRowTexts(int row, std::span<const QStringView> texts)
{
    // Checking the column of the last text also checks that the texts fit: three texts in a
    // two-column grid fail at column 2.
    if (texts.empty() || !isCell(row, int(texts.size()) - 1, "setRowTexts"))
        return;
    model_->setRowTexts(row, texts);
    schedule();
}

void FlexGrid::setFormatString(const QString& format)
{
    const QStringList headers = format.split(QLatin1Char('|'));
    // Columns are only ever added here, and an empty grid gets row 0 for the headers.
    if (headers.size() > cols())
        setCols(int(headers.size()));
    if (rows() == 0)
        setRows(1);
    for (int col = 0; col < headers.size(); ++col) {
        QStringView header(headers[col]);
        Align alignment = Align::Left;
        // "^Ativo" gives Center and "Ativo"; "<Código" gives Left and drops the '<'; a header with
        // no mark stays whole and left-aligned.
        if (header.startsWith(QLatin1Char('^')))
            alignment = Align::Center;
        else if (header.startsWith(QLatin1Char('>')))
            alignment = Align::Right;
        if (header.startsWith(QLatin1Char('<')) || alignment != Align::Left)
            header = header.sliced(1);
        setColAlignment(col, alignment);
        setTextMatrix(0, col, header);
        // The width is set to the header's padded width, so this can narrow a column as well as
        // widen it.
        setColWidth(col, meter().paddedWidthTwips(header));
    }
}

int FlexGrid::colWidth(int col) const
{
    return isCol(col, "colWidth") ? widths_[size_t(col)] : 0;
}

void FlexGrid::setColWidth(int col, int twips)
{
    if (!isCol(col, "setColWidth"))
        return;
    // A negative width becomes 0, which hides the column; an unchanged width returns before any
    // view work.
    twips = std::max(0, twips);
    if (widths_[size_t(col)] == twips)
        return;
    widths_[size_t(col)] = twips;
    applyColWidth(col);
    placeFrozenView();
}

void FlexGrid::applyColWidth(int col)
{
    const int twips = widths_[size_t(col)];
    const int pixels = twipsToPixels(twips);
    // A hidden column keeps its last section width. The frozen view shows a column only while it
    // is fixed and visible.
    const bool hidden = twips == 0;
    setColumnHidden(col, hidden);
    if (!hidden)
        setColumnWidth(col, pixels);
    frozen_->mirrorColumn(col, col < fixedCols() && !hidden, pixels);
}

void FlexGrid::applyColWidths()
{
    for (int col = 0; col < cols(); ++col)
        applyColWidth(col);
    placeFrozenView();
}

FlexGrid::Align FlexGrid::colAlignment(int col) const
{
    return isCol(col, "colAlignment") ? model_->colAlignment(col) : Align::Left;
}

void FlexGrid::setColAlignment(int col, Align alignment)
{
    if (!isCol(col, "setColAlignment"))
        return;
    model_->setColAlignment(col, alignment);
    schedule();
}

void FlexGrid::setRowHeightTwips(int twips)
{
    rowHeightTwips_ = std::max(0, twips);
    applyRowHeight();
}

void FlexGrid::applyRowHeight()
{
    // With no height set, rows take the font's height plus 4 pixels above and below: a 16-pixel
    // font gives 24-pixel rows.
    const int pixels = rowHeightTwips_ > 0 ? twipsToPixels(rowHeightTwips_) : fontMetrics().height() + 2 * RowPaddingPixels;
    verticalHeader()->setDefaultSectionSize(pixels);  // every section: the own heights go again
    placeFrozenView();
    // The new default resizes every section, so the rows' own heights are put back at once rather
    // than when queued.
    rowHeightsStale_ = true;
    applyRowHeights();
}

void FlexGrid::setRowHeightTwips(int row, int twips)
{
    if (!isCell(row, 0, "setRowHeightTwips"))
        return;
    twips = std::max(0, twips);
    if (model_->rowHeightTwips(row) == twips)
        return;
    // The row joins sizedRows_ so that the next applyRowHeights sizes it alone; rowHeightsUsed_
    // tells later reshapes to look at every row.
    model_->setRowHeightTwips(row, twips);
    rowHeightsUsed_ = true;
    sizedRows_.push_back(row);
    schedule();
}

int FlexGrid::rowHeightTwips(int row) const
{
    return isCell(row, 0, "rowHeightTwips") ? model_->rowHeightTwips(row) : 0;
}

void FlexGrid::applyRowHeights()
{
    // Both views show the same rows, so each section is sized in both. A grid whose rows never had
    // heights of their own does no work here.
    if (!rowHeightsUsed_)
        return;
    // Sections are model rows. With first = 1, shown = 100 and sizedRows_ = {50, 500}, row 50
    // sizes section 49 and row 500 waits, since section 499 is not shown yet. A fixed row in the
    // list is dropped.
    const int first = fixedRows();
    const int shown = model_->rowCount();
    const int standard = verticalHeader()->defaultSectionSize();
    const auto size = [&](int section) {
        const int twips = model_->rowHeightTwips(first + section);
        const int pixels = twips > 0 ? twipsToPixels(twips) : standard;
        for (QHeaderView* header : {verticalHeader(), frozen_->verticalHeader()})
            if (header->sectionSize(section) != pixels)
                header->resizeSection(section, pixels);
        return twips > 0;
    };
    // A header that repaints places every later section again on each resize: thousands of rows of
    // their own height took longer than filling the grid. Paused, it places them once afterwards.
    const std::array<QHeaderView*, 2> headers{verticalHeader(), frozen_->verticalHeader()};
    for (QHeaderView* header : headers)
        header->setUpdatesEnabled(false);
    const bool everyRow = rowHeightsStale_;
    rowHeightsStale_ = false;
    if (everyRow) {
        bool any = false;
        for (int section = 0; section < shown; ++section)
            any = size(section) || any;
        // The flag stays set if some shown row has a height of its own or some grid rows are not
        // shown yet.
        rowHeightsUsed_ = any || shown < rows() - first;  // rows not shown yet may have heights
    }
    std::vector<int> waiting;
    for (int row : sizedRows_) {
        if (row - first >= shown)
            waiting.push_back(row);  // shown by a later flush
        else if (!everyRow && row >= first && row < rows())
            size(row - first);
    }
    sizedRows_ = std::move(waiting);
    for (QHeaderView* header : headers)
        header->setUpdatesEnabled(true);
}

void FlexGrid::applyFixedColors()
{
    // The fixed cells take the palette's button colours; cellBackColor and cellForeColor use the
    // same roles as their defaults.
    model_->setFixedCellColors(palette().color(QPalette::Button), palette().color(QPalette::ButtonText));
    schedule();
}

int FlexGrid::fitWidthTwips(QStringView sample, int atLeastTwips) const
{
    return meter().widerTwips(sample, atLeastTwips);
}

void FlexGrid::widenColumn(int col, QStringView sample)
{
    // Every column has its width: the one bounds check of a call made for every cell of a fill.
    if (col >= 0 && size_t(col) < widths_.size())
        widenKnownColumn(col, sample);
    else
        isCol(col, "widenColumn");
}

// widerTwips returns the current width unless the sample needs more, so a column only ever widens
// here.
void FlexGrid::widenKnownColumn(int col, QStringView sample)
{
    const int width = widths_[size_t(col)];
    const int fitted = meter().widerTwips(sample, width);
    if (fitted > width)
        setColWidth(col, fitted);
}

void FlexGrid::fitCell(int row, int col, Align alignment, QStringView sample)
{
    // Out of range, the public methods run one by one, so each warns as it would alone. In range,
    // direct assignments skip four checks and four schedule calls.
    if (row < 0 || row >= rows() || col < 0 || col >= cols()) {
        // Outside the grid: each step does and says what it always has.
        widenColumn(col, sample);
        setRow(row);
        setCol(col);
        setCellAlignment(row, col, alignment);
        return;
    }
    widenKnownColumn(col, sample);
    row_ = rowSel_ = row;
    col_ = colSel_ = col;
    selectionPending_ = true;
    model_->setCellAlignment(row, col, alignment);
    schedule();
}

int FlexGrid::widthTwips() const
{
    // The widget's pixel width is converted to twips by the same meter that converts column
    // widths.
    return meter().pixelsToTwips(width());
}

int FlexGrid::twipsToPixels(int twips) const
{
    return meter().twipsToPixels(twips);
}

FlexGrid::Align FlexGrid::cellAlignment(int row, int col) const
{
    return isCell(row, col, "cellAlignment") ? model_->cellAlignment(row, col) : Align::Left;
}

void FlexGrid::setCellAlignment(int row, int col, Align alignment)
{
    if (!isCell(row, col, "setCellAlignment"))
        return;
    model_->setCellAlignment(row, col, alignment);
    schedule();
}

QColor FlexGrid::cellBackColor(int row, int col) const
{
    if (!isCell(row, col, "cellBackColor"))
        return {};
    // A valid own colour wins; otherwise fixed cells show the palette's Button and other cells its
    // Base.
    const QColor own = model_->cellBackColor(row, col);
    if (own.isValid())
        return own;
    return palette().color(model_->isFixed(row, col) ? QPalette::Button : QPalette::Base);
}

void FlexGrid::setCellBackColor(int row, int col, const QColor& color)
{
    if (!isCell(row, col, "setCellBackColor"))
        return;
    model_->setCellBackColor(row, col, color);
    schedule();
}

QColor FlexGrid::cellForeColor(int row, int col) const
{
    if (!isCell(row, col, "cellForeColor"))
        return {};
    // As for the back colour, with ButtonText for fixed cells and Text for the others.
    const QColor own = model_->cellForeColor(row, col);
    if (own.isValid())
        return own;
    return palette().color(model_->isFixed(row, col) ? QPalette::ButtonText : QPalette::Text);
}

void FlexGrid::setCellForeColor(int row, int col, const QColor& color)
{
    if (!isCell(row, col, "setCellForeColor"))
        return;
    model_->setCellForeColor(row, col, color);
    schedule();
}

bool FlexGrid::cellFontBold(int row, int col) const
{
    return isCell(row, col, "cellFontBold") && model_->cellFlag(row, col, FlexGridCellStyle::Bold);
}

void FlexGrid::setCellFontBold(int row, int col, bool bold)
{
    if (!isCell(row, col, "setCellFontBold"))
        return;
    model_->setCellFlag(row, col, FlexGridCellStyle::Bold, bold);
    schedule();
}

bool FlexGrid::cellFontUnderline(int row, int col) const
{
    return isCell(row, col, "cellFontUnderline") && model_->cellFlag(row, col, FlexGridCellStyle::Underline);
}

void FlexGrid::setCellFontUnderline(int row, int col, bool underline)
{
    if (!isCell(row, col, "setCellFontUnderline"))
        return;
    model_->setCellFlag(row, col, FlexGridCellStyle::Underline, underline);
    schedule();
}

bool FlexGrid::cellWordWrap(int row, int col) const
{
    return isCell(row, col, "cellWordWrap") && model_->cellFlag(row, col, FlexGridCellStyle::TopWrap);
}

void FlexGrid::setCellWordWrap(int row, int col, bool wrap)
{
    if (!isCell(row, col, "setCellWordWrap"))
        return;
    model_->setCellFlag(row, col, FlexGridCellStyle::TopWrap, wrap);
    schedule();
}

void FlexGrid::setRow(int row)
{
    // The row is checked against the current column; on success the selection collapses to the new
    // current cell.
    if (!isCell(row, col_, "setRow"))
        return;
    row_ = rowSel_ = row;
    colSel_ = col_;
    selectionPending_ = true;
    schedule();
}

void FlexGrid::setCol(int col)
{
    if (!isCell(row_, col, "setCol"))
        return;
    col_ = colSel_ = col;
    rowSel_ = row_;
    selectionPending_ = true;
    schedule();
}

void FlexGrid::setRowSel(int row)
{
    // Only the far corner moves; the current cell stays, so the selection grows or shrinks from
    // it.
    if (!isCell(row, col_, "setRowSel"))
        return;
    rowSel_ = row;
    selectionPending_ = true;
    schedule();
}

void FlexGrid::setColSel(int col)
{
    if (!isCell(row_, col, "setColSel"))
        return;
    colSel_ = col;
    selectionPending_ = true;
    schedule();
}

void FlexGrid::showSelection()
{
    // The view can show only the part of the range below the fixed rows.
    QItemSelectionModel* selection = selectionModel();
    const int first = fixedRows();
    // With one fixed row, row_ 3 and rowSel_ 0: bottom is 2, top is max(-1, 0) = 0, and the
    // current index is model row 0. If both rows are fixed rows, bottom is below 0 and the
    // selection is cleared.
    const int bottom = std::max(row_, rowSel_) - first;
    showingSelection_ = true;
    if (model_->rowCount() == 0 || cols() == 0 || bottom < 0) {
        selection->clear();
    } else {
        const int top = std::max(std::min(row_, rowSel_) - first, 0);
        const QModelIndex current = model_->index(std::max(rowSel_ - first, 0), colSel_);
        // NoUpdate moves the current index without touching the selection; ClearAndSelect then
        // replaces the selection with the whole rectangle.
        selection->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        selection->select(QItemSelection(model_->index(top, std::min(col_, colSel_)), model_->index(bottom, std::max(col_, colSel_))),
                          QItemSelectionModel::ClearAndSelect);
    }
    showingSelection_ = false;
}

void FlexGrid::readSelection()
{
    // Changes made by showSelection itself are ignored, so the grid's four coordinates stay as
    // they were set.
    if (showingSelection_)
        return;
    const QModelIndex current = selectionModel()->currentIndex();
    if (!current.isValid())
        return;
    // Like the user's range: the current cell stays where it began, the other corner follows the mouse.
    int anchorRow = current.row();
    int anchorCol = current.column();
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        if (range.contains(current)) {
            // The anchor is the corner opposite the current index in the range that holds it:
            // range rows 2 to 5 with current row 2 give anchor row 5.
            anchorRow = current.row() == range.top() ? range.bottom() : range.top();
            anchorCol = current.column() == range.left() ? range.right() : range.left();
            break;
        }
    }
    row_ = anchorRow + fixedRows();
    col_ = anchorCol;
    rowSel_ = current.row() + fixedRows();
    colSel_ = current.column();
    // The view already shows this selection, so there is nothing left to show.
    selectionPending_ = false;
}

void FlexGrid::sortRows(int col, SortKind kind, Qt::SortOrder order)
{
    if (!isCol(col, "sortRows"))
        return;
    // The model is flushed first, as applyPending does, so the sort works on the state the views
    // are brought to.
    model_->flush();
    model_->sortRows(col, kind, order);
}

void FlexGrid::updateGeometries()
{
    QTableView::updateGeometries();
    // The frozen view is placed again after each geometry update of the base view, so it follows
    // the header and scroll bars.
    placeFrozenView();
}

int FlexGrid::frozenWidth() const
{
    int width = 0;
    // The pixel widths of the visible fixed columns; hidden ones take no room.
    for (int col = 0; col < fixedCols(); ++col)
        if (!isColumnHidden(col))
            width += columnWidth(col);
    return width;
}

void FlexGrid::placeFrozenView()
{
    if (frozen_)
        frozen_->cover(frozenWidth());
}

void FlexGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid())
        return;
    if (index.column() < fixedCols()) {
        // A frozen cell is always in sight across; only scroll down or up to it.
        const int across = horizontalScrollBar()->value();
        QTableView::scrollTo(index, hint);
        horizontalScrollBar()->setValue(across);
        return;
    }
    QTableView::scrollTo(index, hint);
    // A cell whose left edge lies under the frozen view is uncovered by scrolling back by the
    // overlap: frozen width 80 and cell left at 30 scroll 50 pixels left.
    const int covered = frozenWidth() - visualRect(index).left();
    if (covered > 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - covered);
}
