/*
 * Checks that each of the user's default folders, whose failed write the program keeps to itself,
 * reaches the database after a real file dialog was opened in the folder of the database file, and
 * that the session's next write still lands. SetUp puts the session's SQLite database in WAL mode,
 * gives the screens the Qt file dialog service, takes the database file's path from the connect
 * string and makes an attachment file in a temporary output folder. The test runs one save per
 * folder option, reads the stored folder from the file through ReadByAnotherProgram, then rewrites
 * the row through the session and reads it again from outside.
 */
#include "EntryScreenTestBase.h"
#include "RealFileDialog.h"
#include "db/ConnectOptions.h"
#include "parts/QueryScreen.h"
#include "parts/UserFolders.h"
#include "parts/UserFoldersSql.h"
#include "parts/frmTabExpGrid.h"
#include "widgets/QtFileDialogService.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The writes whose failure the program keeps to itself, the user's default folders, each made as a user
// makes it: after the screen's own reads and the desktop's file dialog opened on the folder that holds
// the shared database. Another program on the workstation then reads the row, and goes; the session's
// next write still reaches the database.
class SilentWritesTest : public EntryScreenTestBase {
protected:
    void SetUp() override
    {
        EntryScreenTestBase::SetUp();
        // When the base skipped the test there is no database or window, so nothing below may run.
        if (IsSkipped())
            return;
        session.execute(QStringLiteral("PRAGMA journal_mode=WAL"));
        // Screens get the real Qt file dialogs rather than scripted ones; the test answers each
        // dialog through AnswerNextFileDialog.
        services.fileDialogs = &realDialogs;
        // The path of the database file, read from the Database option of the connect string; its
        // folder is where the dialogs start, and ReadByAnotherProgram opens this file.
        file = ConnectOptions::Value(target->connectString(), QLatin1String("Database"));
        // Without a valid temporary dir, out.path() and every file path below would be
        // meaningless.
        ASSERT_TRUE(out.isValid());
        attachment = out.filePath(QStringLiteral("anexo.txt"));
        // An empty file, so the attachment dialog has an existing file to choose.
        QFile made(attachment);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    }

    // Reads through another program on the file, not through the session; RTRIM drops the padding
    // of the stored column, and the option codes passed in are UserFoldersSql constants.
    QString folderSeenOutside(const QString& option)
    {
        return ReadByAnotherProgram(file, QStringLiteral("SELECT RTRIM(LOCALANEXO) FROM PARAMIMPINT WHERE OPCAO = '%1'").arg(option));
    }

    // Opens frmConXaTap, runs its query, opens the exporter, picks grade.txt in out through the
    // dialog and includes the file, which must then exist; the folder chosen is what the test
    // expects stored.
    void exportTheQuery()
    {
        auto* query = qobject_cast<QueryScreen*>(window->OpenScreen(QStringLiteral("frmConXaTap")));
        ASSERT_TRUE(query);
        query->findChild<QCheckBox*>(QStringLiteral("chkTipoRec(1)"))->setChecked(true);  // the fixture's are late
        QTest::mouseClick(query->findChild<QPushButton*>(QStringLiteral("cmdConsultar")), Qt::LeftButton);
        QTest::mouseClick(query->findChild<QPushButton*>(QStringLiteral("cmdGeraArq")), Qt::LeftButton);
        // The exporter is looked up among the main window's children, not the query screen's.
        auto* exporter = window->findChild<frmTabExpGrid*>();
        ASSERT_TRUE(exporter);
        bool looked = false;
        // The answer is armed before the double-click that opens the dialog; looked reports
        // whether a dialog asked.
        AnswerNextFileDialog(out.filePath(QStringLiteral("grade.txt")), &looked);
        QTest::mouseDClick(exporter->findChild<QLineEdit*>(QStringLiteral("txtArqLog")), Qt::LeftButton);
        EXPECT_TRUE(looked);
        QTest::mouseClick(exporter->findChild<QPushButton*>(QStringLiteral("cmdIncluir")), Qt::LeftButton);
        EXPECT_TRUE(QFileInfo::exists(out.filePath(QStringLiteral("grade.txt"))));
    }

    // Opens register 1 / 0000000001, opens the entry form through buttonName, fills the fields
    // that form needs, picks the attachment by pressing Return in txtArqLog and includes the entry
    // with no message shown.
    void attachToAnEntry(const QString& buttonName, const QString& formName)
    {
        openRegister(QStringLiteral("1"), QStringLiteral("0000000001"));
        ASSERT_TRUE(openFromRegister(buttonName, formName));
        enter(QStringLiteral("txtDataIni"), QStringLiteral("10122026"));
        enter(QStringLiteral("txtInicio"), QStringLiteral("0930"));
        // frmMovXaAco needs status, contact and subject; frmMovXaRes needs a responsible user and
        // a response date.
        if (formName == QLatin1String("frmMovXaAco")) {
            enter(QStringLiteral("txtStatus"), QStringLiteral("CT"));
            enter(QStringLiteral("txtContato"), QStringLiteral("Maria"));
            enter(QStringLiteral("txtAssunto"), QStringLiteral("Visita"));
        } else {
            enter(QStringLiteral("txtResponsavel"), QStringLiteral("DEMO"));
            enter(QStringLiteral("txtDataResp"), QStringLiteral("10122026"));
        }
        type(QStringLiteral("txtHistorico"), QStringLiteral("Com anexo"));
        bool looked = false;
        AnswerNextFileDialog(attachment, &looked);
        QLineEdit* box = field(QStringLiteral("txtArqLog"));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_TRUE(looked);
        EXPECT_EQ(box->text(), attachment);
        // Earlier messages are dropped so only those of the inclusion are checked.
        messages.shown.clear();
        click(QStringLiteral("cmdIncluir"));
        EXPECT_TRUE(messages.shown.isEmpty()) << lastMessage().toStdString();
    }

    QtFileDialogService realDialogs;
    QString file;
    QTemporaryDir out;
    QString attachment;
};

TEST_P(SilentWritesTest, EveryDefaultFolderReachesTheDatabaseAndSoDoesTheNextWrite)
{
    const QString databaseFolder = QFileInfo(file).absolutePath();
    const struct {
        QString option;
        std::function<void()> save;
    } places[] = {
        {UserFoldersSql::ExportOption, [&] { exportTheQuery(); }},
        {UserFoldersSql::FollowUpAttachmentOption,
         [&] { attachToAnEntry(QStringLiteral("cmdAcompanhamento"), QStringLiteral("frmMovXaAco")); }},
        {UserFoldersSql::ResponseAttachmentOption,
         [&] { attachToAnEntry(QStringLiteral("cmdResposta"), QStringLiteral("frmMovXaRes")); }},
    };
    // Each place first sets its folder to the database's folder, so the dialog starts there; after
    // the save the stored folder must be out.path(), the folder actually chosen.
    for (const auto& place : places) {
        // The dialog opens on the folder of the database.
        ASSERT_TRUE(SaveUserFolder(services, Session().UserId, place.option, databaseFolder));
        place.save();
        EXPECT_EQ(folderSeenOutside(place.option), out.path()) << place.option.toStdString();
        // A plain update through the session; reading 'depois' from outside shows its writes still
        // reach the file after the silent one.
        session.write(QStringLiteral("UPDATE PARAMIMPINT SET LOCALANEXO = 'depois' WHERE OPCAO = '%1'")
                                    .arg(place.option));
        EXPECT_EQ(folderSeenOutside(place.option), QStringLiteral("depois")) << place.option.toStdString();
        // After an entry form, screen is set: it is closed with cmdFim and the loop waits until
        // register_ is enabled again before the next place.
        if (screen) {
            click(QStringLiteral("cmdFim"));
            WaitUntil([&] { return register_->isEnabled(); });
        }
    }
}

// A database file of the workstation's own: SQLite only.
INSTANTIATE_TEST_SUITE_P(Engines, SilentWritesTest, ::testing::Values(TestEngine::Sqlite),
                         [](const auto& info) { return EngineName(info.param); });

}  // namespace
