/*
 * Gives mailer delivery tests the suite's schema on each engine, a local SMTP sink, and an
 * SmtpClient aimed at it in plain text with a ten-second timeout. Tests queue mails with queue(),
 * write attachment files with file() and run one mailer pass with pass(), whose log lines collect
 * in log.
 */
#pragma once

#include "MailerPass.h"
#include "MailerSettings.h"
#include "QueuedMail.h"
#include "SmtpClient.h"
#include "SmtpSink.h"

#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

// The suite's tables on each engine, an SMTP server on 127.0.0.1 and a mailer client towards it.
class DeliveryFixture : public ::testing::TestWithParam<TestEngine> {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        target = std::make_unique<TestDatabase>(GetParam());
        db = target->connect();
        target->loadSchema(*db);
        sink = std::make_unique<SmtpSink>();
        settings.server = QStringLiteral("127.0.0.1");
        settings.port = sink->port();
        settings.tls = MailerSettings::Tls::None;
        settings.timeoutSeconds = 10;
        smtp = std::make_unique<SmtpClient>(settings);
        // The temporary folder becomes an attachment root, so paths returned by file() lie inside
        // it.
        options.attachmentRoots = {files.path()};
    }

    void queue(const QueuedMail& mail) { mail.insert(*db, target->dbKind()); }
    MailerPass::Summary pass(int batch = 100)
    {
        // A copy is taken so that the batch size given for one pass does not carry over to the
        // next.
        MailerPass::Options o = options;
        o.batchSize = batch;
        return MailerPass::Run(*db, *smtp, o, [this](const QString& l) { log << l; });
    }
    // This returns the first cell as an integer, meant for COUNT queries.
    long long count(const QString& sql) { return db->read(sql).value(0, 0).toLongLong(); }
    QString file(const QString& name, const QByteArray& content)
    {
        QFile f(files.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return f.fileName();
    }

    std::unique_ptr<TestDatabase> target;
    std::unique_ptr<Database> db;
    std::unique_ptr<SmtpSink> sink;
    MailerSettings settings;
    MailerPass::Options options;  // attachments from `files`
    std::unique_ptr<SmtpClient> smtp;
    QStringList log;
    QTemporaryDir files;
};
