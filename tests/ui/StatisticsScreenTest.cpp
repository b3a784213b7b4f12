/*
 * Tests the statistics query screen frmConXaStO opened in the main window: its situation table,
 * client and contract lists, figure labels and chart. SetUp seeds a status, a type, two clients
 * and one contract description, gives the screen a scripted file dialog and opens the screen;
 * occurrences() then inserts CADOCOR rows for one client and contract. Each test presses
 * cmdConsultar and reads the grids through textMatrix, the labels by object name and the chart
 * through chartValues and chartTitle, all measured against the fixed clock of 10/12/2026 09:30.
 */
#include "ScreenTestBase.h"
#include "core/SqlDialect.h"
#include "queries/frmConXaStO.h"
#include "support/ScriptedDialogs.h"
#include "support/WaitUntil.h"
#include "widgets/FlexGrid.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

class StatisticsScreenTest : public MainWindowTestBase {
protected:
    void SetUp() override
    {
        MainWindowTestBase::SetUp();
        if (IsSkipped())
            return;
        target->connect()->write(QStringList{
            QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('AB', 'Aberta', 'S')"),
            QStringLiteral("INSERT INTO TIPOOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('SUP', 'Suporte', 'S')"),
            QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL) VALUES ('C', '00001', "
                           "'Padaria Sol')"),
            QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL) VALUES ('C', '00002', "
                           "'Mercado Lua')"),
            QStringLiteral("INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_DESCRICAO) VALUES ('CTR1', 'Suporte anual')")});
        // The scripted dialogs return whatever is queued in files.answers.
        services.fileDialogs = &files;
        screen = qobject_cast<frmConXaStO*>(window->OpenScreen(QStringLiteral("frmConXaStO")));
        ASSERT_TRUE(screen);
    }

    // `count` occurrences of the client, registered this month; the first `late` are pending and late,
    // the others concluded.
    void occurrences(const char* code, const char* contract, int count, int late)
    {
        auto db = target->connect();
        // Registered 01/12/2026 and due 05/12/2026, both before the fixed clock's 10/12/2026, so a
        // row without a conclusion is late.
        const QString registered = SqlDateTime(QStringLiteral("01122026100000")),
                      past = SqlDateTime(QStringLiteral("05122026100000"));
        QStringList rows;
        // Occurrence numbers are i padded to 10 digits; rows 1 to late get NULL as conclusion, the
        // rest are concluded on the due date.
        for (int i = 1; i <= count; ++i)
            rows << QStringLiteral("INSERT INTO CADOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Descricao, RespOcor, "
                                   "TipoOcor, Status, Cadastro, Prevista, Conclusao, Responsavel, Aplicacao, CodigoEmp, "
                                   "Unidade, MatrCad, MatrConc, CodigoMatricula) VALUES ('C', '%1', '%2', 'x', 'x', "
                                   "'SUP', 'AB', %3, %4, %5, 'DEMO', '%6', '01', '0001', 'DEMO', ' ', 'DEMO')")
                        .arg(QString::fromLatin1(code), QStringLiteral("%1").arg(i, 10, 10, QLatin1Char('0')),
                             registered, past, i <= late ? QStringLiteral("NULL") : past,
                             QString::fromLatin1(contract));
        db->write(rows);
    }

    void consultar() { QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("cmdConsultar")), Qt::LeftButton); }
    QString figure(const char* name) { return screen->findChild<QLabel*>(QString::fromUtf8(name))->text(); }
    // Texts of one column below the fixed rows.
    QStringList column(const FlexGrid& grid, int col)
    {
        QStringList texts;
        for (int r = grid.fixedRows(); r < grid.rows(); ++r)
            texts << grid.textMatrix(r, col);
        return texts;
    }

    frmConXaStO* screen = nullptr;
    ScriptedFileDialogs files;
};

TEST_P(StatisticsScreenTest, AnEmptyRegisterShowsZerosAndOneEmptyRowPerList)
{
    consultar();
    const FlexGrid& table = screen->situations();
    // One header row and seven situations.
    ASSERT_EQ(table.rows(), 8);
    EXPECT_TRUE(table.isVisible());
    EXPECT_EQ(table.fixedRows(), 1);
    EXPECT_EQ(column(table, 0), (QStringList{"REGISTRADAS", "PENDENTES", "PENDENTES EM ATRASO", "EM ACOMPANHAMENTO",
                                             "EM ACOMPANHAMENTO EM ATRASO", "ENCERRADAS", "ENCERRADAS EM ATRASO"}));
    // From the fixed clock, 10/12/2026: the previous and current year, the previous and current
    // month, and the day.
    const QStringList headers{"SITUAÇÃO DAS OCORRÊNCIAS", "Total Geral", "Total em 2025", "Total em 2026",
                              "Total em 11/2026", "Total em 12/2026", "Total em 10/12/2026"};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(table.textMatrix(0, c), headers[c]);
        if (c > 0) {
            EXPECT_EQ(column(table, c), QStringList(7, QStringLiteral("0"))) << c;
        }
    }
    for (const FlexGrid* list : {&screen->clients(), &screen->contracts()}) {
        ASSERT_EQ(list->rows(), 2);
        for (int c = 0; c < 7; ++c)
            EXPECT_EQ(list->textMatrix(1, c), QString());
        EXPECT_EQ(list->colWidth(4), 0);  // the sort keys stay hidden
    }
    for (const char* name : {"lblMediaClientes", "lblMediaAplicação", "lblNroPClientes", "lblNroPAplicação",
                             "lblNroPAClientes", "lblNroPAAplicação"})
        EXPECT_EQ(figure(name), QStringLiteral("0")) << name;
    // Seven bars, one per situation, all zero.
    EXPECT_EQ(screen->chartValues(), QList<qreal>(7, 0.0));
}

// The situation table shows every column on every desktop; the chart stands beside it only where it
// has its room, and is folded away where it has not.
TEST_P(StatisticsScreenTest, TheTableShowsWholeAndTheChartStandsBesideItOnlyWithItsRoom)
{
    // Three occurrences of client 00001, one of them late.
    occurrences("00001", "CTR1", 3, 1);
    QWidget* frame = screen->parentWidget();
    const QWidget* chartPanel = screen->findChild<QWidget*>(QStringLiteral("chtSituacao"))->parentWidget();
    // Desktops 1024 and 1920 wide; the frame is made 20 narrower than each.
    for (const auto& [desk, beside] : {std::pair{1024, false}, std::pair{1920, true}}) {
        frame->resize(desk - 20, 700);
        // The resize is laid out before the query runs, and the query's layout before the widths
        // are read.
        ASSERT_TRUE(WaitForPostedEvents());
        consultar();
        ASSERT_TRUE(WaitForPostedEvents());
        EXPECT_FALSE(screen->situations().horizontalScrollBar()->isVisible()) << desk;
        if (beside)
            EXPECT_GE(chartPanel->width(), 400) << desk;
        else
            EXPECT_EQ(chartPanel->width(), 0) << desk;
    }
}

TEST_P(StatisticsScreenTest, ListsSortByTheirHeadersAndTheChartDrawsTheTablesCounts)
{
    // Client 00001: 5 occurrences, 2 late; client 00002: 12, 1 late; 17 in all.
    occurrences("00001", "CTR1", 5, 2);
    occurrences("00002", "CTR2", 12, 1);
    consultar();
    // A screenshot is saved only when MIRT_SCREENSHOTS names a folder.
    if (const QString folder = qEnvironmentVariable("MIRT_SCREENSHOTS"); !folder.isEmpty()) {
        QTest::qWait(100);  // the chart lays out its texts when the event loop runs
        window->grab().save(folder + QStringLiteral("/statistics-filled.png"));
    }

    FlexGrid& clients = screen->clients();
    EXPECT_EQ(column(clients, 0), (QStringList{"C00002-Mercado Lua", "C00001-Padaria Sol"}));  // most first
    EXPECT_EQ(column(clients, 1), (QStringList{"12", "5"}));
    // The late counts: 1 for 00002, 2 for 00001.
    EXPECT_EQ(column(clients, 3), (QStringList{"1", "2"}));
    // A contract without a description keeps the blanks its lookup gives.
    EXPECT_EQ(column(screen->contracts(), 0),
              (QStringList{QStringLiteral("CTR2-") + QString(80, QLatin1Char(' ')), "CTR1-Suporte anual"}));
    // The four shown columns fill the list.
    EXPECT_EQ(clients.colWidth(0) + clients.colWidth(1) + clients.colWidth(2) + clients.colWidth(3),
              clients.widthTwips() - 400);

    emit clients.headerClicked(1);  // toggle off: ascending
    EXPECT_EQ(column(clients, 1), (QStringList{"5", "12"}));
    emit clients.headerClicked(1);
    EXPECT_EQ(column(clients, 1), (QStringList{"12", "5"}));
    emit clients.headerClicked(0);  // the toggle is off again: names descending
    EXPECT_EQ(column(clients, 0), (QStringList{"C00002-Mercado Lua", "C00001-Padaria Sol"}));
    emit clients.headerClicked(0);
    EXPECT_EQ(column(clients, 0), (QStringList{"C00001-Padaria Sol", "C00002-Mercado Lua"}));

    EXPECT_EQ(figure("lblMediaClientes"), QStringLiteral("9"));  // 17 / 2 = 8.5
    // Both clients have a late pending occurrence.
    EXPECT_EQ(figure("lblNroPAClientes"), QStringLiteral("2"));

    // For every period the user picks, the chart's bars are the table's column.
    auto* period = screen->findChild<QComboBox*>(QStringLiteral("cmbPeriodo"));
    // Six periods, one for each count column of the table.
    ASSERT_EQ(period->count(), 6);
    const FlexGrid& table = screen->situations();
    for (int p = 0; p < 6; ++p) {
        period->setCurrentIndex(p);
        QList<qreal> fromTable;
        for (int r = 1; r <= 7; ++r)
            fromTable << table.textMatrix(r, p + 1).remove(QLatin1Char('.')).toDouble();
        EXPECT_EQ(screen->chartValues(), fromTable) << p;
        EXPECT_EQ(screen->chartTitle(), table.textMatrix(0, p + 1));
    }
    period->setCurrentIndex(0);
    // The total column: 17 registered, 2 + 1 = 3 pending and late, 3 + 11 = 14 concluded.
    EXPECT_EQ(screen->chartValues(), (QList<qreal>{17, 3, 3, 0, 0, 14, 0}));

    // The chart is saved as a picture.
    QTemporaryDir dir;
    // The answer has no extension; the picture is saved as situacao.png.
    files.answers << dir.filePath(QStringLiteral("situacao"));
    QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("cmdSalvarGrafico")), Qt::LeftButton);
    EXPECT_FALSE(QImage(dir.filePath(QStringLiteral("situacao.png"))).isNull());

    // Limpar hides the grids and empties the figures.
    QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("cmdLimpar")), Qt::LeftButton);
    // The lists are hidden by Limpar.
    EXPECT_FALSE(clients.isVisible());
    EXPECT_EQ(figure("lblMediaClientes"), QString());
    EXPECT_TRUE(screen->chartValues().isEmpty());
}

INSTANTIATE_ON_BOTH_ENGINES(StatisticsScreenTest);

}  // namespace
