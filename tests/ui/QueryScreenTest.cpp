/*
 * Exercises the shared QueryScreen run cycle through StatusQuery, a small subclass over
 * STATUSOCOR. Its overrides supply the grid layout, the SQL, the row filling, the parameter reset,
 * the cell limit and the report lines, and QueryScreen calls them when Consultar, Limpar, Imprimir
 * or GeraArq is pressed. SetUp inserts three statuses, one of them inactive. It hands the
 * capturing printer to services, loads the screen, adds it to the main window and then clears the
 * messages, so each test counts only the messages its own actions cause. The public fields runs,
 * capacity and broken let a test count query runs, shrink the grid's cell limit and force a
 * failing statement.
 */
#include "ScreenTestBase.h"
#include "support/WaitUntil.h"
#include "db/ResultSet.h"
#include "parts/QueryScreen.h"
#include "core/ReportJob.h"
#include "support/CapturingReport.h"
#include "widgets/GridHelpers.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A small query of the tests: the occurrence statuses, the inactive ones on request.
class StatusQuery : public QueryScreen {
public:
    // The third title comes back in the report header as "XAT -10.3.1- ".
    explicit StatusQuery(Services& services)
        : QueryScreen(QStringLiteral("frmConTeste"), QStringLiteral("Consulta de Teste"),
                      QStringLiteral("10.3.1- Consulta Ocorrências"), 1031, services)
    {
        chkInativos = new QCheckBox(QStringLiteral("Inclui inativos"), this);
        chkInativos->setObjectName(QStringLiteral("chkInativos"));
        parameters()->addWidget(chkInativos);
        // As a print option box, chkInativos reruns the query when it changes while a result is
        // shown, and it is disabled after Limpar.
        setPrintOptionBoxes({chkInativos});
        resize(600, 400);
    }

    QCheckBox* chkInativos;
    // This starts at the library's GridCellCapacity. A test may lower it, for example to 6 cells,
    // which is the header row plus one data row of three columns.
    qint64 capacity = GridCellCapacity;
    // When set, Statement names a table that does not exist, so the run fails in the database.
    bool broken = false;
    // Raised in PrepareGrid, which runs once for each query run. That lets a test prove that
    // Limpar runs no query.
    int runs = 0;

protected:
    // Each run starts again from the header row alone. Widths are cleared and then widened by
    // FitGridCell, so a column ends up as wide as its longest text.
    void PrepareGrid(FlexGrid& grid) override
    {
        ++runs;
        grid.setCols(3);
        grid.setRows(1);
        ClearGridWidths(grid, 3);
        const QString headers[] = {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Ativo")};
        for (int c = 0; c < 3; ++c) {
            FitGridCell(grid, 0, c, FlexGrid::Align::Left, headers[c]);
            grid.setTextMatrix(0, c, headers[c]);
        }
    }
    QString Statement() override
    {
        if (broken)
            return QStringLiteral("SELECT CODIGO FROM TabelaQueNaoExiste");
        // Unchecked, only '01' and '02' come back, giving 3 grid rows with the header. Checked, %1
        // is empty and '09' is added, giving 4 rows.
        return QStringLiteral("SELECT CODIGO, DESCRICAO, ATIVO FROM STATUSOCOR %1 ORDER BY CODIGO")
            .arg(chkInativos->isChecked() ? QString() : QStringLiteral("WHERE ATIVO = 'S'"));
    }
    void AddRows(FlexGrid& grid, const RowView& row) override
    {
        const int r = grid.addRow();
        for (int c = 0; c < 3; ++c) {
            // row.view(c) follows the SELECT order: code, description, active.
            FitGridCell(grid, r, c, FlexGrid::Align::Left, row.view(c));
            grid.setTextMatrix(r, c, row.view(c));
        }
    }
    // Limpar calls this, which is why the box is unchecked after it.
    void ResetParameters() override { chkInativos->setChecked(false); }
    QWidget* FirstParameter() override { return chkInativos; }
    qint64 gridCellCapacity() const override { return capacity; }
    QString ReportTitle() const override { return QStringLiteral("STATUS DAS OCORRÊNCIAS"); }
    void PrintHeaderLines(ReportJob& job) override { job.PrintLine(1, QStringLiteral("CÓDIGO DESCRIÇÃO")); }
    // Reads the grid, which Imprimir has just refilled. CheckPage(1) comes before each line so the
    // job can start a new page. With the code at column 1 and the description at column 8, "01"
    // plus five spaces gives "01     Aberta".
    void PrintRows(ReportJob& job) override
    {
        for (int r = 1; r < grid().rows(); ++r) {
            job.CheckPage(1);
            job.Place(1, grid().textMatrix(r, 0));
            job.Place(8, grid().textMatrix(r, 1));
            job.EndLine();
        }
    }
};

class QueryScreenTest : public MainWindowTestBase {
protected:
    void SetUp() override
    {
        MainWindowTestBase::SetUp();
        if (IsSkipped())
            return;
        target->connect()->write(QStringList{
            QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('01', 'Aberta', 'S')"),
            QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('02', 'Em análise', 'S')"),
            QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('09', 'Cancelada', 'N')")});
        services.reportPrinter = &printer;
        screen = new StatusQuery(services);
        ASSERT_TRUE(screen->load());
        window->AddScreen(screen);
        // The messages were shown during load or set-up.
        messages.shown.clear();
    }
    QPushButton* button(const char* name) { return screen->findChild<QPushButton*>(QString::fromUtf8(name)); }

    StatusQuery* screen = nullptr;
    CapturingReportPrinter printer;
};

TEST_P(QueryScreenTest, TheRunCycleFillsTheGridAndSetsTheButtons)
{
    EXPECT_TRUE(button("cmdConsultar")->isEnabled());
    EXPECT_FALSE(button("cmdImprimir")->isEnabled());
    EXPECT_FALSE(button("cmdGeraArq")->isEnabled());
    EXPECT_FALSE(screen->grid().isVisible());

    QTest::mouseClick(button("cmdConsultar"), Qt::LeftButton);
    FlexGrid& grid = screen->grid();
    // The header row plus the two active statuses.
    ASSERT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.textMatrix(2, 1), QStringLiteral("Em análise"));
    EXPECT_EQ(grid.fixedRows(), 1);
    // After a run, the cursor is on the first data row, first column.
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.col(), 0);
    EXPECT_TRUE(grid.isVisible());
    EXPECT_GT(grid.colWidth(1), grid.colWidth(2));  // fitted to "Em análise", wider than "Ativo"
    for (const char* name : {"cmdConsultar", "cmdImprimir", "cmdGeraArq", "cmdLimpar", "cmdFim"})
        EXPECT_TRUE(button(name)->isEnabled()) << name;

    // With a result on the grid, changing an option runs the query again.
    screen->chkInativos->setChecked(true);
    // Setting the box from code also reruns the query, and the inactive '09' now appears.
    EXPECT_EQ(grid.rows(), 4);

    // Limpar resets the option without running the query, and hides the grid.
    const int runs = screen->runs;
    QTest::mouseClick(button("cmdLimpar"), Qt::LeftButton);
    EXPECT_FALSE(screen->chkInativos->isChecked());
    EXPECT_EQ(screen->runs, runs);
    EXPECT_FALSE(grid.isVisible());
    EXPECT_FALSE(button("cmdImprimir")->isEnabled());
    EXPECT_FALSE(screen->chkInativos->isEnabled());
    EXPECT_TRUE(button("cmdConsultar")->isEnabled());
}

TEST_P(QueryScreenTest, AnEmptyResultShowsOneEmptyRowAndCannotBePrintedOrExported)
{
    target->connect()->write(QStringLiteral("UPDATE STATUSOCOR SET ATIVO = 'N'"));
    QTest::mouseClick(button("cmdConsultar"), Qt::LeftButton);
    // With no rows read, one empty data row stays under the header. Print and export are still
    // refused, and no message is shown.
    ASSERT_EQ(screen->grid().rows(), 2);
    EXPECT_EQ(screen->grid().textMatrix(1, 1), QString());
    EXPECT_TRUE(screen->grid().isVisible());
    EXPECT_FALSE(button("cmdImprimir")->isEnabled());
    EXPECT_FALSE(button("cmdGeraArq")->isEnabled());
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(QueryScreenTest, AFullGridKeepsTheRowsReadAndSaysSo)
{
    screen->capacity = 6;  // the header row and one data row of three columns
    QTest::mouseClick(button("cmdConsultar"), Qt::LeftButton);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QueryScreen::CapacityMessage);
    // The one data row read before the limit is kept, and the screen works as after a normal run.
    EXPECT_EQ(screen->grid().rows(), 2);
    EXPECT_TRUE(screen->grid().isVisible());
    EXPECT_TRUE(button("cmdImprimir")->isEnabled());
    EXPECT_TRUE(button("cmdFim")->isEnabled());
}

TEST_P(QueryScreenTest, PrintingRunsTheQueryAgainAndPrintsItsRows)
{
    QTest::mouseClick(button("cmdConsultar"), Qt::LeftButton);
    target->connect()->write(
        QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('03', 'Concluída', 'S')"));
    // The row inserted after the query appears in the report, because Imprimir runs the query
    // again.
    QTest::mouseClick(button("cmdImprimir"), Qt::LeftButton);
    const QStringList expected{
        QStringLiteral("<regra>"),
        QStringLiteral("XAT -10.3.1- ").leftJustified(138) + QStringLiteral("PÁGINA :") + QString(8, QLatin1Char(' ')) +
            QStringLiteral("1"),
        QStringLiteral("STATUS DAS OCORRÊNCIAS").leftJustified(132) + QStringLiteral("DATA : 10/12/2026 09:30"),
        QString(),
        QStringLiteral("CÓDIGO DESCRIÇÃO"),
        QStringLiteral("<regra>"),
        QStringLiteral("01     Aberta"),
        QStringLiteral("02     Em análise"),
        QStringLiteral("03     Concluída"),  // read afresh for the report
        QStringLiteral("<fim>")};
    // "<regra>" and "<fim>" are the markers the capturing printer writes for rules and for the end
    // of the job.
    EXPECT_EQ(printer.lines, expected);
    // The grid also takes on the rows that were read again for the report.
    EXPECT_EQ(screen->grid().rows(), 4);
    EXPECT_TRUE(button("cmdImprimir")->isEnabled());
}

TEST_P(QueryScreenTest, GeraArqOpensTheExportWindowBesideTheScreen)
{
    QTest::mouseClick(button("cmdConsultar"), Qt::LeftButton);
    QTest::mouseClick(button("cmdGeraArq"), Qt::LeftButton);
    QStringList names;
    // Collects the object name of each MDI subwindow to find the export window.
    for (QMdiSubWindow* sub : window->mdiArea()->subWindowList())
        names << sub->widget()->objectName();
    EXPECT_TRUE(names.contains(QStringLiteral("frmTabExpGrid"))) << names.join(',').toStdString();
    EXPECT_TRUE(screen->isEnabled());
}

TEST_P(QueryScreenTest, ADatabaseErrorIsReportedAndClosesTheMainWindow)
{
    screen->broken = true;
    QTest::mouseClick(button("cmdConsultar"), Qt::LeftButton);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("Error #  ")));
    // The main window closes after the message is shown, so the test polls until it is hidden
    // instead of checking once.
    EXPECT_TRUE(WaitUntil([&] { return !window->isVisible(); }));
}

INSTANTIATE_ON_BOTH_ENGINES(QueryScreenTest);

}  // namespace
