#include "ScreenTestBase.h"
#include "mainwindow/MenuTree.h"
#include "mainwindow/mdiMain.h"
#include "parts/ScreenRegistry.h"
#include "parts/frmBuscaCFT.h"
#include "parts/frmConsEmpDetalhe.h"
#include "support/WaitUntil.h"
#include "widgets/ChildScreen.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Controls behave and look alike on every screen: Enter on a button presses it (Enter on "Fim" closes the
// screen, in the dialogs too), a button that had the focus and was then disabled looks disabled, and a
// box that only shows a value does not look like one to type in.
class ButtonConventionsTest : public MainWindowTestBase {
protected:
    // Opens every screen of the menu in turn and hands it over; answers how many were opened.
    int forEachMenuScreen(const std::function<void(QPointer<ChildScreen>&, const std::string&)>& check)
    {
        window->Activate();
        int opened = 0;
        for (const Menu& menu : MainMenuTree()) {
            for (const MenuItem& item : menu.items) {
                if (item.formName.isEmpty() || !ScreenRegistry::Has(item.formName))
                    continue;
                const std::string form = item.formName.toStdString();
                QPointer<ChildScreen> screen = window->OpenScreen(item.formName);
                EXPECT_TRUE(screen) << form;
                if (!screen || !WaitForPostedEvents())
                    continue;
                ++opened;
                check(screen, form);
            }
        }
        return opened;
    }
};

TEST_P(ButtonConventionsTest, EnterOnFimClosesEveryScreenOfTheMenu)
{
    const int pressed = forEachMenuScreen([](QPointer<ChildScreen>& screen, const std::string& form) {
        auto* fim = screen->findChild<QPushButton*>(QStringLiteral("cmdFim"));
        ASSERT_TRUE(fim) << form;
        ASSERT_TRUE(fim->isEnabled()) << form;
        fim->setFocus();
        QTest::keyClick(fim, Qt::Key_Return);
        EXPECT_TRUE(WaitUntil([&] { return screen.isNull() || !screen->isVisible(); })) << form;
    });
    EXPECT_GE(pressed, 20);
}

TEST_P(ButtonConventionsTest, EnterOnADialogsButtonPressesIt)
{
    frmBuscaCFT search(services, nullptr);
    search.show();
    auto* cancel = search.findChild<QPushButton*>(QStringLiteral("cmdFim"));
    ASSERT_TRUE(cancel);
    cancel->setFocus();
    QTest::keyClick(cancel, Qt::Key_Return);
    EXPECT_FALSE(search.isVisible());
    EXPECT_EQ(search.result(), QDialog::Rejected);
}

TEST_P(ButtonConventionsTest, AButtonDisabledAfterItHadTheFocusLooksDisabled)
{
    const QColor grey = QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText);
    int checked = 0;
    forEachMenuScreen([&](QPointer<ChildScreen>& screen, const std::string& form) {
        for (QPushButton* button : screen->findChildren<QPushButton*>()) {
            if (!button->isEnabled() || !button->isVisible() || button->focusPolicy() == Qt::NoFocus)
                continue;
            // As a button's own click does it: focused, then disabled while the focus moves on.
            button->setFocus();
            QApplication::processEvents();
            button->setEnabled(false);
            QApplication::processEvents();
            EXPECT_EQ(button->palette().color(QPalette::Disabled, QPalette::ButtonText), grey)
                << form << " " << button->objectName().toStdString();
            button->setEnabled(true);
            ++checked;
        }
        screen->parentWidget()->close();
        ASSERT_TRUE(WaitUntil([&] { return screen.isNull(); })) << form;
    });
    EXPECT_GE(checked, 60);
}

TEST_P(ButtonConventionsTest, ABoxThatOnlyShowsAValueLooksLikeADisplay)
{
    std::vector<std::unique_ptr<QWidget>> windows;
    for (const char* form : {"frmMovXaEmail", "frmMovXaEmaiR"})
        windows.emplace_back(ScreenRegistry::Create(QString::fromLatin1(form), services));
    frmBuscaCFT search(services, nullptr);
    windows.push_back(std::make_unique<frmConsEmpDetalhe>(services, &search));
    int shown = 0;
    for (const auto& window : windows) {
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            if (!box->isReadOnly() || box->focusPolicy() != Qt::NoFocus)
                continue;
            EXPECT_EQ(box->palette().color(QPalette::Base), box->palette().color(QPalette::Window))
                << window->objectName().toStdString() << " " << box->objectName().toStdString();
            ++shown;
        }
    }
    EXPECT_GE(shown, 2 * 2 + 14);  // the occurrence and its description twice, the bank boxes of the details
}

INSTANTIATE_TEST_SUITE_P(Engines, ButtonConventionsTest, ::testing::Values(TestEngine::Sqlite),
                         [](const auto& info) { return EngineName(info.param); });

}  // namespace
