/*
 * Checks that Enter on a focused button presses it. Every menu item whose form is registered is
 * opened, Enter is pressed on its cmdFim, and the test waits for the screen to go away. The dialog
 * test presses Enter on a search dialog's cmdFim and expects a rejected result. The suite runs on
 * SQLite only.
 */
#include "ScreenTestBase.h"
#include "mainwindow/MenuTree.h"
#include "mainwindow/mdiMain.h"
#include "parts/ScreenRegistry.h"
#include "parts/frmBuscaCFT.h"
#include "support/WaitUntil.h"
#include "widgets/ChildScreen.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// Enter moves on along a screen's fields and, on a button, presses it: the same on every screen of the
// menu (Enter on "Fim" closes it) and in the dialogs.
class EnterPressesButtonsTest : public MainWindowTestBase {};

TEST_P(EnterPressesButtonsTest, EnterOnFimClosesEveryScreenOfTheMenu)
{
    window->Activate();
    int pressed = 0;
    for (const Menu& menu : MainMenuTree()) {
        for (const MenuItem& item : menu.items) {
            // Items with no form name, or whose form is not registered, are skipped.
            if (item.formName.isEmpty() || !ScreenRegistry::Has(item.formName))
                continue;
            const std::string form = item.formName.toStdString();
            // The QPointer becomes null if the screen is deleted, so the wait below can still test
            // it after the close.
            QPointer<ChildScreen> screen = window->OpenScreen(item.formName);
            ASSERT_TRUE(screen) << form;
            // Posted events are processed first, so the screen finishes setting up before Enter is
            // pressed.
            ASSERT_TRUE(WaitForPostedEvents()) << form;
            auto* fim = screen->findChild<QPushButton*>(QStringLiteral("cmdFim"));
            ASSERT_TRUE(fim) << form;
            ASSERT_TRUE(fim->isEnabled()) << form;
            fim->setFocus();
            QTest::keyClick(fim, Qt::Key_Return);
            // The screen counts as closed whether it was deleted or only hidden.
            EXPECT_TRUE(WaitUntil([&] { return screen.isNull() || !screen->isVisible(); })) << form;
            ++pressed;
        }
    }
    // At least 20 screens must have been pressed, so a menu that yields no screens fails.
    EXPECT_GE(pressed, 20);
}

TEST_P(EnterPressesButtonsTest, EnterOnADialogsButtonPressesIt)
{
    // The dialog has no parent and lives on the stack for the test.
    frmBuscaCFT search(services, nullptr);
    search.show();
    auto* cancel = search.findChild<QPushButton*>(QStringLiteral("cmdFim"));
    ASSERT_TRUE(cancel);
    cancel->setFocus();
    QTest::keyClick(cancel, Qt::Key_Return);
    EXPECT_FALSE(search.isVisible());
    EXPECT_EQ(search.result(), QDialog::Rejected);
}

INSTANTIATE_TEST_SUITE_P(Engines, EnterPressesButtonsTest, ::testing::Values(TestEngine::Sqlite),
                         [](const auto& info) { return EngineName(info.param); });

}  // namespace
