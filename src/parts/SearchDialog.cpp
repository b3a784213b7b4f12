/*
 * Helpers of the search dialogs: fillRows resets the grid to its header and fills it from a
 * statement, giving nothing unless the database step ends as Done, and showRows then shows the
 * grid. The caller's focused field is captured at construction, so the chosen row can go back to
 * it.
 */
#include "SearchDialog.h"

#include "QueryScreen.h"
#include "core/DatabaseStep.h"
#include "widgets/FlexGrid.h"
#include "widgets/FocusHints.h"

SearchDialog::SearchDialog(Services& services, QWidget* caller, QWidget* parent)
    : SuiteDialog(services, parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      callerField_(caller ? caller->focusWidget() : nullptr),
      focusHints_(new FocusHints(this))
{
}

std::optional<GridFillResult> SearchDialog::fillRows(FlexGrid& grid, int columns, const QString& headers, const QString& sql,
                            const std::function<void(const RowView&)>& putRow)
{
    ResetGridToHeader(grid, columns, headers);
    GridFillResult result;
    const DbStep step =
        RunDbStep([&] { result = FillGridRows(grid, database(), sql, cellCapacity_, putRow); }, KeepGoing());
    if (step != DbStep::Done)
        return std::nullopt;
    return result;
}

void SearchDialog::showRows(FlexGrid& grid, const GridFillResult& filled, int fixedCols)
{
    if (!filled.any)
        grid.addRow();
    if (filled.full)
        message(QueryScreen::CapacityMessage);
    // More than one row means a row below the single header, which the empty row added above also
    // gives.
    if (grid.rows() > 1) {
        grid.setFixedRows(1);
        grid.setFixedCols(fixedCols);
        grid.setRow(1);
        grid.setCol(0);
        grid.setEnabled(true);
        grid.show();
        grid.setFocus();
    }
}
