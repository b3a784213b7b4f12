/*
 * Fills a FlexGrid with one contract's response hours, one row per occurrence type, from the
 * statement ApplicationTypeSql::Grid builds, and sorts it when a header is clicked. Each row also
 * carries the update day as a key in a hidden zero-width column, so the date column sorts by that
 * key and not by its shown text. Fill builds the columns that SortByHeader later reorders.
 */
#include "ApplicationTypeGrid.h"

#include "ApplicationTypeSql.h"
#include "core/Dates.h"
#include "core/ServerNow.h"
#include "db/Database.h"
#include "parts/QueryScreen.h"
#include "widgets/GridHelpers.h"

namespace ApplicationTypeGrid {

namespace {

const QString Headers = QStringLiteral("<Tipo|<Descrição|>Horas p/ Resp.|<Observação|^Ult. Atual.|<Matrícula|<");

// The margin the grid keeps free of columns, in twips.
constexpr int FreeMarginTwips = 400;

// Only trailing whitespace is removed; leading blanks stay, and an empty view comes back empty.
QStringView TrimmedRight(QStringView text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

void addRow(FlexGrid& grid, const RowView& row)
{
    const int r = grid.addRow();
    auto put = [&](int col, QStringView text, FlexGrid::Align align) {
        PutGridCell(grid, r, col, align, text);
    };
    // The stored day is parsed once and used twice: as the shown date and as the hidden sort key.
    const QDate updated = StoredDay(row.view(4));
    put(Type, row.view(0), FlexGrid::Align::Left);
    put(Description, TrimmedRight(row.view(1)), FlexGrid::Align::Left);
    // toLongLong yields 0 for blank or non-numeric text, so such a value shows as the formatted
    // zero.
    put(Hours, ApplicationTypeSql::ShownHours(row.view(2).trimmed().toLongLong()), FlexGrid::Align::Right);
    put(Observation, TrimmedRight(row.view(3)), FlexGrid::Align::Left);
    put(Updated, updated.toString(DateFormat::Shown), FlexGrid::Align::Center);
    put(User, TrimmedRight(row.view(5)), FlexGrid::Align::Left);
    grid.setTextMatrix(r, UpdatedKey, updated.toString(DateFormat::DayKey));
}

// When the visible columns leave room, the observation takes the rest of the grid's width.
void widenObservation(FlexGrid& grid)
{
    int others = 0;
    for (int col : {Type, Description, Hours, Updated, User})
        others += grid.colWidth(col);
    // Example: a grid 9000 twips wide with 6000 in the other columns and 1500 in the observation
    // leaves room 8600; 7500 < 8600, so the observation becomes 2600. The column is only ever
    // widened.
    const int room = grid.widthTwips() - FreeMarginTwips;
    if (others + grid.colWidth(Observation) < room)
        grid.setColWidth(Observation, room - others);
}

}  // namespace

void Fill(FlexGrid& grid, Database& db, const QString& contract)
{
    ResetGridToHeader(grid, Columns, Headers);
    // Zero width keeps the day key out of sight while it stays available for sorting.
    grid.setColWidth(UpdatedKey, 0);
    const GridFillResult result = FillGridRows(grid, db, ApplicationTypeSql::Grid(contract),
                                               QueryScreen::GridCellCapacity,
                                               [&](const RowView& row) { addRow(grid, row); });
    // A blank row keeps row 1 in existence for setFixedRows and setRow below.
    if (!result.any)
        grid.addRow();
    grid.setFixedRows(1);
    grid.setRow(1);
    grid.setCol(0);
    widenObservation(grid);
    grid.setEnabled(true);
    grid.show();
}

void SortByHeader(FlexGrid& grid, int col, bool& toggle)
{
    // Rejects the hidden key column and anything past it, as well as negative columns.
    if (col < 0 || col >= UpdatedKey)
        return;
    if (col == Updated)
        SortGridByToggle(grid, UpdatedKey, FlexGrid::SortKind::Numeric, true, toggle);
    else if (col == Hours)
        SortGridByToggle(grid, Hours, FlexGrid::SortKind::Numeric, false, toggle);
    else
        SortGridByToggle(grid, col, FlexGrid::SortKind::Text, false, toggle);
}

}  // namespace ApplicationTypeGrid
