/*
 * Exercises the about box opened from the help menu on each database engine: one test reads its
 * labels and fields after another screen has been opened, one presses the load button twice and
 * checks the menu rows it writes, and one holds a row lock from a second connection to get the
 * warning. Every test reaches the dialog through withAbout, and moduleRows counts the rows whose
 * function code starts with D, so zero means nothing was loaded.
 */
#include "ScreenTestBase.h"
#include "mainwindow/frmSobre.h"
#include "support/ModalDialog.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class AboutTest : public MainWindowTestBase {
protected:
    // Activates the main window and empties the recorded messages so a test sees only the messages
    // it causes. Returns early, before touching the window, when the base setup has skipped the
    // test.
    void SetUp() override
    {
        MainWindowTestBase::SetUp();
        if (IsSkipped())
            return;
        window->Activate();
        messages.shown.clear();
    }

    // Opens the about box from the menu and runs `drive` in it.
    bool withAbout(const std::function<void(frmSobre&)>& drive)
    {
        // DriveModal gets the opener, the callback and a predicate that tells when the dialog is
        // up; its result is what the tests check to know the callback really ran.
        return DriveModal<frmSobre>([&] { window->action(QStringLiteral("mnuAjudaSobre"))->trigger(); }, drive,
                                    [](frmSobre& about) { return about.isVisible(); });
    }

    template <typename T>
    static T* child(QWidget* about, const char* name)
    {
        return about->findChild<T*>(QString::fromUtf8(name));
    }

    // Counts the menu rows the load button writes; function codes begin with D.
    long long moduleRows() { return count(QStringLiteral("SELECT COUNT(*) FROM MirtMenuSel WHERE Funcao LIKE 'D%'")); }
};

TEST_P(AboutTest, ShowsProductVersionModuleAndTheLastScreen)
{
    // Opens another screen first, so the about box has a last screen to report.
    window->action(QStringLiteral("mnuTabAmb"))->trigger();
    const QString lastCaption = Session().ActiveScreenCaption;
    ASSERT_FALSE(lastCaption.isEmpty());
    const bool driven = withAbout([&](frmSobre& about) {
        EXPECT_EQ(about.windowTitle(), QStringLiteral("Sobre o MirtXat - DEMO () - 10/12/2026 09:30:00"));
        EXPECT_EQ(child<QLabel>(&about, "lblProduto")->text(), QStringLiteral("MIRT Atendimento a Contratos"));
        EXPECT_EQ(child<QLabel>(&about, "lblVersao")->text(), QStringLiteral("Versão 6.4 Rev. 3"));
        EXPECT_EQ(child<QLabel>(&about, "lblModulo")->text(), QStringLiteral("MirtXat"));
        EXPECT_EQ(child<QLineEdit>(&about, "txtDescrição")->text(), lastCaption);
        EXPECT_EQ(child<QLineEdit>(&about, "txtPrograma")->text(), QStringLiteral("frmTabAmb"));
        EXPECT_FALSE(child<QLabel>(&about, "Picture2")->pixmap().isNull());
        // Load is the default button, so Enter would load; the test leaves with Esc instead.
        EXPECT_TRUE(child<QPushButton>(&about, "cmdCarga")->isDefault());
        QTest::keyClick(&about, Qt::Key_Escape);
        EXPECT_FALSE(about.isVisible());
    });
    EXPECT_TRUE(driven);
    EXPECT_FALSE(window->action(QStringLiteral("mnuAjudaSobre"))->isChecked());
    EXPECT_EQ(moduleRows(), 0);  // Esc closes; it loads nothing
}

TEST_P(AboutTest, LoadingTwiceLeavesOneRowPerCodeAndOnlyTheNumberedMenus)
{
    // Loading twice shows that a second load adds no duplicate rows.
    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(withAbout([&](frmSobre& about) {
            QTest::mouseClick(child<QPushButton>(&about, "cmdCarga"), Qt::LeftButton);
            // Focus can only be checked while the dialog is the active window, so an inactive
            // dialog passes this check.
            EXPECT_TRUE(child<QPushButton>(&about, "cmdok")->hasFocus() || !about.isActiveWindow());
            QTest::mouseClick(child<QPushButton>(&about, "cmdok"), Qt::LeftButton);
            EXPECT_FALSE(about.isVisible());
        }));
    }
    EXPECT_EQ(moduleRows(), 21);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM MirtMenuSel")), 21);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM MirtMenuSel WHERE Descricao NOT LIKE '10.%'")), 0);
    // Stored values are padded to their full column width, so the comparison values are padded the
    // same way.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM MirtMenuSel WHERE Funcao = 'D1      ' AND Nome = '%1' AND "
                                   "Descricao = '%2'")
                        .arg(QStringLiteral("mnuTabXa").leftJustified(80), QStringLiteral("10.1- &Tabelas").leftJustified(80))),
              1);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(AboutTest, AnotherWorkstationsLockWarnsAndWritesNothing)
{
    {
        auto db = target->connect();
        // The row to be locked is committed first on its own connection, which the block then
        // closes.
        db->write(QStringLiteral("INSERT INTO MirtMenuSel (Funcao, Descricao, Nome, Modulo) VALUES ('D35     ', 'x', 'y', 'z')"));
    }
    auto other = target->connect();
    // The open transaction keeps the update's lock until holding is reset.
    auto holding = std::make_unique<Transaction>(*other);
    other->execute(QStringLiteral("UPDATE MirtMenuSel SET Nome = 'w' WHERE Funcao = 'D35     '"));
    EXPECT_TRUE(withAbout([&](frmSobre& about) {
        QTest::mouseClick(child<QPushButton>(&about, "cmdCarga"), Qt::LeftButton);
        EXPECT_TRUE(about.isVisible());
    }));
    holding.reset();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Impossível gravar dados, Registro está bloqueado por outro usuário"));
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
    // Only the row inserted above remains, so the locked load wrote nothing.
    EXPECT_EQ(moduleRows(), 1);
}

INSTANTIATE_ON_BOTH_ENGINES(AboutTest);

}  // namespace
