/*
 * Tests which paths a queued mail may attach, on both SQLite and PostgreSQL. Each refused path
 * gives the mail up with a failure row whose reason names the broken rule and the path as typed.
 * Files in the module's email folder, and links that resolve inside the folders, are sent. The
 * fixture queues the mails and runs a pass over them; reasonFor then reads each recorded reason
 * back by subject.
 */
#include "AttachmentGate.h"
#include "DeliveryFixture.h"

#include "core/SqlQuote.h"

#include <QDir>

#include <sys/stat.h>

namespace {

// ANEXO1 and ANEXO2 are typed by any user of the module: only files of the attachment folders may leave.
class MailerAttachmentTest : public DeliveryFixture {
protected:
    // The lookup compares ASSUNTO with the subject padded to 80 characters, so callers pass at
    // most 80 characters; the cases use path.right(80) for this.
    QString reasonFor(const QString& subject)
    {
        return db->read(QStringLiteral("SELECT MOTIVO FROM XAEVMLFALHA WHERE ASSUNTO = %1").arg(Sql::Padded(subject, 80))).value(0, 0);
    }

    QTemporaryDir elsewhere;  // a folder no setting names
};

TEST_P(MailerAttachmentTest, FilesOutsideTheFoldersConfigurationFilesAndNonRegularFilesAreRefusedByTheirRealPath)
{
    // The settings file sits outside the attachment folders, like segredo.txt. Its link senha.txt
    // still expects the configuration reason, while atalho.txt expects the outside one. So the
    // protected-file check must be decided before the folder check.
    const QString settingsFile = QDir(elsewhere.path()).filePath(QStringLiteral("mirtxat-mailer.conf"));
    QFile(settingsFile).open(QIODevice::WriteOnly);
    // The settings and the connection's database, with a journal SQLite has not made yet.
    options.protectedFiles = {settingsFile, files.filePath(QStringLiteral("base.db")),
                              files.filePath(QStringLiteral("base.db-journal"))};
    // This gives the listed database path a real file inside the folders, so its refusal cannot
    // come from it being missing.
    file(QStringLiteral("base.db"), "SQLite format 3");
    const QString secret = QDir(elsewhere.path()).filePath(QStringLiteral("segredo.txt"));
    QFile(secret).open(QIODevice::WriteOnly);
    // A link inside the folders to a file outside them is judged by its target and refused as
    // outside.
    QFile::link(secret, files.filePath(QStringLiteral("atalho.txt")));
    QFile::link(settingsFile, files.filePath(QStringLiteral("senha.txt")));
    QDir(files.path()).mkdir(QStringLiteral("pasta"));
    // A named pipe: opening it for reading with no writer would block, so it must be refused as
    // not a regular file before it is read.
    ASSERT_EQ(::mkfifo(QFile::encodeName(files.filePath(QStringLiteral("fila"))).constData(), 0600), 0);
    file(QStringLiteral("DEMO.INI"), "[conexao]");
    file(QStringLiteral("mirtxat-keys.json"), "{}");
    // resize makes the file exactly one byte over AttachmentGate::MaxBytes, which tests the bound
    // itself without writing the data.
    QFile(file(QStringLiteral("grande.bin"), "x")).resize(AttachmentGate::MaxBytes + 1);

    // The /../ case starts textually inside the folder but climbs out to segredo.txt, so a prefix
    // check on the typed path would let it pass.
    const struct {
        QString path;
        const char* reason;
    } cases[] = {
        {QStringLiteral("/etc/passwd"), "outside the attachment folders"},
        {secret, "outside the attachment folders"},
        {files.filePath(QStringLiteral("atalho.txt")), "outside the attachment folders"},
        {files.path() + QStringLiteral("/../") + QFileInfo(elsewhere.path()).fileName() + QStringLiteral("/segredo.txt"),
         "outside the attachment folders"},
        {files.filePath(QStringLiteral("senha.txt")), "a configuration, key or database file"},
        {files.filePath(QStringLiteral("DEMO.INI")), "a configuration, key or database file"},
        {files.filePath(QStringLiteral("mirtxat-keys.json")), "a configuration, key or database file"},
        {files.filePath(QStringLiteral("base.db")), "a configuration, key or database file"},
        {files.filePath(QStringLiteral("pasta")), "not a regular file"},
        {files.filePath(QStringLiteral("fila")), "not a regular file"},
        {files.filePath(QStringLiteral("grande.bin")), "larger than 25 MB"},
    };
    // Each path goes only in attachment2, and its subject is the path's last 80 characters so that
    // reasonFor can find the row.
    for (const auto& c : cases) {
        QueuedMail mail;
        mail.subject = c.path.right(80);
        mail.attachment2 = c.path;
        queue(mail);
    }

    // givenUp must equal the number of cases: no path may be sent or merely deferred.
    EXPECT_EQ(pass().givenUp, int(std::size(cases)));
    EXPECT_TRUE(sink->messages().empty());
    // The expected reason ends with the path as typed, not its resolved form.
    for (const auto& c : cases)
        EXPECT_EQ(reasonFor(c.path.right(80)).toStdString(),
                  QStringLiteral("attachment refused, %1: %2").arg(QLatin1String(c.reason), c.path).toStdString());
}

TEST_P(MailerAttachmentTest, FilesOfTheModulesEmailFolderAndLinksWithinTheFoldersAreSent)
{
    QTemporaryDir moduleFolder;
    // A module email folder is registered with an empty LOCALANEXO. The summary written there must
    // be accepted alongside the fixture's own folder.
    db->write(QStringLiteral("INSERT INTO PARAMIMPEMAIL (LOCALEMAIL, LOCALANEXO) VALUES (%1, %2)")
                  .arg(Sql::Padded(moduleFolder.path(), 80), Sql::Padded(QString(), 80)));
    QFile summary(QDir(moduleFolder.path()).filePath(QStringLiteral("resumo.txt")));
    ASSERT_TRUE(summary.open(QIODevice::WriteOnly));
    summary.write("resumo da ocorrência");
    summary.close();
    // atalho.txt links to real.txt in the same folder; the expected attachment name is the link's,
    // not the target's.
    QFile::link(file(QStringLiteral("real.txt"), "anexo"), files.filePath(QStringLiteral("atalho.txt")));
    QueuedMail mail;
    mail.attachment1 = summary.fileName();
    mail.attachment2 = files.filePath(QStringLiteral("atalho.txt"));
    queue(mail);

    // When the pass sends nothing, the joined mailer log is printed to show why.
    EXPECT_EQ(pass().sent, 1) << log.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(sink->messages().size(), 1u);
    const QJsonArray attachments = sink->messages()[0].value(QStringLiteral("attachments")).toArray();
    ASSERT_EQ(attachments.size(), 2);
    EXPECT_EQ(attachments[1].toObject().value(QStringLiteral("filename")).toString(), QStringLiteral("atalho.txt"));
}

// Every test runs once per engine, each instance named by EngineName.
INSTANTIATE_TEST_SUITE_P(Engines, MailerAttachmentTest, ::testing::Values(TestEngine::Sqlite, TestEngine::Postgresql),
                         [](const auto& info) { return EngineName(info.param); });

}  // namespace
