/*
 * Exercises the notifications query screen opened from the main window's menu. It covers the empty
 * result, keyboard focus and the Alt mnemonic, the grid's copy key, and printing. Printing goes
 * both through a capturing printer, compared with a golden file, and through the Qt printer
 * service into a PDF that pdftotext reads back. The fixture installs the capturing printer into
 * the shared services before each test and inserts notifications through its own connection. A
 * test that needs real output swaps in another service afterwards.
 */
#include "ScreenTestBase.h"
#include "login/frmGridCNoti.h"
#include "parts/ReportPrinterService.h"
#include "support/CapturingReport.h"
#include "support/ScriptedDialogs.h"
#include "support/WaitUntil.h"
#include "widgets/FlexGrid.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

class NotificationsQueryTest : public MainWindowTestBase {
protected:
    void SetUp() override
    {
        MainWindowTestBase::SetUp();
        if (IsSkipped())
            return;
        // Reports go to the capturing printer by default, so nothing is printed for real unless a
        // test replaces it.
        services.reportPrinter = &printer;
    }

    // Inserts count notifications for DEMO, numbered with two digits and paired with occurrence
    // 1000 plus the number. For example, i = 3 gives "Aviso 03: ... ocorrência 1003 ...". The
    // trailing blanks in the text let tests check that the grid shows it trimmed.
    void addNotifications(int count)
    {
        auto db = target->connect();
        QStringList inserts;
        for (int i = 1; i <= count; ++i)
            inserts << QStringLiteral("INSERT INTO NOTIFICACOES (Matricula, NOTIFICACAO) VALUES ('DEMO           ', "
                                      "'Aviso %1: revisar a ocorrência %2 do cliente   ')")
                           .arg(i, 2, 10, QLatin1Char('0'))
                           .arg(1000 + i);
        // All inserts are passed to one write call.
        db->write(inserts);
    }

    // Triggers the menu item, then looks the screen up by form name. It returns null if no
    // frmGridCNoti opened, which each test asserts on.
    frmGridCNoti* open()
    {
        window->action(QStringLiteral("mnuGridCNoti"))->trigger();
        return qobject_cast<frmGridCNoti*>(window->openScreen(QStringLiteral("frmGridCNoti")));
    }

    // Finds a named child of the given type; the result is null when no child has that name or the
    // child is of another type.
    template <typename T>
    T* child(QWidget* screen, const char* name)
    {
        return screen->findChild<T*>(QString::fromUtf8(name));
    }

    // Records printed lines and the last orientation, and obeys the page length and cancel flag
    // the tests set.
    CapturingReportPrinter printer;
};

TEST_P(NotificationsQueryTest, WithoutNotificationsOneRowSaysSoAndNothingCanBePrinted)
{
    frmGridCNoti* screen = open();
    ASSERT_TRUE(screen);
    // Before any query, the grid is hidden and printing is disabled.
    EXPECT_FALSE(screen->grid().isVisible());
    EXPECT_FALSE(child<QPushButton>(screen, "cmdImprimir")->isEnabled());
    QTest::mouseClick(child<QPushButton>(screen, "cmdConsultar"), Qt::LeftButton);
    FlexGrid& grid = screen->grid();
    // With no rows, the grid still holds its heading and one fixed-text row, and printing stays
    // off because no notification was found.
    ASSERT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.textMatrix(0, 0), QStringLiteral("Descrição"));
    EXPECT_EQ(grid.textMatrix(1, 0), QStringLiteral("Sem Notificações"));
    EXPECT_EQ(grid.fixedRows(), 1);
    EXPECT_TRUE(grid.isVisible());
    EXPECT_FALSE(child<QPushButton>(screen, "cmdImprimir")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(screen, "cmdConsultar")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(screen, "cmdFim")->isEnabled());

    // Limpar hides the grid again without any message.
    QTest::mouseClick(child<QPushButton>(screen, "cmdLimpar"), Qt::LeftButton);
    EXPECT_FALSE(grid.isVisible());
    EXPECT_TRUE(messages.shown.isEmpty());
}

// Opened from the menu, the screen has the keyboard, so that Alt+C presses Consultar and not the main
// menu's "10.3- &Consultas"; the filled grid takes the focus and shows its hint.
TEST_P(NotificationsQueryTest, TheScreenHasTheKeyboardAndTheFilledGridTheFocus)
{
    addNotifications(2);
    // Making the main window active lets focus land inside the screen, which the Alt+C mnemonic
    // depends on.
    QApplication::setActiveWindow(window.get());
    frmGridCNoti* screen = open();
    ASSERT_TRUE(screen);
    // Focus moves asynchronously, so the test waits until some widget inside the screen has it.
    ASSERT_TRUE(WaitUntil([&] { return screen->isAncestorOf(QApplication::focusWidget()); }));
    // The key goes to whatever widget has focus, just as a user's key press would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    ASSERT_TRUE(WaitUntil([&] { return screen->grid().isVisible(); }));
    // Two notifications give three rows: the heading plus one per notification.
    EXPECT_EQ(screen->grid().rows(), 3);
    EXPECT_TRUE(WaitUntil([&] { return screen->grid().hasFocus(); }));
    EXPECT_EQ(screen->statusLabel()->text(), QStringLiteral("Consultando conforme parâmetros solicitados. F2-Copia seleção"));
}

TEST_P(NotificationsQueryTest, TheReportPaginatesAsTheGoldenFile)
{
    // Twelve notifications against a page length of twelve lines make the report break pages, and
    // the golden file fixes where the breaks fall.
    addNotifications(12);
    frmGridCNoti* screen = open();
    ASSERT_TRUE(screen);
    QTest::mouseClick(child<QPushButton>(screen, "cmdConsultar"), Qt::LeftButton);
    // Thirteen rows are the heading plus twelve, and the last row shows the inserted text with its
    // trailing blanks removed.
    ASSERT_EQ(screen->grid().rows(), 13);
    EXPECT_EQ(screen->grid().textMatrix(12, 0), QStringLiteral("Aviso 12: revisar a ocorrência 1012 do cliente"));
    ASSERT_TRUE(child<QPushButton>(screen, "cmdImprimir")->isEnabled());

    // F2 on the grid copies the selected rows, each cell followed by TAB and each row by CR.
    screen->grid().setFocus();
    // Selects rows 1 through 2, the first two notifications, before F2 is pressed.
    screen->grid().setRow(1);
    screen->grid().setRowSel(2);
    QTest::keyClick(&screen->grid(), Qt::Key_F2);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Aviso 01: revisar a ocorrência 1001 do cliente\t\rAviso 02: revisar a ocorrência 1002 do cliente\t\r"));

    printer.linesPerPage = 12;
    QTest::mouseClick(child<QPushButton>(screen, "cmdImprimir"), Qt::LeftButton);
    EXPECT_EQ(printer.lastOrientation, 2);
    QFile golden(QStringLiteral(MIRT_GOLDEN_DIR "/notifications_report.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly | QIODevice::Text));
    // SkipEmptyParts drops blank lines from the golden file, which is why empty printed lines are
    // turned into a marker before the comparison.
    const QStringList expected = QString::fromUtf8(golden.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList printed = printer.lines;
    // The golden file marks empty lines with "<vazia>" and keeps the date column fixed.
    for (QString& line : printed)
        if (line.isEmpty())
            line = QStringLiteral("<vazia>");
    // Comparing as std::string shows the whole text when the check fails.
    EXPECT_EQ(printed.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
    // After printing, focus goes to the end button; the alternative covers runs where the screen
    // is not the active window and focus cannot be checked.
    EXPECT_TRUE(child<QPushButton>(screen, "cmdFim")->hasFocus() || !screen->isActiveWindow());
    EXPECT_TRUE(child<QPushButton>(screen, "cmdImprimir")->isEnabled());

    // A cancelled print dialog prints nothing and leaves the screen usable.
    printer.cancel = true;
    // Old lines are cleared so that an empty list proves nothing was printed by this click.
    printer.lines.clear();
    QTest::mouseClick(child<QPushButton>(screen, "cmdImprimir"), Qt::LeftButton);
    EXPECT_TRUE(printer.lines.isEmpty());
    EXPECT_TRUE(child<QPushButton>(screen, "cmdLimpar")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(screen, "cmdFim")->isEnabled());
}

TEST_P(NotificationsQueryTest, ARealPdfHoldsTheReportText)
{
    // This fails instead of skipping, so an absent tool cannot silently hide the test.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        FAIL() << "pdftotext is missing: scripts/install-deps.sh installs poppler-utils";
    addNotifications(3);
    QTemporaryDir dir;
    ScriptedPrintDialog dialog;
    // The scripted dialog writes the output to a PDF in a temporary directory and supplies the
    // orientation a user would pick.
    dialog.pdfFile = dir.filePath(QStringLiteral("notificacoes.pdf"));
    dialog.orientation = QPageLayout::Portrait;
    // The Qt printer service replaces the capturing one for this test only, through the same
    // services pointer.
    QtReportPrinterService realPrinter(dialog, services);
    services.reportPrinter = &realPrinter;
    frmGridCNoti* screen = open();
    ASSERT_TRUE(screen);
    QTest::mouseClick(child<QPushButton>(screen, "cmdConsultar"), Qt::LeftButton);
    messages.shown.clear();  // the notifications shown when the main window was activated

    // Portrait chosen for a landscape report: the question, and No prints nothing.
    messages.answers = {MessageAnswer::No};
    QTest::mouseClick(child<QPushButton>(screen, "cmdImprimir"), Qt::LeftButton);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("ATENÇÃO!"));
    EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(messages.shown[0].text.startsWith(
        QStringLiteral("A impressora esta configurada para imprimir no modo retrato.\n\rNo entanto é necessário")));
    EXPECT_FALSE(QFile::exists(dialog.pdfFile));

    // With landscape chosen, the same click writes the PDF.
    dialog.orientation = QPageLayout::Landscape;
    QTest::mouseClick(child<QPushButton>(screen, "cmdImprimir"), Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(dialog.pdfFile));
    QProcess text;
    // The -layout option keeps the columns together so each row's text comes out whole, and "-"
    // sends the text to standard output.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), dialog.pdfFile, QStringLiteral("-")});
    // Allows the conversion up to 30 seconds.
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString content = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(content.contains(QStringLiteral("XAT -"))) << content.toStdString();
    EXPECT_TRUE(content.contains(QStringLiteral("NOTIFICAÇÕES PARA DEMO")));
    EXPECT_TRUE(content.contains(QStringLiteral("PÁGINA :")));
    EXPECT_TRUE(content.contains(QStringLiteral("Aviso 03: revisar a ocorrência 1003 do cliente")));
}

INSTANTIATE_ON_BOTH_ENGINES(NotificationsQueryTest);

}  // namespace
