/*
 * Drives the main MDI window through its menu actions on each database engine and checks what the
 * user sees. It covers which items are offered, how child screens open, stack and close, how
 * Voltar follows the session's call mode, how calculator and help launches fail, and how errors on
 * the connection row or a lost server connection are reported. The fixture activates the window
 * after the base setup, so every test starts with the menus built. Tests trigger actions looked up
 * by name, read sub-windows from the MDI area, and inspect the messages and desktop launches the
 * base fixture records.
 */
#include "ScreenTestBase.h"
#include "core/DatabaseStep.h"
#include "support/WaitUntil.h"
#include "mainwindow/MenuTree.h"
#include "parts/ScreenRegistry.h"
#include "mainwindow/mdiMain.h"
#include "widgets/ChildScreen.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace {

// Fixture that leaves the main window activated before each test body runs.
class MainWindowTest : public MainWindowTestBase {
protected:
    void SetUp() override
    {
        MainWindowTestBase::SetUp();
        // A skipped base setup leaves no window to activate, so nothing past this point may touch
        // it.
        if (IsSkipped())
            return;
        // Activation builds the menus and the caption, which the tests then read without
        // activating again unless they first change session state.
        window->Activate();
    }
};

// Activation shows and enables every menu and item (Voltar only with a call mode) and sets the caption.
TEST_P(MainWindowTest, ActivationOffersEveryMenuItemAndSetsTheCaption)
{
    // Walks the whole menu tree, so an absent action fails with the item's name instead of being
    // dereferenced as null.
    for (const Menu& menu : MainMenuTree()) {
        for (const MenuItem& entry : menu.items) {
            QAction* a = window->action(entry.name);
            ASSERT_TRUE(a) << entry.name.toStdString();
            EXPECT_TRUE(a->isVisible()) << entry.name.toStdString();
            EXPECT_TRUE(a->isEnabled()) << entry.name.toStdString();
        }
    }
    EXPECT_FALSE(window->action(QStringLiteral("mnuVolta"))->isEnabled());  // no call mode
    // Each numbered group closes with a separator.
    for (const char* menu : {"mnuTabXa", "mnuMovXa", "mnuConXa"})
        EXPECT_TRUE(window->action(QString::fromLatin1(menu))->menu()->actions().last()->isSeparator());
    // The caption is compared whole, including its trailing " - ", so any text added after it
    // would fail this check.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("MIRT Atendimento a Contratos - Versão 6.4 Rev. 3 - "));
}

TEST_P(MainWindowTest, OneInstancePerScreenWithItsCheckMark)
{
    // Triggering the same item twice must reuse the open screen rather than add a second
    // sub-window, and the item stays checked while that screen is open.
    QAction* item = window->action(QStringLiteral("mnuTabAmb"));
    item->trigger();
    item->trigger();
    EXPECT_EQ(window->mdiArea()->subWindowList().size(), 1);
    EXPECT_TRUE(item->isChecked());
    // The screen is fetched by its form name to check what opening it set in the session and in
    // its title.
    ChildScreen* screen = window->openScreen(QStringLiteral("frmTabAmb"));
    ASSERT_TRUE(screen);
    EXPECT_EQ(Session().ActiveScreenName, QStringLiteral("frmTabAmb"));
    // Only the prefix is compared, so whatever the title carries after the clock's time does not
    // matter.
    EXPECT_TRUE(screen->windowTitle().startsWith(QStringLiteral("Parâmetros para Telas - DEMO () - 10/12/2026 09:30")));

    // Closing through the screen's own end button, not the sub-window, must also remove the
    // sub-window and clear the check mark.
    QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("cmdFim")), Qt::LeftButton);
    // The close may be deferred, so the sub-window count is polled instead of being read at once.
    EXPECT_TRUE(WaitUntil([&] { return window->mdiArea()->subWindowList().size() == 0; }));
    EXPECT_FALSE(item->isChecked());
}

TEST_P(MainWindowTest, NewScreensGoTopLeftUnlessWindowsAreCascaded)
{
    // With cascading off, a new screen opens at the MDI area's top-left corner.
    Session().CascadeWindows = QStringLiteral("N");
    window->action(QStringLiteral("mnuTabAmb"))->trigger();
    QMdiSubWindow* sub = window->mdiArea()->subWindowList().value(0);
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->pos(), QPoint(0, 0));
    // The window is moved away first, so the cascade command is seen to place even a lone window
    // back at the corner.
    sub->move(200, 150);
    window->action(QStringLiteral("mnuJanCas"))->trigger();
    EXPECT_EQ(sub->pos(), QPoint(0, 0));  // the cascade of one window starts at the corner
}

TEST_P(MainWindowTest, AScreenBroughtBackToTheFrontKeepsItsPlace)
{
    // Runs once with cascading off and once with it on. Each pass closes every window at the end
    // so the next pass starts with an empty area.
    for (const QString& cascade : {QStringLiteral("N"), QStringLiteral("S")}) {
        SCOPED_TRACE(cascade.toStdString());
        Session().CascadeWindows = cascade;
        window->action(QStringLiteral("mnuTabAmb"))->trigger();
        QMdiSubWindow* first = window->mdiArea()->subWindowList().value(0);
        ASSERT_TRUE(first);
        // This is a position no opening rule would choose, so any repositioning on reactivation
        // would show.
        first->move(200, 150);
        window->action(QStringLiteral("mnuTabXaSta"))->trigger();
        ASSERT_EQ(window->mdiArea()->subWindowList().size(), 2);
        const QPoint before = first->pos();
        // Triggering the first item again must only raise its existing window, under either
        // cascade setting, without moving it.
        window->action(QStringLiteral("mnuTabAmb"))->trigger();
        EXPECT_EQ(window->mdiArea()->activeSubWindow(), first);
        EXPECT_EQ(first->pos(), before);
        for (QMdiSubWindow* w : window->mdiArea()->subWindowList())
            w->close();
        // Lets the closes complete before the next pass expects the first sub-window at index 0.
        QApplication::processEvents();
    }
}

TEST_P(MainWindowTest, VoltarFollowsTheCallMode)
{
    // The login display is replaced with a counter, so the test sees whether Voltar returns to the
    // login without a window appearing.
    int loginShown = 0;
    window->showLoginWindow = [&] { ++loginShown; };
    // In these cases, an eight-blank mode leaves Voltar disabled, ABCDEFGH enables it without
    // showing the login, and ChamadaModulo enables it and shows the login once.
    const struct {
        QString callMode;
        bool enabled;
        int shows;
    } cases[] = {{QString(8, QLatin1Char(' ')), false, 0},
                 {QStringLiteral("ABCDEFGH"), true, 0},
                 {QStringLiteral("ChamadaModulo"), true, 1}};
    for (const auto& c : cases) {
        Session().CallMode = c.callMode;
        // Activation reads the call mode, so it is repeated after each change.
        window->Activate();
        QAction* voltar = window->action(QStringLiteral("mnuVolta"));
        EXPECT_EQ(voltar->isEnabled(), c.enabled) << c.callMode.toStdString();
        // The counter is reset before each trigger so it holds only this case's count. A disabled
        // action ignores trigger(), which is why the blank case expects zero.
        loginShown = 0;
        voltar->trigger();
        EXPECT_EQ(loginShown, c.shows) << c.callMode.toStdString();
    }
}

TEST_P(MainWindowTest, CalculatorAndHelpFailuresShowTheInstallationError)
{
    // With no calculator configured, triggering the item shows one message whose text ends with
    // the installation error line.
    desktop.calculator.clear();
    window->action(QStringLiteral("mnuCalculadora"))->trigger();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].text.endsWith(QStringLiteral("  Erro na Instalação do Aplicativo \r")));

    // A configured calculator is started by its path instead, with no further message, as the
    // count checked after the help attempt shows.
    desktop.calculator = QStringLiteral("/usr/bin/calc");
    window->action(QStringLiteral("mnuCalculadora"))->trigger();
    ASSERT_EQ(desktop.started.size(), 1);
    EXPECT_EQ(desktop.started[0].first, QStringLiteral("/usr/bin/calc"));

    // No HELP folder: nothing happens and nothing is said.
    const QString help = QDir(desktop.programFolder()).filePath(QStringLiteral("HELP"));
    // The help folder does not exist yet at this point.
    window->action(QStringLiteral("mnuAjudaAjuda"))->trigger();
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_EQ(messages.shown.size(), 1);

    // Both help files are created empty, because only their presence matters to the help item.
    ASSERT_TRUE(QDir().mkpath(help));
    QFile(QDir(help).filePath(QStringLiteral("MirtXat.pdf"))).open(QIODevice::WriteOnly);
    QFile(QDir(help).filePath(QStringLiteral("MIRTXAT.TXT"))).open(QIODevice::WriteOnly);
    window->action(QStringLiteral("mnuAjudaAjuda"))->trigger();
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_TRUE(desktop.opened[0].endsWith(QStringLiteral("/MIRTXAT.TXT")));  // .TXT comes before .PDF
    // When the desktop cannot start the help file, a second message appears, so the failure is
    // reported and not dropped.
    desktop.canStart = false;
    window->action(QStringLiteral("mnuAjudaAjuda"))->trigger();
    EXPECT_EQ(messages.shown.size(), 2);
}

// The connection row is the module's own bookkeeping: another workstation's lock on it is no reason
// to end the program; any other failure of it is, and its message names the main window.
TEST_P(MainWindowTest, ALockOnTheConnectionRowIsSkippedQuietlyAndOtherErrorsNameTheMainWindow)
{
    // A screen name is set first so the test can confirm at the end that the error path leaves it
    // unchanged.
    Session().ActiveScreenName = QStringLiteral("frmBuscaCFT");
    {
        // A second connection keeps a transaction open that has written the connection row,
        // holding it locked while the window activates and closes.
        auto other = target->connect();
        Transaction holding(*other);
        other->execute(QStringLiteral("UPDATE InfoConex SET Conexao = Conexao"));
        window->Activate();
        // Closing must pass over the locked row without any message; the failure output prints the
        // first message if one appears.
        window->close();
        EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.value(0).text.toStdString();
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM InfoConex")), 1);  // left for the next registration

    // The window is shown again so that activation can run once the table is gone.
    window->show();
    // Dropping the table makes the connection-row step fail for a reason other than a lock.
    target->connect()->execute(QStringLiteral("DROP TABLE InfoConex"));
    window->Activate();
    ASSERT_EQ(messages.shown.size(), 1);
    // The text names the main window as the program where the error arose.
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("  (Programa : mdiMain)\r"))) << messages.shown[0].text.toStdString();
    EXPECT_EQ(Session().ActiveScreenName, QStringLiteral("frmBuscaCFT"));
}

// A screen whose button runs one read under the module's error policy.
class ReadingScreen : public ChildScreen {
public:
    explicit ReadingScreen(Services& services)
        : ChildScreen(QStringLiteral("frmLeitura"), QStringLiteral("Leitura"), 0, services)
    {
    }
    // Wraps a single SELECT in RunDbStep, so the result reports how the module's error handling
    // ended the step; the lost-connection test compares it with DbStep::Ended.
    DbStep read()
    {
        return RunDbStep([this] { database().read(QStringLiteral("SELECT 1 AS Um")); });
    }
};

// The server restarting under an open screen: the user is told once, not again by the activation that
// follows the box nor by the removal of the connection row as the main window closes.
TEST_P(MainWindowTest, ALostConnectionIsToldOnceAndTheMainWindowCloses)
{
    // Only PostgreSQL has a server process that can be terminated, so the SQLite runs skip.
    if (target->engine() != TestEngine::Postgresql)
        GTEST_SKIP() << "only a server has a connection to lose";
    auto* screen = new ReadingScreen(services);
    window->AddScreen(screen);
    // Messages from opening the screen are dropped so the single message expected below can be
    // counted.
    messages.shown.clear();
    // The backend PID of the application's own session identifies the server process to end.
    const QString pid = session.read(QStringLiteral("SELECT pg_backend_pid() AS Pid")).value(0, 0);
    Database admin;
    // A separate administrative connection terminates that process, so the session's next query
    // fails as a lost connection.
    admin.open(TestDatabase::postgresAdminConnectString());
    admin.execute(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid));

    // The read must end the step instead of letting the screen carry on.
    EXPECT_EQ(screen->read(), DbStep::Ended);
    window->Activate();  // the main window back at the front as the box closes
    // The main window closes on its own after the message box, and waiting keeps the check
    // independent of event timing.
    EXPECT_TRUE(WaitUntil([&] { return !window->isVisible(); }));
    // Exactly one message is expected: neither the activation nor the closing of the main window
    // may add its own report of the same failure.
    ASSERT_EQ(messages.shown.size(), 1) << messages.shown.value(1).text.toStdString();
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("Error #  3151\r"))) << messages.shown[0].text.toStdString();
}

// Each test runs once per database engine, and the engine is the test parameter.
INSTANTIATE_ON_BOTH_ENGINES(MainWindowTest);

}  // namespace
