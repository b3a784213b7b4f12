/*
 * Exercises the e-mail attachment parameters screen frmTabImpEmail: it is opened through its menu
 * action, its two folder fields are filled with real key events, and the test checks the messages
 * shown, the enabled action buttons and the PARAMIMPEMAIL rows read back by `stored`. SetUp
 * creates two real folders in a temporary directory. `open` has to run before any helper that
 * looks up controls, because they all search `screen`. Validation and focus moves happen on Enter,
 * so the tests wait for focus with WaitUntil instead of assuming it.
 */
#include "ScreenTestBase.h"
#include "support/Typing.h"
#include "support/WaitUntil.h"
#include "mainwindow/MenuTree.h"
#include "widgets/ChildScreen.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

class AttachmentFoldersTest : public MainWindowTestBase {
protected:
    void SetUp() override
    {
        MainWindowTestBase::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(dir.isValid());
        // A folder name with a backslash and an accent must reach the column unchanged.
        mail = dir.filePath(QStringLiteral("saída\\mail"));
        attachments = dir.filePath(QStringLiteral("anexos"));
        ASSERT_TRUE(QDir().mkpath(mail));
        ASSERT_TRUE(QDir().mkpath(attachments));
    }

    // Triggers the menu action and then fetches the screen; the window is activated and the first
    // field focused, because the key events sent later go to the focused widget. Returns false if
    // no screen opens or the focus never arrives.
    bool open()
    {
        window->action(MenuItemOfForm(QStringLiteral("frmTabImpEmail"))->name)->trigger();
        screen = window->openScreen(QStringLiteral("frmTabImpEmail"));
        if (!screen)
            return false;
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        first()->setFocus();
        return WaitUntil([&] { return first()->hasFocus(); });
    }

    // A missing control records a failure naming it and returns null.
    template <class T> T* find(const QString& name) const
    {
        T* control = screen->findChild<T*>(name);
        EXPECT_TRUE(control) << name.toStdString();
        return control;
    }
    QLineEdit* first() const { return find<QLineEdit>(QStringLiteral("txtLocalEmails")); }
    QLineEdit* second() const { return find<QLineEdit>(QStringLiteral("txtLocalAnexos")); }
    QPushButton* button(const char* n) const { return find<QPushButton>(QString::fromUtf8(n)); }
    // Lists the enabled buttons among Incluir, Excluir and Alterar, with the "cmd" prefix dropped
    // and always in that order, e.g. "Excluir Alterar".
    QString actionButtons() const
    {
        QStringList on;
        for (const char* n : {"cmdIncluir", "cmdExcluir", "cmdAlterar"})
            if (button(n)->isEnabled())
                on << QString::fromUtf8(n).mid(3);
        return on.join(QLatin1Char(' '));
    }
    // Clears the field with select-all and Delete, types the text, and presses Return, which makes
    // the screen validate the field and move the focus.
    void typeIn(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        TypeText(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    bool focusOn(QWidget* control) { return WaitUntil([&] { return QApplication::focusWidget() == control; }); }
    QStringList stored()
    {
        auto db = target->connect();
        const ResultSet r = db->read(QStringLiteral("SELECT LOCALEMAIL, LOCALANEXO FROM PARAMIMPEMAIL"));
        QStringList out;
        // One "LOCALEMAIL|LOCALANEXO" string per table row; an empty list means the table is
        // empty.
        for (qsizetype i = 0; i < r.rowCount(); ++i)
            out << r.value(i, 0) + QLatin1Char('|') + r.value(i, 1);
        return out;
    }

    // QTemporaryDir removes the folder and everything in it when the fixture is destroyed.
    QTemporaryDir dir;
    QString mail, attachments;
    ChildScreen* screen = nullptr;
};

TEST_P(AttachmentFoldersTest, FoldersAreCheckedStoredReadBackChangedAndDeleted)
{
    ASSERT_TRUE(open());
    EXPECT_TRUE(screen->windowTitle().startsWith(QStringLiteral("Parâmetros para anexos de Emails - DEMO () - ")));
    EXPECT_EQ(first()->text(), QString());
    EXPECT_EQ(actionButtons(), QStringLiteral("Incluir"));

    // Folders that do not exist here, relative paths and blanks are refused where they stand.
    for (const QString& bad : {dir.filePath(QStringLiteral("nenhuma")), QStringLiteral("anexos"), QStringLiteral("  ")}) {
        typeIn(first(), bad);
        ASSERT_EQ(messages.shown.size(), 1) << bad.toStdString();
        EXPECT_EQ(messages.shown[0].text, QStringLiteral("Diretório inválido"));
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::None);
        messages.shown.clear();
        EXPECT_TRUE(focusOn(first()));
    }

    typeIn(first(), mail);
    ASSERT_TRUE(focusOn(second()));
    typeIn(second(), attachments);
    ASSERT_TRUE(focusOn(button("cmdIncluir")));
    QTest::keyClick(button("cmdIncluir"), Qt::Key_Return);
    // Both folders are stored padded to 80 characters with trailing blanks.
    EXPECT_EQ(stored(), QStringList{mail.leftJustified(80) + QLatin1Char('|') + attachments.leftJustified(80)});
    // Read back as stored, trailing blanks included; now only Alterar and Excluir.
    EXPECT_EQ(first()->text(), mail.leftJustified(80));
    EXPECT_EQ(actionButtons(), QStringLiteral("Excluir Alterar"));
    EXPECT_TRUE(focusOn(first()));

    // Alterar rewrites the one row, and refuses a folder that is gone.
    typeIn(second(), mail);
    button("cmdAlterar")->click();
    EXPECT_EQ(stored(), QStringList{mail.leftJustified(80) + QLatin1Char('|') + mail.leftJustified(80)});
    // Once the attachments folder is gone, Alterar must refuse it and leave the stored row as it
    // was.
    ASSERT_TRUE(QDir(attachments).removeRecursively());
    typeIn(second(), attachments);
    messages.shown.clear();
    button("cmdAlterar")->click();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Diretório inválido"));
    messages.shown.clear();
    EXPECT_EQ(stored(), QStringList{mail.leftJustified(80) + QLatin1Char('|') + mail.leftJustified(80)});

    // Limpar brings the stored folders back; Excluir empties the table and offers Incluir again.
    button("cmdLimpar")->click();
    EXPECT_EQ(second()->text(), mail.leftJustified(80));
    button("cmdExcluir")->click();
    EXPECT_EQ(stored(), QStringList{});
    EXPECT_EQ(first()->text(), QString());
    EXPECT_EQ(actionButtons(), QStringLiteral("Incluir"));
    // The temporary directory itself is an existing absolute folder, so it is accepted.
    typeIn(first(), dir.path());
    typeIn(second(), mail);
    button("cmdIncluir")->click();
    EXPECT_EQ(stored(), QStringList{dir.path().leftJustified(80) + QLatin1Char('|') + mail.leftJustified(80)});
    EXPECT_TRUE(messages.shown.isEmpty());
}

// A folder is stored as it is named, apostrophe and all: blanked, it would name another folder.
TEST_P(AttachmentFoldersTest, FoldersKeepTheirApostrophesAndLongPathsAreCut)
{
    const QString quoted = dir.filePath(QStringLiteral("d'Ávila"));
    ASSERT_TRUE(QDir().mkpath(quoted));
    ASSERT_TRUE(open());
    typeIn(first(), quoted);
    ASSERT_TRUE(focusOn(second()));
    // The apostrophe survives validation; the field text is unchanged after Enter.
    EXPECT_EQ(first()->text(), quoted);
    EXPECT_TRUE(messages.shown.isEmpty());
    typeIn(second(), attachments);
    ASSERT_TRUE(focusOn(button("cmdIncluir")));
    QTest::keyClick(button("cmdIncluir"), Qt::Key_Return);
    EXPECT_EQ(stored(), QStringList{quoted.leftJustified(80) + QLatin1Char('|') + attachments.leftJustified(80)});
    // Beyond 80 characters nothing is typed in.
    const QString deep = dir.filePath(QString(90, QLatin1Char('p')));
    second()->setFocus();
    second()->selectAll();
    TypeText(second(), deep);
    EXPECT_EQ(second()->text(), deep.left(80));
}

INSTANTIATE_ON_BOTH_ENGINES(AttachmentFoldersTest);

}  // namespace
