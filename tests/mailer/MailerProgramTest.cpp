/*
 * Runs the built mailer program as a child process against a SQLite suite database and an SMTP
 * sink. It checks what only the whole program shows: --once runs, exit codes and output streams,
 * and the refusal of a settings file others may read. It also checks the claim table that holds
 * back a killed mailer's mail until the claim expires, and STARTTLS certificate trust through
 * SmtpClient directly. SetUp writes SUITE.INI, which each settings file names as its database.
 * settingsFile writes the settings with owner-only permissions unless told otherwise, and run
 * collects the exit code and both outputs.
 */
#include "MailerPass.h"
#include "MailerSettings.h"
#include "QueuedMail.h"
#include "SmtpClient.h"
#include "SmtpSink.h"

#include "core/ConfigFile.h"
#include "support/TestDatabase.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The program itself, as cron or systemd start it, against a SQLite suite database.
class MailerProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallTestKeys();
        target = std::make_unique<TestDatabase>(TestEngine::Sqlite);
        db = target->connect();
        target->loadSchema(*db);
        // An empty result means the connection file was written. The settings files below reach
        // the database only through it.
        ASSERT_TRUE(ConfigFile::Write(dir.filePath(QStringLiteral("SUITE.INI")), target->dbKind(), target->connectString(),
                                      QStringLiteral(","), QString())
                        .isEmpty());
    }

    // The file name never changes, so each call replaces the previous settings. Permissions are
    // applied after the content is written.
    QString settingsFile(const QByteArray& text, QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner)
    {
        QFile f(dir.filePath(QStringLiteral("mirtxat-mailer.conf")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        f.setPermissions(permissions);
        return f.fileName();
    }

    struct Run {
        int exitCode;
        QString out, err;
    };
    // This waits up to 60 s. A hang fails the expectation, and whatever output exists is still
    // returned.
    Run run(const QStringList& arguments)
    {
        QProcess p;
        // The program's path comes from the MIRT_MAILER_PROGRAM macro.
        p.start(QStringLiteral(MIRT_MAILER_PROGRAM), arguments);
        EXPECT_TRUE(p.waitForFinished(60000));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }

    QTemporaryDir dir;
    std::unique_ptr<TestDatabase> target;
    std::unique_ptr<Database> db;
};

TEST_F(MailerProgramTest, OnceDeliversTheQueueThroughTheModulesDatabaseAndLogsOneLinePerMailWithoutThePassword)
{
    SmtpSink sink;
    QueuedMail a, b;
    b.queuedAt = a.queuedAt.addSecs(60);
    a.insert(*db, target->dbKind());
    b.insert(*db, target->dbKind());
    const QString settings = settingsFile(QStringLiteral("database = SUITE.INI\nserver = 127.0.0.1\nport = %1\ntls = none\n"
                                                         "user = envio\npassword = SenhaSecreta42\n")
                                              .arg(sink.port())
                                              .toUtf8());

    // With --once the program handles the queue and returns, so run can wait for its exit.
    const Run r = run({QStringLiteral("--once"), QStringLiteral("--config"), settings});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(sink.messages().size(), 2u);
    EXPECT_EQ(db->read(QStringLiteral("SELECT COUNT(*) FROM GRLAEVML WHERE DATAEFE IS NULL")).value(0, 0), QStringLiteral("0"));
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The password given in the settings must appear in neither output stream.
    ASSERT_EQ(lines.size(), 3) << r.out.toStdString();  // the start, then one line per mail
    EXPECT_TRUE(lines[1].contains(QStringLiteral("1 recipient(s): sent")));
    EXPECT_FALSE((r.out + r.err).contains(QStringLiteral("SenhaSecreta42")));
}

TEST_F(MailerProgramTest, OnceDrainsTheQueuePassAfterPassTryingADeferredMailOnce)
{
    SmtpSink sink;
    for (int i = 0; i < 7; ++i) {
        QueuedMail m;
        m.to = i == 0 ? QStringLiteral("adiado@cliente.com.br") : QStringLiteral("cliente@cliente.com.br");
        // The first mail goes to the deferring address and is queued now; the rest are spaced by
        // minutes. With batch = 2, draining the queue takes several passes.
        m.queuedAt = i == 0 ? QDateTime::currentDateTime() : m.queuedAt.addSecs(60 * i);  // deferred, not for long
        m.insert(*db, target->dbKind());
    }
    const QString settings = settingsFile(QStringLiteral("database = SUITE.INI\nserver = 127.0.0.1\nport = %1\ntls = none\nbatch = 2\n")
                                              .arg(sink.port())
                                              .toUtf8());

    const Run r = run({QStringLiteral("--once"), QStringLiteral("--config"), settings});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Six mails are sent and "deferred" appears once, so within one run the deferred mail is tried
    // only once and stays pending.
    EXPECT_EQ(sink.messages().size(), 6u);
    EXPECT_EQ(r.out.count(QStringLiteral("deferred")), 1) << r.out.toStdString();
    EXPECT_EQ(db->read(QStringLiteral("SELECT COUNT(*) FROM GRLAEVML WHERE DATAEFE IS NULL")).value(0, 0), QStringLiteral("1"));
}

TEST_F(MailerProgramTest, AMailerKilledMidMailLeavesItPendingAndItGoesOnceItsClaimHasExpired)
{
    SmtpSink sink;
    QueuedMail slow;
    slow.to = QStringLiteral("lento3@cliente.com.br");
    slow.insert(*db, target->dbKind());
    const QString settings = settingsFile(QStringLiteral("database = SUITE.INI\nserver = 127.0.0.1\nport = %1\ntls = none\n"
                                                         "claim_expiry = 120\n")
                                              .arg(sink.port())
                                              .toUtf8());
    const QStringList arguments = {QStringLiteral("--once"), QStringLiteral("--config"), settings};
    // sqlite_master is checked first, so the count works before the claim table exists.
    const auto claims = [this] {
        if (db->read(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'MIRTXATMAILCLAIM'")).value(0, 0) != QLatin1String("1"))
            return 0;  // the first mailer creates the table
        return db->read(QStringLiteral("SELECT COUNT(*) FROM MIRTXATMAILCLAIM")).value(0, 0).toInt();
    };

    QProcess killed;
    killed.start(QStringLiteral(MIRT_MAILER_PROGRAM), arguments);
    // The test waits for the claim and then for the held recipient, so the kill lands inside the
    // SMTP conversation.
    ASSERT_TRUE(WaitUntil([&] { return claims() != 0; }, 10000));
    ASSERT_EQ(claims(), 1);
    ASSERT_TRUE(WaitUntil([&] { return sink.heldRecipients() == 1; }, 10000));  // in the SMTP conversation
    // On Unix kill sends SIGKILL, so the program gets no chance to remove its claim.
    killed.kill();
    killed.waitForFinished();
    ASSERT_EQ(claims(), 1);  // left behind

    // Another mailer leaves the claimed mail alone while the claim is live...
    EXPECT_EQ(run(arguments).exitCode, 0);
    EXPECT_TRUE(sink.messages().empty());
    EXPECT_EQ(db->read(QStringLiteral("SELECT COUNT(*) FROM GRLAEVML WHERE DATAEFE IS NULL")).value(0, 0), QStringLiteral("1"));

    // ...and sends it once the claim is older than claim_expiry.
    db->write(QStringLiteral("UPDATE MIRTXATMAILCLAIM SET DATACLAIM = '2026-01-01 00:00:00'"));
    EXPECT_EQ(run(arguments).exitCode, 0);
    EXPECT_EQ(sink.messages().size(), 1u);
    EXPECT_EQ(db->read(QStringLiteral("SELECT COUNT(*) FROM GRLAEVML WHERE DATAEFE IS NULL")).value(0, 0), QStringLiteral("0"));
    // Delivery removes the claim.
    EXPECT_EQ(claims(), 0);
}

TEST_F(MailerProgramTest, HelpAndVersionAnswerOnStandardOutputAndAnUnknownOptionIsAUsageError)
{
    const Run help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("usage: mirtxat-mailer"))) << help.out.toStdString();
    EXPECT_TRUE(help.err.isEmpty());
    const Run version = run({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith(QStringLiteral("mirtxat-mailer "))) << version.out.toStdString();
    const Run unknown = run({QStringLiteral("--nada")});
    // 64 is the sysexits usage-error code. Usage goes to stderr and stdout stays empty.
    EXPECT_EQ(unknown.exitCode, 64);
    EXPECT_TRUE(unknown.err.startsWith(QStringLiteral("usage: mirtxat-mailer")));
    EXPECT_TRUE(unknown.out.isEmpty());
}

TEST_F(MailerProgramTest, ASettingsFileOthersMayReadIsRefusedBeforeAnythingIsSent)
{
    SmtpSink sink;
    QueuedMail().insert(*db, target->dbKind());
    // Group and other read bits are added. The run must exit 2, point to chmod 600 and send
    // nothing.
    const QString settings = settingsFile(QStringLiteral("database = SUITE.INI\nserver = 127.0.0.1\nport = %1\ntls = none\n")
                                              .arg(sink.port())
                                              .toUtf8(),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    const Run r = run({QStringLiteral("--once"), QStringLiteral("--config"), settings});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("chmod 600"))) << r.err.toStdString();
    EXPECT_TRUE(sink.messages().empty());
}

TEST_F(MailerProgramTest, StartTlsIsRequiredAndAnUntrustedCertificateLeavesTheMailsPending)
{
    const QString cert = dir.filePath(QStringLiteral("cert.pem")), key = dir.filePath(QStringLiteral("key.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                                              QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                                              QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                                              QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"), key,
                                              QStringLiteral("-out"), cert});
    ASSERT_TRUE(openssl.waitForFinished(60000) && openssl.exitCode() == 0) << openssl.readAllStandardError().toStdString();
    SmtpSink sink(cert, key);
    QueuedMail().insert(*db, target->dbKind());

    MailerSettings settings;
    settings.server = QStringLiteral("127.0.0.1");
    settings.port = sink.port();
    settings.timeoutSeconds = 10;
    settings.tls = MailerSettings::Tls::StartTls;
    {
        // Without caFile the certificate is untrusted. The pass stops and gives nothing up, so the
        // mail stays pending.
        SmtpClient untrusting(settings);
        const MailerPass::Summary s = MailerPass::Run(*db, untrusting, 10, [](const QString&) {});
        EXPECT_TRUE(s.stopped);
        EXPECT_EQ(s.givenUp, 0);
    }
    // Naming the self-signed certificate as the CA file lets the same pending mail go.
    settings.caFile = cert;
    SmtpClient trusting(settings);
    EXPECT_EQ(MailerPass::Run(*db, trusting, 10, [](const QString&) {}).sent, 1);
    EXPECT_EQ(sink.messages().size(), 1u);
}

}  // namespace
