// The mail-delivery companion sending a queue of mails to an SMTP server on this machine (python3 -m
// aiosmtpd with its discarding handler): queues the mails in a throwaway database, runs one pass over
// one SMTP connection and prints the mails per second. Checks that every mail is marked delivered.
//
//   mailer_bench [sqlite|postgresql] [MAILS]      (default sqlite, 10000 mails)
//   postgresql: MIRT_TEST_PG holds the server's connect string without the database name

#include "MailerPass.h"
#include "MailerSettings.h"
#include "SmtpClient.h"

#include "core/SqlDialect.h"
#include "core/SqlQuote.h"
#include "db/Database.h"
#include "db/SqlScript.h"
#include "db/SqliteFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <cstdio>

// Builds a throwaway database of the chosen kind, queues the mails, starts a discarding SMTP
// server, times one MailerPass::Run and then counts what is left; exits 0 when every mail was sent
// and none is pending, 1 when not, 2 when the setup cannot go on.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Any first argument other than exactly "postgresql" selects SQLite.
    const bool postgres = argc > 1 && QByteArray(argv[1]) == "postgresql";
    // atoi gives 0 for text that is not a number, and std::max then keeps the queue at one mail at
    // least.
    const int mails = argc > 2 ? std::max(1, atoi(argv[2])) : 10000;

    QTemporaryDir dir;
    QString connect, adminConnect, pgName;
    if (postgres) {
        const QString server = qEnvironmentVariable("MIRT_TEST_PG");
        if (server.isEmpty()) {
            std::fprintf(stderr, "MIRT_TEST_PG is not set\n");
            return 2;
        }
        // A fresh name for each run, so separate runs never meet in one database.
        pgName = QStringLiteral("mailer_bench_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        // The server string is joined to the database part as it stands, so MIRT_TEST_PG must end
        // with its own ';'.
        adminConnect = server + QStringLiteral("Database=postgres;");
        Database admin;
        admin.open(adminConnect);
        // Created over the maintenance database, as the benchmark's own database does not exist
        // yet.
        admin.execute(QStringLiteral("CREATE DATABASE %1").arg(pgName));
        connect = server + QStringLiteral("Database=%1;").arg(pgName);
    } else {
        const QString file = dir.filePath(QStringLiteral("suite.db"));
        // The file sits in the QTemporaryDir, which removes it when main returns.
        SqliteFile::CreateEmpty(file);
        connect = QStringLiteral("Driver={SQLite3};Database=%1;").arg(file);
    }
    const QString dbKind = postgres ? QStringLiteral("POSTGRESQL") : QStringLiteral("SQLITE");

    int rc = 0;
    {
        Database db;
        db.open(connect);
        if (!postgres)
            db.execute(QStringLiteral("PRAGMA journal_mode=WAL"));
        // The schema script is chosen by kind from MIRT_SCHEMA_DIR, a path fixed when the program
        // is built.
        QFile schema(QStringLiteral(MIRT_SCHEMA_DIR) + (postgres ? QStringLiteral("/postgresql.sql") : QStringLiteral("/sqlite.sql")));
        schema.open(QIODevice::ReadOnly);
        db.write(SqlScript::Split(QString::fromUtf8(schema.readAll())));

        // Mails as the occurrence e-mails queue them: two recipients, a copy, an accented body.
        QStringList rows;
        const QString body = QStringLiteral("Ocorrência registrada.\nDescrição: manutenção do servidor de arquivos.\nAtenciosamente,\nSuporte");
        for (int i = 0; i < mails; ++i) {
            // Fifty mails share each minute: mails 0 to 49 are dated 08:00, 50 to 99 08:01, and
            // mail 120 08:02.
            const QDateTime at = QDateTime(QDate(2026, 12, 1), QTime(8, 0)).addSecs(60 * (i / 50));
            // Every value is padded to its column's width; DATAEFE is left NULL, which marks the
            // mail as pending and is what the count after the pass looks for.
            rows << QStringLiteral("INSERT INTO GRLAEVML (DE, DENOME, PARA, PARANOME, DATAENVIO, COPIAESC, COPIA, ASSUNTO, MENSAGEM, "
                                   "ANEXO1, ANEXO2, DOCUMENTO, NUMERO, DATAEFE) VALUES (%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, "
                                   "%12, %13, NULL)")
                        .arg(Sql::Padded(QStringLiteral("suporte@empresa.com.br"), 50), Sql::Padded(QStringLiteral("Suporte Técnico"), 40),
                             Sql::Padded(QStringLiteral("ana@cliente.com.br;bruno@cliente.com.br"), 250), Sql::Padded(QString(), 40),
                             SqlDateTime(at.toString(QStringLiteral("ddMMyyyyHHmm00")), dbKind), Sql::Padded(QString(), 250),
                             Sql::Padded(QStringLiteral("gerente@empresa.com.br"), 250),
                             Sql::Padded(QStringLiteral("Ocorrência %1").arg(i), 80), Sql::Padded(body, 2000), Sql::Padded(QString(), 150),
                             Sql::Padded(QString(), 150), Sql::Padded(QString(), 10), Sql::Padded(QString(), 10));
        }
        // All the inserts go in one write call.
        db.write(rows);

        // Listening on port 0 lets the system pick a free port; the probe closes it again so the
        // SMTP server can bind it.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const int port = probe.serverPort();
        probe.close();
        QProcess server;
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-m"), QStringLiteral("aiosmtpd"), QStringLiteral("-n"),
                                                          QStringLiteral("-l"), QStringLiteral("127.0.0.1:%1").arg(port),
                                                          QStringLiteral("-c"), QStringLiteral("aiosmtpd.handlers.Sink")});
        // At most 200 tries, each waiting up to 100 ms for a connection and then 50 ms more, so
        // about 30 seconds before giving up.
        bool listening = false;
        for (int i = 0; i < 200 && !listening; ++i) {
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, quint16(port));
            listening = s.waitForConnected(100);
            if (!listening)
                QThread::msleep(50);
        }
        if (!listening) {
            std::fprintf(stderr, "the SMTP server did not start (python3-aiosmtpd installed?)\n");
            return 2;
        }

        MailerSettings settings;
        settings.server = QStringLiteral("127.0.0.1");
        settings.port = port;
        settings.tls = MailerSettings::Tls::None;
        SmtpClient smtp(settings);
        QElapsedTimer timer;
        // The timer covers only the delivery pass, not the queueing or the server's start.
        timer.start();
        // The mail count is passed to Run, and its progress messages are dropped so printing does
        // not enter the timing.
        const MailerPass::Summary s = MailerPass::Run(db, smtp, mails, [](const QString&) {});
        const double seconds = timer.nsecsElapsed() / 1e9;
        // The server is stopped only after the pass has been timed.
        server.kill();
        server.waitForFinished();

        const long long pending = db.read(QStringLiteral("SELECT COUNT(*) FROM GRLAEVML WHERE DATAEFE IS NULL")).value(0, 0).toLongLong();
        std::printf("%s: %d mails sent in %.2f s: %.0f mails/s (%lld still pending, %d given up)\n", postgres ? "PostgreSQL" : "SQLite",
                    s.sent, seconds, s.sent / seconds, pending, s.givenUp);
        // Success needs both the pass's own count and the database: every mail sent and no row
        // still without DATAEFE.
        rc = s.sent == mails && pending == 0 ? 0 : 1;
    }
    if (postgres) {
        Database admin;
        admin.open(adminConnect);
        // WITH (FORCE) lets the drop go ahead even if a session on that database is still open.
        admin.execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(pgName));
    }
    return rc;
}
