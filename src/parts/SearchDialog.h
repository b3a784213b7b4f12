#pragma once

#include "widgets/GridHelpers.h"
#include "widgets/GridOwner.h"
#include "widgets/SuiteDialog.h"

#include <QPointer>

#include <functional>
#include <optional>

class FocusHints;
class RowView;

// A search dialog opened from a field of a calling screen: it lists in a grid what its filters find and
// hands the chosen row back to that field.
class SearchDialog : public SuiteDialog, public GridOwner {
    Q_OBJECT
public:
    // The most cells the grid takes before the search stops and says so.

protected:
    // `caller` is the screen whose focused field asked for the search.
    SearchDialog(Services& services, QWidget* caller, QWidget* parent);

    // Fills the grid under `headers` with the statement's rows, each written by `putRow`. An error is
    // told and the dialog stays open with what it holds: empty then.
    std::optional<GridFillResult> fillRows(FlexGrid& grid, int columns, const QString& headers, const QString& sql,
                  const std::function<void(const RowView&)>& putRow);
    // The grid after a filling: an empty row when nothing was found, the capacity told when it stopped
    // the filling, and found rows ready for the choice (the first `fixedCols` columns frozen).
    void showRows(FlexGrid& grid, const GridFillResult& filled, int fixedCols);

    QPointer<QWidget> callerField_;
    bool sortDescending_ = false;
    FocusHints* focusHints_;

private:
};
