/*
 * Drives the window-arrangement parameter screen through the main window and checks what it reads
 * and writes for the session user in two parameter tables. open() triggers the menu action and
 * then fetches the child screen, and the arrangement and rescale queries read back, through
 * stored(), the single flag each table holds for that user. The tests cover a user with no rows, a
 * row held locked by a second connection, and a missing table that brings down the main window.
 */
#include "ScreenTestBase.h"
#include "support/WaitUntil.h"
#include "parts/ScreenRegistry.h"
#include "mainwindow/mdiMain.h"
#include "widgets/ChildScreen.h"

#include <QAction>
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

namespace {

class TabAmbTest : public MainWindowTestBase {
protected:
    // Triggers the menu action before asking for the screen, so the screen is reached the way a
    // user reaches it. Returns null when the screen cannot open, as in the missing-table test.
    ChildScreen* open()
    {
        window->action(QStringLiteral("mnuTabAmb"))->trigger();
        return window->openScreen(QStringLiteral("frmTabAmb"));
    }

    // The user code is written padded with blanks, in the same form as the inserts of the
    // locked-row test store it.
    const QString arrangement = QStringLiteral("SELECT AMBTELAS FROM PARAMAMB WHERE USUARIO = 'DEMO           '");
    const QString rescale = QStringLiteral(
        "SELECT RESAJUSTADA FROM PARAMAMBMR WHERE USUARIO = 'DEMO           ' AND MODULO = 'MIRTXAT        '");
};

TEST_P(TabAmbTest, AUserWithoutRowsGetsBothWithYesAndChangesApplyToTheNextScreen)
{
    ChildScreen* screen = open();
    ASSERT_TRUE(screen);
    // With no rows for the user, merely opening the screen already leaves "S" in both tables.
    EXPECT_EQ(stored(arrangement), QStringLiteral("S"));
    EXPECT_EQ(stored(rescale), QStringLiteral("S"));
    auto* cascade = screen->findChild<QCheckBox*>(QStringLiteral("chkAmbTelas"));
    auto* resize = screen->findChild<QCheckBox*>(QStringLiteral("chkResAju"));
    EXPECT_TRUE(cascade->isChecked());
    EXPECT_TRUE(resize->isChecked());
    EXPECT_TRUE(screen->findChild<QPushButton*>(QStringLiteral("cmdAlterar"))->isEnabled());

    // Unchecking both boxes and pressing the change button must store "N" in both tables, copy it
    // into the session and uncheck the menu action. The close of the sub-window is waited for
    // rather than assumed to be immediate.
    cascade->setChecked(false);
    resize->setChecked(false);
    QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("cmdAlterar")), Qt::LeftButton);
    EXPECT_TRUE(WaitUntil([&] { return window->mdiArea()->subWindowList().size() == 0; }));
    EXPECT_EQ(stored(arrangement), QStringLiteral("N"));
    EXPECT_EQ(stored(rescale), QStringLiteral("N"));
    EXPECT_EQ(Session().CascadeWindows, QStringLiteral("N"));
    EXPECT_EQ(Session().AdjustedResolution, QStringLiteral("N"));
    EXPECT_FALSE(window->action(QStringLiteral("mnuTabAmb"))->isChecked());

    // The next screen opened reads the stored values and is placed at the top-left corner.
    screen = open();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->findChild<QCheckBox*>(QStringLiteral("chkAmbTelas"))->isChecked());
    // The sub-window list now holds only the new screen, so index 0 is that screen, and with
    // cascading off it is placed at (0, 0).
    EXPECT_EQ(window->mdiArea()->subWindowList().value(0)->pos(), QPoint(0, 0));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(TabAmbTest, ALockedRowWarnsClosesTheScreenAndWritesNothing)
{
    {
        // Rows with "S" exist before the screen opens, so its save is an update of existing rows.
        // This connection ends with the scope.
        auto db = target->connect();
        db->write(QStringLiteral("INSERT INTO PARAMAMB (USUARIO, AMBTELAS) VALUES ('DEMO           ', 'S')"));
        db->write(QStringLiteral("INSERT INTO PARAMAMBMR (USUARIO, MODULO, RESAJUSTADA) VALUES "
                                 "('DEMO           ', 'MIRTXAT        ', 'S')"));
    }
    ChildScreen* screen = open();
    ASSERT_TRUE(screen);
    // The second connection updates the user's row inside a transaction that stays open, so the
    // row is held when the screen tries to write it.
    auto other = target->connect();
    Transaction holding(*other);
    other->execute(QStringLiteral("UPDATE PARAMAMB SET AMBTELAS = 'S' WHERE USUARIO = 'DEMO           '"));

    screen->findChild<QCheckBox*>(QStringLiteral("chkAmbTelas"))->setChecked(false);
    QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("cmdAlterar")), Qt::LeftButton);
    EXPECT_TRUE(WaitUntil([&] { return window->mdiArea()->subWindowList().size() == 0; }));
    // Exactly one warning is shown. The session value that is still "S" shows that the failed save
    // did not reach the session either.
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Impossível gravar dados, Registro está bloqueado por outro usuário"));
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
    EXPECT_EQ(Session().CascadeWindows, QStringLiteral("S"));
    // The other transaction wrote "S" and now commits it, so "S" in both tables means the screen's
    // "N" was written to neither.
    holding.commit();
    EXPECT_EQ(stored(arrangement), QStringLiteral("S"));
    EXPECT_EQ(stored(rescale), QStringLiteral("S"));
    // A lock closes only the child screen, while the main window stays visible.
    EXPECT_TRUE(window->isVisible());
}

TEST_P(TabAmbTest, AMissingTableShowsTheStandardErrorAndClosesTheMainWindow)
{
    {
        auto db = target->connect();
        // Only the rescale table is dropped. Opening then fails, with open() returning null, one
        // message in the standard error form, and the main window hidden.
        db->write(QStringLiteral("DROP TABLE PARAMAMBMR"));
    }
    EXPECT_EQ(open(), nullptr);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("Error #  ")));
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("(Programa : ")));
    EXPECT_TRUE(WaitUntil([&] { return !window->isVisible(); }));
}

// Each test runs under both engines, so the locking and the DDL used above must work on each of
// them.
INSTANTIATE_ON_BOTH_ENGINES(TabAmbTest);

}  // namespace
