/*
 * Checks the grid helpers against a live FlexGrid. The helpers covered are hiding leading columns,
 * fitting and widening a column to its widest text, making a cell current with an alignment,
 * copying the selection to the clipboard, and sorting with a direction toggle. Each test builds a
 * grid, sometimes filling it from a table with FillGrid, then calls a helper and reads the grid
 * back. The width tests compare the helpers against fitWidthTwips measured on its own, and replay
 * every order of their samples. A result that depends on the order in which texts arrive therefore
 * fails and shows the failing order.
 */
#include "GridTable.h"

#include "widgets/GridHelpers.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>

#include <algorithm>

namespace {

TEST(GridHelpers, ClearGridWidthsHidesTheFirstColumnsOnly)
{
    FlexGrid grid;
    grid.setCols(4);
    for (int col = 0; col < 4; ++col)
        grid.setColWidth(col, 1000);
    // A count of 3 reaches columns 0 to 2, so column 3 keeps its 1000.
    ClearGridWidths(grid, 3);
    EXPECT_EQ(grid.colWidth(0), 0);
    EXPECT_EQ(grid.colWidth(2), 0);
    EXPECT_TRUE(grid.isColumnHidden(2));
    EXPECT_EQ(grid.colWidth(3), 1000);
}

TEST(GridHelpers, FitGridCellWidensToTheWidestSampleWhateverTheOrder)
{
    // A long text of narrow letters, a short one of wide letters, and blanks of the screens' choosing:
    // a width guessed from the length alone would get these wrong.
    QStringList samples{QStringLiteral("iiiiiiiiiiiiiiiiiiii"), QStringLiteral("WWWWWWWW"), QStringLiteral("Ocorrência"),
                        QString(12, QLatin1Char(' ')), QStringLiteral("1.234,56"), QString()};
    FlexGrid grid;
    grid.setCols(1);
    grid.setRows(2);
    // The expected final width is the largest own fit of any sample in column 0, measured before
    // any helper touches the column.
    int widest = 0;
    for (const QString& sample : samples)
        widest = std::max(widest, grid.fitWidthTwips(sample, 0));

    // next_permutation only walks every order when it starts from the sorted one; six distinct
    // samples give 720 orders.
    std::sort(samples.begin(), samples.end());
    do {
        // Each order starts from a zero width, so a width left over from the previous order cannot
        // hide a fault.
        ClearGridWidths(grid, 1);
        int previous = 0;
        for (const QString& sample : samples) {
            FitGridCell(grid, 1, 0, FlexGrid::Align::Left, sample);
            // ASSERT rather than EXPECT stops at the first failing order instead of repeating it
            // for hundreds more.
            ASSERT_GE(grid.colWidth(0), previous) << "a column never narrows while it is fitted";
            previous = grid.colWidth(0);
        }
        // The joined samples in the message name the order that failed.
        ASSERT_EQ(grid.colWidth(0), widest) << samples.join(QLatin1Char('|')).toStdString();
    } while (std::next_permutation(samples.begin(), samples.end()));

    // Wide enough for the text as it is drawn, blanks included.
    const qreal drawn = QFontMetricsF(grid.font(), &grid).horizontalAdvance(QStringLiteral(" WWWWWWWW "));
    // The fit must cover the text with a blank on each side; the half pixel allows for rounding
    // between twips and pixels.
    EXPECT_GE(grid.twipsToPixels(widest), drawn - 0.5);

    // A column that was wider stays as it is.
    grid.setColWidth(0, widest + 500);
    // FitGridCell only widens: a column already 500 twips over the fit keeps its width.
    FitGridCell(grid, 1, 0, FlexGrid::Align::Left, QStringLiteral("WWWWWWWW"));
    EXPECT_EQ(grid.colWidth(0), widest + 500);
}

TEST(GridHelpers, LongTextsWidenTheColumnWhereverTheirWideCharactersStand)
{
    // Texts of many blocks of characters: a narrow start must not pass for a text that ends wide, nor a
    // character outside Latin-1 or one that is shaped go unmeasured.
    const QString narrow(70, QLatin1Char('i'));
    // Each sample puts its wide or non-Latin-1 characters somewhere other than the start, or has a
    // combining accent; five samples give 120 orders.
    QStringList samples{narrow + QString(12, QLatin1Char('W')), QString(12, QLatin1Char('W')) + narrow,
                        narrow + QStringLiteral("€€€€€€€€"), narrow + QStringLiteral("e\u0301e\u0301e\u0301"),
                        QString(60, QLatin1Char('m'))};
    FlexGrid grid;
    grid.setCols(1);
    grid.setRows(2);
    int widest = 0;
    for (const QString& sample : samples) {
        // Each sample's own fit must already cover its drawn width before the widest is taken.
        const int own = grid.fitWidthTwips(sample, 0);
        EXPECT_GE(grid.twipsToPixels(own), QFontMetricsF(grid.font(), &grid).horizontalAdvance(sample) - 0.5)
            << sample.toStdString();
        widest = std::max(widest, own);
    }
    std::sort(samples.begin(), samples.end());
    do {
        ClearGridWidths(grid, 1);
        for (const QString& sample : samples)
            WidenGridColumn(grid, 0, sample);
        ASSERT_EQ(grid.colWidth(0), widest) << samples.join(QLatin1Char('|')).toStdString();
    } while (std::next_permutation(samples.begin(), samples.end()));
}

TEST(GridHelpers, FitGridCellMakesTheCellCurrentWithItsAlignment)
{
    FlexGrid grid;
    grid.setCols(3);
    grid.setRows(4);
    // The selection is spread to row 3 first, so its collapse onto the fitted cell can be seen.
    grid.setRowSel(3);
    FitGridCell(grid, 2, 1, FlexGrid::Align::Right, QStringLiteral("12,50"));
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 1);
    EXPECT_EQ(grid.rowSel(), 2) << "the selection collapses to the current cell";
    EXPECT_EQ(grid.colSel(), 1);
    EXPECT_EQ(grid.cellAlignment(2, 1), FlexGrid::Align::Right);
    // The alignment is set for the one cell: row 3 of the same column keeps Left.
    EXPECT_EQ(grid.cellAlignment(3, 1), FlexGrid::Align::Left);
}

// One copy case: the grid's fixed columns, a column hidden by a zero width, the current cell (row,
// col), the other corner of the selection (rowSel, colSel) and the exact clipboard text.
struct CopyCase {
    const char* name;
    int fixedCols;
    int hiddenCol;  // -1: none
    int row, col, rowSel, colSel;
    const char* expected;
};

TEST(GridHelpers, CopyGridSelectionFollowsTheCopyRules)
{
    // Every expected text ends each cell with a TAB and each row with a CR. For example, "a
    // block", rows 1 to 2 by columns 1 to 2, gives r1c1 TAB r1c2 TAB CR, then the same for row 2.
    const CopyCase cases[] = {
        {"one cell: a TAB after it and a lone CR", 0, -1, 2, 1, 2, 1, "r2c1\t\r"},
        {"a block", 0, -1, 1, 1, 2, 2, "r1c1\tr1c2\t\rr2c1\tr2c2\t\r"},
        {"rows selected upwards", 0, -1, 3, 2, 1, 3, "r1c2\tr1c3\t\rr2c2\tr2c3\t\rr3c2\tr3c3\t\r"},
        {"a hidden column is never copied", 0, 2, 1, 1, 1, 3, "r1c1\tr1c3\t\r"},
        {"fixed columns: from column 0", 1, -1, 2, 2, 3, 3, "r2c0\tr2c1\tr2c2\tr2c3\t\rr3c0\tr3c1\tr3c2\tr3c3\t\r"},
        {"fixed columns and a hidden one", 1, 1, 1, 3, 1, 2, "r1c0\tr1c2\t\r"},
        {"the header row, when selected, like any row", 0, -1, 0, 0, 0, 1, "r0c0\tr0c1\t\r"},
    };
    for (const CopyCase& c : cases) {
        FlexGrid grid;
        std::vector<QStringList> table;
        for (int row = 0; row < 4; ++row)
            table.push_back({QStringLiteral("r%1c0").arg(row), QStringLiteral("r%1c1").arg(row),
                             QStringLiteral("r%1c2").arg(row), QStringLiteral("r%1c3").arg(row)});
        // Each cell holds its own coordinates, such as "r2c1", so a wrong cell shows in the copied
        // text.
        FillGrid(grid, table);
        // Row 0 is fixed, yet the header case still expects it copied when it is selected.
        grid.setFixedRows(1);
        grid.setFixedCols(c.fixedCols);
        if (c.hiddenCol >= 0)
            grid.setColWidth(c.hiddenCol, 0);
        grid.setRow(c.row);
        grid.setCol(c.col);
        grid.setRowSel(c.rowSel);
        grid.setColSel(c.colSel);

        // The clipboard is loaded first, so a copy that writes nothing fails instead of passing on
        // stale text.
        QGuiApplication::clipboard()->setText(QStringLiteral("something copied before"));
        CopyGridSelection(grid);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromLatin1(c.expected)) << c.name;
    }
}

// The fourth argument and the toggle together choose the direction. With the argument false and
// the toggle false the sort is descending and the toggle turns true; the next call sorts ascending
// and turns it false. With the argument true and the toggle false, the sort is ascending and the
// toggle turns true.
TEST(GridHelpers, SortGridByToggleAlternatesFromTheScreensFirstDirection)
{
    FlexGrid grid;
    FillGrid(grid, {{QStringLiteral("Nome")}, {QStringLiteral("b")}, {QStringLiteral("c")}, {QStringLiteral("a")}});
    grid.setFixedRows(1);
    const QStringList ascending{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    const QStringList descending{QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a")};

    bool toggle = false;  // text columns of this screen sort descending first
    SortGridByToggle(grid, 0, FlexGrid::SortKind::Text, false, toggle);
    // Reading from row 1 leaves the fixed header "Nome" out of the sorted texts.
    EXPECT_EQ(ColumnTexts(grid, 0, 1), descending);
    EXPECT_TRUE(toggle);
    SortGridByToggle(grid, 0, FlexGrid::SortKind::Text, false, toggle);
    EXPECT_EQ(ColumnTexts(grid, 0, 1), ascending);
    EXPECT_FALSE(toggle);
    SortGridByToggle(grid, 0, FlexGrid::SortKind::Text, true, toggle);
    EXPECT_EQ(ColumnTexts(grid, 0, 1), ascending);
    EXPECT_TRUE(toggle);
}

}  // namespace
