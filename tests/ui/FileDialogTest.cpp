#include "RealFileDialog.h"
#include "ScreenTestBase.h"
#include "db/ConnectOptions.h"
#include "widgets/QtFileDialogService.h"

#include <QFileInfo>

namespace {

// SQLite keeps its hold on a shared database file with locks that the operating system drops as soon
// as the process closes any other handle on that file. A file dialog that opened the database files
// to find their types would leave the session's connection without its hold: the next connection to
// close would take the write-ahead log away, and the session's writes after it would never reach the
// database. The program's dialogs look at names only.
class FileDialogTest : public ScreenTestBase {
protected:
    void SetUp() override
    {
        ScreenTestBase::SetUp();
        if (IsSkipped())
            return;
        target->connect()->execute(QStringLiteral("PRAGMA journal_mode=WAL"));
        openSessionDatabase();
        session.write(QStringLiteral("CREATE TABLE T (V VARCHAR(10))"));
        file = ConnectOptions::Value(target->connectString(), QLatin1String("Database"));
        folder = QFileInfo(file).absolutePath();
    }

    // Shows the dialog on the database's folder until every entry has been looked at, then cancels it.
    void browseDatabaseFolder(const std::function<QString(QtFileDialogService&)>& open)
    {
        bool looked = false;
        AnswerNextFileDialog(QString(), &looked);
        QtFileDialogService dialogs;
        EXPECT_EQ(open(dialogs), QString());
        EXPECT_TRUE(looked);
    }

    QString stored() { return ReadByAnotherProgram(file, QStringLiteral("SELECT V FROM T")); }

    QString file;
    QString folder;
};

TEST_P(FileDialogTest, WritesAfterTheDialogsReachTheDatabase)
{
    const std::function<QString(QtFileDialogService&)> dialogs[] = {
        [&](QtFileDialogService& d) { return d.saveFileName(QString(), folder, QStringLiteral("*.*")); },
        [&](QtFileDialogService& d) { return d.openFileName(QString(), folder, QStringLiteral("*.*")); },
        [&](QtFileDialogService& d) { return d.existingFolder(QString(), folder); },
    };
    int n = 0;
    for (const auto& open : dialogs) {
        const QString value = QString::number(++n);
        session.write(QStringLiteral("DELETE FROM T"));
        browseDatabaseFolder(open);
        EXPECT_EQ(stored(), QString()) << n;
        session.write(QStringLiteral("INSERT INTO T (V) VALUES ('%1')").arg(value));
        EXPECT_EQ(stored(), value) << n;
        session.write(QStringLiteral("UPDATE T SET V = 'x%1'").arg(value));
        EXPECT_EQ(stored(), QStringLiteral("x") + value) << n;
    }
}

// A database file of the workstation's own: SQLite only.
INSTANTIATE_TEST_SUITE_P(Engines, FileDialogTest, ::testing::Values(TestEngine::Sqlite),
                         [](const auto& info) { return EngineName(info.param); });

}  // namespace
