/*
 * Tests FlexGrid, which is addressed by row and column in its own coordinates including fixed
 * rows. Its Qt model exposes only the rows below the fixed rows; those fixed rows become
 * horizontal header text, and a child QTableView shows the fixed columns. Tests compare textMatrix
 * with plain tables and check that row changes reach the model after processEvents. They also
 * check that sorting moves texts, cell styles and row heights together. FillGrid and ColumnTexts
 * come from GridTable.h.
 */
#include "GridTable.h"

#include "widgets/FlexGrid.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

namespace {

// Converts UTF-8 literals so that accented test texts compare as QStrings.
QStringList Strings(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

// Takes the first QTableView child found as the frozen-columns view. The result is null when the
// grid has no such child.
QTableView* FrozenView(FlexGrid& grid)
{
    return grid.findChild<QTableView*>();
}

TEST(FlexGrid, CellsKeepWhatWasWrittenInAnyOrder)
{
    // Random writes, rewrites and erasures against a plain table, with a change of the column count
    // in the middle: the compact rows must read back exactly what the plain table holds.
    FlexGrid grid;
    grid.setRows(6);
    grid.setCols(5);
    // The plain table that every grid read is checked against, six rows by five columns, all empty
    // at first.
    std::vector<QStringList> expected(6, QStringList(5, QString()));
    // Long texts too: rewriting them many times piles up the space the grid must reclaim.
    const QStringList samples = Strings({"", "a", "Descrição da ocorrência — urgente", "  padded  ", "0000000001", "x y"})
                                << QString(3000, QLatin1Char('h')) << QString(2999, QLatin1Char('k'));
    // A fixed seed repeats the same sequence of writes on every run.
    QRandomGenerator random(20240105);

    // Compares every cell and labels a failure with the stage. An ASSERT here leaves only the
    // lambda, not the test.
    const auto checkAll = [&](const char* stage) {
        for (int row = 0; row < grid.rows(); ++row)
            for (int col = 0; col < grid.cols(); ++col)
                ASSERT_EQ(grid.textMatrix(row, col), expected[size_t(row)][col]) << stage << " cell " << row << "," << col;
    };
    for (int write = 0; write < 3000; ++write) {
        const int row = random.bounded(grid.rows());
        // Writes 0, 7, 14 and so on set a whole row with 1 to cols() texts, and the plain table
        // gets empty strings for the rest of that row.
        if (write % 7 == 0) {
            // Now and then a whole row in one go: the cells after the texts given become empty.
            const int count = 1 + random.bounded(grid.cols());
            // The views point into samples, which outlives the setRowTexts call.
            std::vector<QStringView> texts;
            for (int col = 0; col < grid.cols(); ++col) {
                if (col < count) {
                    const QString& text = samples[random.bounded(int(samples.size()))];
                    texts.push_back(text);
                    expected[size_t(row)][col] = text;
                } else {
                    expected[size_t(row)][col] = QString();
                }
            }
            grid.setRowTexts(row, texts);
            checkAll("after a whole row");
            continue;
        }
        const int col = random.bounded(grid.cols());
        const QString& text = samples[random.bounded(int(samples.size()))];
        grid.setTextMatrix(row, col, text);
        expected[size_t(row)][col] = text;
        // 1500 is not a multiple of 7, so this write is a single-cell write and the branch is
        // reached.
        if (write == 1500) {
            // Fewer columns drop the cells beyond; columns added again come back empty.
            grid.setCols(3);
            grid.setCols(5);
            for (QStringList& cells : expected)
                cells[3] = cells[4] = QString();
        }
        checkAll("after a write");
    }

    // A cell cannot hold the character the rows use between cells: it becomes a blank, whether the
    // cell is written alone or with its row.
    grid.setTextMatrix(2, 1, QStringLiteral("a\x1F" "b"));
    // The 0x1F separator becomes a blank.
    expected[2][1] = QStringLiteral("a b");
    const QString withSeparators = QStringLiteral("\x1F" "x\x1F\x1F" "y\x1F");
    const std::vector<QStringView> row3 = {u"c", withSeparators, u"d"};
    grid.setRowTexts(3, row3);
    // Each of the four separators becomes one blank, so "\x1Fx\x1F\x1Fy\x1F" reads " x  y ". Cells
    // after the three given texts are emptied.
    expected[3] = QStringList{QStringLiteral("c"), QStringLiteral(" x  y "), QStringLiteral("d"), QString(), QString()};
    checkAll("after the separator");
    grid.clear();
    for (QStringList& cells : expected)
        cells.fill(QString());
    checkAll("after clear");
}

// The current row is on the last row when row 1 is removed, so it must move back to row 2.
TEST(FlexGrid, AddedAndRemovedRowsReachTheView)
{
    FlexGrid grid;
    FillGrid(grid, {Strings({"Código", "Nome"}), Strings({"1", "um"}), Strings({"2", "dois"})});
    grid.setFixedRows(1);
    // addRow returns the index of the new row: the grid had rows 0 to 2.
    EXPECT_EQ(grid.addRow(), 3);
    grid.setTextMatrix(3, 0, QStringLiteral("3"));
    grid.setRow(3);

    grid.removeRow(1);
    EXPECT_EQ(ColumnTexts(grid, 0, 0), Strings({"Código", "2", "3"}));
    EXPECT_EQ(grid.row(), 2) << "the current row may not stay beyond the last row";
    // Model changes reach the view only after events run. Two model rows remain below the one
    // fixed row.
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.model()->rowCount(), 2);
    EXPECT_EQ(grid.model()->index(1, 0).data().toString(), QStringLiteral("3"));
}

// setUpdatesHeld(true) keeps the model unchanged while rows() grows. Releasing the hold and
// running events delivers the held row.
TEST(FlexGrid, RowsWrittenWhileHeldReachTheViewWhenTheHoldEnds)
{
    FlexGrid grid;
    FillGrid(grid, {Strings({"Código"}), Strings({"1"})});
    grid.setFixedRows(1);
    QCoreApplication::processEvents();
    ASSERT_EQ(grid.model()->rowCount(), 1);

    grid.setUpdatesHeld(true);
    grid.setTextMatrix(grid.addRow(), 0, QStringLiteral("2"));
    QCoreApplication::processEvents();  // as a fill lets the event loop run
    EXPECT_EQ(grid.model()->rowCount(), 1) << "held rows stay out of the view";
    EXPECT_EQ(grid.rows(), 3);

    grid.setUpdatesHeld(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.model()->rowCount(), 2);
    EXPECT_EQ(grid.model()->index(1, 0).data().toString(), QStringLiteral("2"));
}

// The two fixed rows are joined per column with a newline into the header title. Writing to a
// fixed cell changes that title at once. Model row 0 is grid row 2.
TEST(FlexGrid, FixedRowsAreHeaderSectionsThatReadAndWriteLikeCells)
{
    FlexGrid grid;
    FillGrid(grid, {Strings({"Ocorrência", "Retorno", "Valor"}), Strings({"", "Prev.", ""}),
                    Strings({"0000000001", "05/01/2024", "1.234,56"}), Strings({"0000000002", "", "7,00"})});
    grid.setFixedRows(2);
    grid.setFixedCols(1);

    QAbstractItemModel* model = grid.model();
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Retorno\nPrev."));
    grid.setTextMatrix(1, 1, QStringLiteral("Previsto"));
    EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("Previsto"));
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Retorno\nPrevisto"));

    QCoreApplication::processEvents();
    EXPECT_EQ(model->rowCount(), 2) << "only the rows below the fixed rows are model rows";
    EXPECT_EQ(model->index(0, 2).data().toString(), QStringLiteral("1.234,56"));
    EXPECT_FALSE(grid.horizontalHeader()->isHidden());

    // Fixed cells are grey unless given a colour of their own.
    const QPalette palette = grid.palette();
    // Fixed cells, both in row 0 and in column 0, take the palette's Button colour, and data cells
    // take Base. An explicit colour overrides this. Model index (1,0) is grid cell (3,0).
    EXPECT_EQ(grid.cellBackColor(0, 2), palette.color(QPalette::Button));
    EXPECT_EQ(grid.cellBackColor(3, 0), palette.color(QPalette::Button));
    EXPECT_EQ(grid.cellBackColor(3, 1), palette.color(QPalette::Base));
    grid.setCellBackColor(3, 0, Qt::yellow);
    EXPECT_EQ(grid.cellBackColor(3, 0), QColor(Qt::yellow));
    EXPECT_EQ(model->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));

    // With no fixed rows, the header is hidden and grid row 0 becomes model row 0.
    grid.setFixedRows(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(grid.horizontalHeader()->isHidden());
    EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("Ocorrência"));
}

// 1440 twips are one inch, which is logicalDpiX() pixels, so 720 twips are half of that. The
// frozen view is as wide as its visible fixed columns: 1.5 inches, then one inch once column 1 is
// hidden.
TEST(FlexGrid, WidthsAreTwipsAndWidthZeroHidesTheColumnEverywhere)
{
    FlexGrid grid;
    FillGrid(grid, {Strings({"A", "B", "C"}), Strings({"1", "2", "3"})});
    grid.setFixedCols(2);
    grid.resize(600, 300);
    grid.show();
    const int inch = grid.logicalDpiX();

    grid.setColWidth(0, 1440);
    grid.setColWidth(1, 720);
    grid.setColWidth(2, 0);
    EXPECT_EQ(grid.columnWidth(0), inch);
    EXPECT_EQ(grid.columnWidth(1), inch / 2);
    EXPECT_TRUE(grid.isColumnHidden(2));
    EXPECT_EQ(grid.colWidth(2), 0);

    // The frozen view shows the fixed columns and nothing else, over the grid's left edge.
    QTableView* frozen = FrozenView(grid);
    ASSERT_NE(frozen, nullptr);
    EXPECT_TRUE(frozen->isVisible());
    EXPECT_FALSE(frozen->isColumnHidden(0));
    EXPECT_FALSE(frozen->isColumnHidden(1));
    EXPECT_TRUE(frozen->isColumnHidden(2));
    EXPECT_EQ(frozen->width(), inch + inch / 2);

    grid.setColWidth(1, 0);
    EXPECT_TRUE(grid.isColumnHidden(1));
    EXPECT_TRUE(frozen->isColumnHidden(1));
    EXPECT_EQ(frozen->width(), inch);
    grid.setColWidth(2, 1440);
    EXPECT_FALSE(grid.isColumnHidden(2));
    // Column 2 is not fixed, so it stays hidden in the frozen view even with a width.
    EXPECT_TRUE(frozen->isColumnHidden(2));
}

// In the format string "|" separates the fields and a leading '<', '^' or '>' sets left, centre or
// right. Its four fields, the last one empty, grow the grid from 2 columns to 4. Each header text
// goes to row 0, and its column's width fits that text.
TEST(FlexGrid, FormatStringWritesHeadersAlignmentsAndFirstWidths)
{
    FlexGrid grid;
    grid.setCols(2);
    grid.setRows(2);
    grid.setFormatString(QStringLiteral("<Código|^Ativo|>Valor|"));

    EXPECT_EQ(grid.cols(), 4);
    EXPECT_EQ(ColumnTexts(grid, 0, 0).first(), QStringLiteral("Código"));
    EXPECT_EQ(grid.textMatrix(0, 1), QStringLiteral("Ativo"));
    EXPECT_EQ(grid.textMatrix(0, 3), QString());
    EXPECT_EQ(grid.colAlignment(0), FlexGrid::Align::Left);
    EXPECT_EQ(grid.colAlignment(1), FlexGrid::Align::Center);
    EXPECT_EQ(grid.cellAlignment(1, 2), FlexGrid::Align::Right) << "data cells follow their column";
    EXPECT_EQ(grid.colWidth(1), grid.fitWidthTwips(QStringLiteral("Ativo"), 0));
    EXPECT_GT(grid.colWidth(1), 0);

    QCoreApplication::processEvents();
    // The column's right alignment reaches the model as AlignRight|AlignVCenter. setCellAlignment
    // then changes only the one cell.
    EXPECT_EQ(grid.model()->index(0, 2).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    grid.setCellAlignment(1, 2, FlexGrid::Align::Left);
    EXPECT_EQ(grid.cellAlignment(1, 2), FlexGrid::Align::Left);
    EXPECT_EQ(grid.cellAlignment(1, 1), FlexGrid::Align::Center);
}

// One sort case: a key per data row, and the first-column tags expected after sorting.
struct SortCase {
    const char* name;
    FlexGrid::SortKind kind;
    Qt::SortOrder order;
    QStringList keys;      // of rows r1, r2, ... in that order
    QStringList expected;  // the row tags after the sort
};

// Each case sorts by column 1 while it is hidden. Numeric keys read the Brazilian way, and blanks
// and words count as 0. Traced ascending: -5(r3), 0(r2), 0(r6), 2,5(r7), 99(r4), 1.000(r5),
// 1.234,56(r1). Text order puts "Ângela" between "Ana" and "Bruno".
TEST(FlexGrid, SortsTheDataRowsByAHiddenKeyColumn)
{
    using Kind = FlexGrid::SortKind;
    const SortCase cases[] = {
        {"text ascending, accents beside their letters", Kind::Text, Qt::AscendingOrder,
         Strings({"Zé", "Ana", "Ângela", "Bruno"}), Strings({"r2", "r3", "r4", "r1"})},
        {"text descending", Kind::Text, Qt::DescendingOrder, Strings({"Zé", "Ana", "Ângela", "Bruno"}),
         Strings({"r1", "r4", "r3", "r2"})},
        {"text, equal keys keep their order both ways", Kind::Text, Qt::AscendingOrder, Strings({"b", "a", "b", "a"}),
         Strings({"r2", "r4", "r1", "r3"})},
        {"text descending, equal keys keep their order", Kind::Text, Qt::DescendingOrder,
         Strings({"b", "a", "b", "a"}), Strings({"r1", "r3", "r2", "r4"})},
        {"numbers written the Brazilian way, blanks and words as 0", Kind::Numeric, Qt::AscendingOrder,
         Strings({"1.234,56", "", "-5", "99", "1.000", "abc", "2,5"}), Strings({"r3", "r2", "r6", "r7", "r4", "r5", "r1"})},
        {"numbers descending, equal values keep their order", Kind::Numeric, Qt::DescendingOrder,
         Strings({"1.234,56", "", "-5", "99", "1.000", "abc", "2,5"}), Strings({"r1", "r5", "r4", "r7", "r2", "r6", "r3"})},
        {"date keys", Kind::Numeric, Qt::AscendingOrder, Strings({"20240105", "00000000", "20231231"}),
         Strings({"r2", "r3", "r1"})},
    };
    for (const SortCase& c : cases) {
        FlexGrid grid;
        std::vector<QStringList> table{Strings({"Linha", "Chave"})};
        for (int i = 0; i < c.keys.size(); ++i)
            table.push_back({QStringLiteral("r%1").arg(i + 1), c.keys[i]});
        FillGrid(grid, table);
        grid.setFixedRows(1);
        grid.setColWidth(1, 0);

        grid.sortRows(1, c.kind, c.order);
        EXPECT_EQ(ColumnTexts(grid, 0, 1), c.expected) << c.name;
        EXPECT_EQ(grid.textMatrix(0, 0), QStringLiteral("Linha")) << c.name << ": the fixed row stays on top";
    }
}

// 200 rows with keys (i*7)%3, so about 67 rows share each key, enough that an unstable sort shows.
TEST(FlexGrid, SortsAreStableOverManyRows)
{
    // Enough rows that a sort which is not stable shows it.
    FlexGrid grid;
    std::vector<QStringList> table{Strings({"Linha", "Chave"})};
    for (int i = 0; i < 200; ++i)
        table.push_back({QString::number(i), QString::number((i * 7) % 3)});
    FillGrid(grid, table);
    grid.setFixedRows(1);

    for (const FlexGrid::SortKind kind : {FlexGrid::SortKind::Text, FlexGrid::SortKind::Numeric}) {
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            // Sorting by column 0 restores the original order before each case, so ties can be
            // checked against the row numbers in column 0.
            grid.sortRows(0, FlexGrid::SortKind::Numeric, Qt::AscendingOrder);  // back to the first order
            grid.sortRows(1, kind, order);
            // Starts at row 2, the second data row, so each row is compared with the row above it.
            for (int row = 2; row < grid.rows(); ++row) {
                const int key = grid.textMatrix(row, 1).toInt();
                const int keyBefore = grid.textMatrix(row - 1, 1).toInt();
                ASSERT_TRUE(order == Qt::AscendingOrder ? keyBefore <= key : keyBefore >= key) << "row " << row;
                if (key == keyBefore) {
                    ASSERT_LT(grid.textMatrix(row - 1, 0).toInt(), grid.textMatrix(row, 0).toInt()) << "row " << row;
                }
            }
        }
    }
}

// Colour and underline set on "b" move with it to row 2, and row 1 ("a") takes the palette's Text
// colour. "c" stays last, so row 3 keeps its right alignment.
TEST(FlexGrid, CellStylesTravelWithTheirRows)
{
    FlexGrid grid;
    FillGrid(grid, {Strings({"Nome", "Chave"}), Strings({"b", "2"}), Strings({"a", "1"}), Strings({"c", "3"})});
    grid.setFixedRows(1);
    grid.setCellForeColor(1, 0, Qt::red);
    grid.setCellFontUnderline(1, 0, true);
    grid.setCellAlignment(3, 1, FlexGrid::Align::Right);

    grid.sortRows(1, FlexGrid::SortKind::Numeric, Qt::AscendingOrder);
    ASSERT_EQ(ColumnTexts(grid, 0, 1), Strings({"a", "b", "c"}));
    EXPECT_EQ(grid.cellForeColor(2, 0), QColor(Qt::red));
    EXPECT_TRUE(grid.cellFontUnderline(2, 0));
    EXPECT_EQ(grid.cellForeColor(1, 0), grid.palette().color(QPalette::Text));
    EXPECT_FALSE(grid.cellFontUnderline(1, 0));
    EXPECT_EQ(grid.cellAlignment(3, 1), FlexGrid::Align::Right);
    EXPECT_EQ(grid.cellAlignment(1, 1), FlexGrid::Align::Left);
}

// setRowHeightTwips with one argument sets the height of every row. With a row argument it gives
// that row a height of its own, which rowHeightTwips reports, and 0 means none. Grid row 3 is
// model row 2, and the added grid row 8 is model row 7.
TEST(FlexGrid, RowsOfTheirOwnHeightInTheGridAndItsFrozenColumns)
{
    FlexGrid grid;
    std::vector<QStringList> table;
    for (int row = 0; row < 8; ++row)
        table.push_back({QStringLiteral("k%1").arg(row), QStringLiteral("v%1").arg(row)});
    FillGrid(grid, table);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setRowHeightTwips(240);
    grid.resize(400, 400);
    grid.show();
    QTableView* frozen = FrozenView(grid);
    ASSERT_NE(frozen, nullptr);
    const int line = grid.twipsToPixels(240);
    // Heights of every data row, in the grid and in its frozen view.
    const auto heights = [&](const QTableView& view) {
        std::vector<int> pixels;
        for (int row = 0; row < grid.rows() - grid.fixedRows(); ++row)
            pixels.push_back(view.rowHeight(row));
        return pixels;
    };

    grid.setRowHeightTwips(3, 3 * 240);
    grid.setCellWordWrap(3, 1, true);
    const int added = grid.addRow();  // a row the views learn of later, given its height at once
    grid.setRowHeightTwips(added, 2 * 240);
    QCoreApplication::processEvents();
    std::vector<int> expected(8, line);
    expected[2] = 3 * line;
    expected[7] = 2 * line;
    EXPECT_EQ(heights(grid), expected);
    EXPECT_EQ(heights(*frozen), expected);
    EXPECT_EQ(grid.rowHeightTwips(3), 720);
    EXPECT_EQ(grid.rowHeightTwips(4), 0);
    // The word-wrapped cell aligns to the top, while its neighbour stays vertically centred.
    EXPECT_EQ(grid.model()->index(2, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignTop));
    EXPECT_EQ(grid.model()->index(2, 0).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));

    // The heights travel with their rows in a sort, and a new height for every row keeps them.
    grid.sortRows(0, FlexGrid::SortKind::Text, Qt::DescendingOrder);
    grid.setRowHeightTwips(300);
    QCoreApplication::processEvents();
    // Descending text order puts the empty added row last. k0 is the fixed row and is not sorted.
    ASSERT_EQ(ColumnTexts(grid, 0, 1), Strings({"k7", "k6", "k5", "k4", "k3", "k2", "k1", ""}));
    for (int row = 0; row < 8; ++row) {
        const QString key = grid.textMatrix(row + 1, 0);
        // Own heights follow their rows. Other rows take the new common height of 300 twips.
        const int want = key == QStringLiteral("k3") ? 3 * line : key.isEmpty() ? 2 * line : grid.twipsToPixels(300);
        EXPECT_EQ(grid.rowHeight(row), want) << row;
        EXPECT_EQ(frozen->rowHeight(row), want) << row;
    }

    // Clearing forgets them; so does emptying and refilling.
    grid.clear();
    QCoreApplication::processEvents();
    EXPECT_EQ(heights(grid), std::vector<int>(8, grid.twipsToPixels(300)));
    EXPECT_EQ(heights(*frozen), std::vector<int>(8, grid.twipsToPixels(300)));
    EXPECT_FALSE(grid.cellWordWrap(3, 1));
    grid.setRowHeightTwips(2, 900);
    QCoreApplication::processEvents();
    grid.setRows(1);
    grid.setRows(5);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.rowHeightTwips(2), 0);
    EXPECT_EQ(heights(grid), std::vector<int>(4, grid.twipsToPixels(300)));
    EXPECT_EQ(heights(*frozen), std::vector<int>(4, grid.twipsToPixels(300)));
}

// 6 rows by 4 columns with two fixed rows and one fixed column, shown on screen so that clicks
// land on real geometry.
class FlexGridOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<QStringList> table;
        for (int row = 0; row < 6; ++row)
            table.push_back({QStringLiteral("r%1c0").arg(row), QStringLiteral("r%1c1").arg(row),
                             QStringLiteral("r%1c2").arg(row), QStringLiteral("r%1c3").arg(row)});
        FillGrid(grid, table);
        grid.setFixedRows(2);
        grid.setFixedCols(1);
        grid.resize(500, 300);
        grid.show();
        QCoreApplication::processEvents();
    }

    // The centre of a cell below the fixed rows, in the grid's viewport.
    QPoint centreOf(int row, int col) { return grid.visualRect(grid.model()->index(row - grid.fixedRows(), col)).center(); }

    FlexGrid grid;
};

// Grid row 3 is model row 1. rowSel and colSel start at the current cell. Shift-click moves only
// the selection's other corner.
TEST_F(FlexGridOnScreen, CurrentCellAndSelectionMatchTheView)
{
    grid.setRow(3);
    grid.setCol(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.currentIndex(), grid.model()->index(1, 2));
    EXPECT_EQ(grid.rowSel(), 3);
    EXPECT_EQ(grid.colSel(), 2);

    // A range made with the mouse: the current cell stays where it began, the other corner follows.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(4, 3));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ShiftModifier, centreOf(2, 1));
    EXPECT_EQ(grid.row(), 4);
    EXPECT_EQ(grid.col(), 3);
    EXPECT_EQ(grid.rowSel(), 2);
    EXPECT_EQ(grid.colSel(), 1);
}

TEST_F(FlexGridOnScreen, ClicksReportGridRowsAndColumns)
{
    // headerClicked reports the column. cellDoubleClicked reports grid row and column, not model
    // indexes.
    QSignalSpy headerClicks(&grid, &FlexGrid::headerClicked);
    QSignalSpy doubleClicks(&grid, &FlexGrid::cellDoubleClicked);

    QHeaderView* header = grid.horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, header->height() / 2));
    ASSERT_EQ(headerClicks.count(), 1);
    EXPECT_EQ(headerClicks.takeFirst().at(0).toInt(), 2);

    // A double-click is a click followed by the double-click event, as the window system sends it.
    const auto doubleClick = [](QWidget* viewport, QPoint at) {
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
    };
    doubleClick(grid.viewport(), centreOf(3, 2));
    QTableView* frozen = FrozenView(grid);
    doubleClick(frozen->viewport(), frozen->visualRect(frozen->model()->index(2, 0)).center());
    ASSERT_EQ(doubleClicks.count(), 2);
    EXPECT_EQ(doubleClicks.at(0), (QList<QVariant>{3, 2}));
    // Frozen model row 2 plus the two fixed rows is grid row 4.
    EXPECT_EQ(doubleClicks.at(1), (QList<QVariant>{4, 0})) << "a double-click on a frozen cell";
}

// The accessible description follows the object name.
TEST(FlexGrid, AccessibleDescriptionIsTheControlName)
{
    FlexGrid grid;
    grid.setObjectName(QStringLiteral("grdconsulta"));
    EXPECT_EQ(grid.accessibleDescription(), QStringLiteral("grdconsulta"));
}

}  // namespace
