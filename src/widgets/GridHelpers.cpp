/*
 * Helpers the screens call on a FlexGrid, each passing its work to the grid's own methods: fitting
 * cells, copying a selection as tab-separated text, sorting, resetting to a header row, and
 * streaming query rows in under a cell cap.
 */
#include "GridHelpers.h"

#include "ControlNames.h"
#include "db/Database.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QGuiApplication>

#include <algorithm>

void ClearGridWidths(FlexGrid& grid, int count)
{
    for (int col = 0; col < count; ++col)
        grid.setColWidth(col, 0);
}

void FitGridCell(FlexGrid& grid, int row, int col, FlexGrid::Align alignment, QStringView sample)
{
    grid.fitCell(row, col, alignment, sample);
}

void PutGridCell(FlexGrid& grid, int row, int col, FlexGrid::Align alignment, QStringView text)
{
    // Fitting first also makes the cell current and gives it its alignment, so the text is written
    // into a prepared cell.
    FitGridCell(grid, row, col, alignment, text);
    grid.setTextMatrix(row, col, text);
}

QString GridSelectionText(const FlexGrid& grid)
{
    // row() and rowSel() are ordered with min and max, since a selection dragged upwards has
    // rowSel() above row().
    const int firstRow = std::min(grid.row(), grid.rowSel());
    const int lastRow = std::max(grid.row(), grid.rowSel());
    const int firstCol = grid.fixedCols() > 0 ? 0 : grid.col();
    QString text;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int col = firstCol; col <= grid.colSel(); ++col) {
            if (grid.colWidth(col) > 0) {
                text += grid.textMatrix(row, col);
                text += QLatin1Char('\t');
            }
        }
        text += QLatin1Char('\r');
    }
    return text;
}

void CopyGridSelection(const FlexGrid& grid)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(GridSelectionText(grid));
}

void SortGridByColumn(FlexGrid& grid, int keyCol, FlexGrid::SortKind kind, bool ascending)
{
    grid.sortRows(keyCol, kind, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void SortGridByToggle(FlexGrid& grid, int keyCol, FlexGrid::SortKind kind, bool ascendingWhenOff, bool& toggle)
{
    // With ascendingWhenOff true and toggle false, the sort is ascending and toggle becomes true,
    // so the next click on any of the screen's columns sorts descending.
    SortGridByColumn(grid, keyCol, kind, toggle ? !ascendingWhenOff : ascendingWhenOff);
    toggle = !toggle;
}

void ResetGridToHeader(FlexGrid& grid, int columns, const QString& formatString)
{
    // The row count drops to zero before the fixed counts and the column count change, and then
    // one row is added for the header; its widths start at zero before setFormatString fits them.
    grid.hide();
    grid.setRows(0);
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setCols(columns);
    grid.setRows(1);
    ClearGridWidths(grid, columns);
    grid.setFormatString(formatString);
}

GridFillResult FillGridRows(FlexGrid& grid, Database& db, const QString& sql, qint64 cellCapacity,
                            const std::function<void(const RowView&)>& addRow)
{
    GridFillResult result;
    qint64 rowsRead = 0;
    // The hold is released in a destructor, so the grid's updates resume even when readEachAhead
    // throws a DbError out of this function.
    struct HeldWhileFilling {
        FlexGrid& grid;
        explicit HeldWhileFilling(FlexGrid& g) : grid(g) { grid.setUpdatesHeld(true); }
        ~HeldWhileFilling() { grid.setUpdatesHeld(false); }
    } held(grid);
    // The rows are fetched a few batches ahead while the grid takes them: on two cores the read and
    // the fill overlap.
    db.readEachAhead(sql, [&](const RowView& row) {
        // This is checked before each row is added: with 3 columns and a capacity of 4,000,000, a
        // grid at 1,333,333 rows would reach 4,000,002 cells, so returning false ends the read and
        // the result is marked full.
        if (qint64(grid.rows() + 1) * grid.cols() > cellCapacity) {
            result.full = true;
            return false;
        }
        addRow(row);
        result.any = true;
        // Every 2,000th row lets paint and timer events through while user input stays queued, so
        // no click acts on a half-filled grid.
        if (++rowsRead % 2000 == 0)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return true;
    });
    return result;
}

namespace {

class GridCopyKey : public QObject {
public:
    // The filter is parented to the grid, so it is deleted together with the grid.
    explicit GridCopyKey(FlexGrid& grid) : QObject(&grid), grid_(grid) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
            CopyGridSelection(grid_);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    FlexGrid& grid_;
};

}  // namespace

void CopySelectionOnF2(FlexGrid& grid)
{
    grid.installEventFilter(new GridCopyKey(grid));
}

FlexGrid* ScreenGrid(QWidget* parent)
{
    auto* grid = new FlexGrid(parent);
    NameControl(grid, QStringLiteral("grdconsulta"));
    QSizePolicy policy = grid->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    grid->setSizePolicy(policy);
    return grid;
}
