/*
 * Tests the delivery pass end to end against an SMTP sink, on SQLite and PostgreSQL. The tests
 * check how a queued row becomes a message, which rows get DATAEFE set, and when a failure row in
 * XAEVMLFALHA gives a mail up. They also cover deferral, a stopped server, two concurrent mailers
 * and writes made while a relay is slow. Each test fills the queue through the fixture and runs
 * one or more passes. It then checks the pass Summary, the sink's captured messages, the log lines
 * and the two tables.
 */
#include "DeliveryFixture.h"
#include "support/WaitUntil.h"

#include <QElapsedTimer>
#include <QSet>

#include <thread>

namespace {

// This class adds nothing to the fixture; it only gives these tests their own parameterised suite.
class MailerDeliveryTest : public DeliveryFixture {};

TEST_P(MailerDeliveryTest, AQueuedMailArrivesWithItsRecipientsHeadersAccentedBodyAndBothAttachments)
{
    // All 256 byte values, so the round trip proves that binary content survives the attachment
    // encoding unchanged.
    QByteArray binary;
    for (int i = 0; i < 256; ++i)
        binary += char(i);
    QueuedMail mail;
    mail.from = QStringLiteral("joao@empresa.com.br");
    mail.fromName = QStringLiteral("João Araújo");
    // Spaces, a doubled separator and a trailing one. The envelope and the To header must hold
    // only the two real addresses.
    mail.to = QStringLiteral(" ana@cliente.com.br ; bruno@cliente.com.br;; ");
    mail.cc = QStringLiteral("carla@cliente.com.br");
    mail.bcc = QStringLiteral("oculto@empresa.com.br");
    // The subject is long and accented, so the header must be encoded and then decoded back to
    // exactly this text.
    mail.subject = QStringLiteral("Ocorrência nº 0000000042 — ação corretiva concluída com êxito na operação");
    // The line beginning with a dot exercises SMTP dot-stuffing: the sink must receive it with its
    // single leading dot.
    mail.body = QStringLiteral("Olá,\nA manutenção foi concluída às 14h; coração, pão, ação.\n. linha com ponto\nAtenciosamente");
    mail.attachment1 = file(QStringLiteral("relatório.txt"), QStringLiteral("Descrição: ação\n").toUtf8());
    mail.attachment2 = file(QStringLiteral("dados.bin"), binary);
    queue(mail);

    const MailerPass::Summary summary = pass();
    EXPECT_EQ(summary.sent, 1);
    const auto messages = sink->messages();
    ASSERT_EQ(messages.size(), 1u);
    const QJsonObject& m = messages[0];
    EXPECT_EQ(m.value(QStringLiteral("mail_from")).toString(), QStringLiteral("joao@empresa.com.br"));
    // The envelope holds To, then Cc, then Bcc, in that order, which makes four recipients.
    EXPECT_EQ(SmtpSink::strings(m.value(QStringLiteral("rcpt_tos"))),
              (QStringList{QStringLiteral("ana@cliente.com.br"), QStringLiteral("bruno@cliente.com.br"),
                           QStringLiteral("carla@cliente.com.br"), QStringLiteral("oculto@empresa.com.br")}));
    EXPECT_EQ(SmtpSink::header(m, QStringLiteral("From")), QStringLiteral("João Araújo <joao@empresa.com.br>"));
    EXPECT_EQ(SmtpSink::header(m, QStringLiteral("To")), QStringLiteral("ana@cliente.com.br, bruno@cliente.com.br"));
    EXPECT_EQ(SmtpSink::header(m, QStringLiteral("Cc")), QStringLiteral("carla@cliente.com.br"));
    EXPECT_EQ(SmtpSink::header(m, QStringLiteral("Subject")), mail.subject);
    EXPECT_FALSE(SmtpSink::header(m, QStringLiteral("Date")).isEmpty());
    EXPECT_FALSE(SmtpSink::header(m, QStringLiteral("Message-ID")).isEmpty());
    // The blind copy travels in the envelope only.
    EXPECT_FALSE(m.value(QStringLiteral("raw_headers")).toString().contains(QStringLiteral("oculto"), Qt::CaseInsensitive));
    EXPECT_TRUE(SmtpSink::header(m, QStringLiteral("Bcc")).isEmpty());
    // The body without the column's padding, lines as they were (the dot line kept whole).
    EXPECT_EQ(m.value(QStringLiteral("body")).toString().replace(QStringLiteral("\r\n"), QStringLiteral("\n")), mail.body + QLatin1Char('\n'));

    const QJsonArray attachments = m.value(QStringLiteral("attachments")).toArray();
    ASSERT_EQ(attachments.size(), 2);
    EXPECT_EQ(attachments[0].toObject().value(QStringLiteral("filename")).toString(), QStringLiteral("relatório.txt"));
    EXPECT_EQ(QByteArray::fromBase64(attachments[0].toObject().value(QStringLiteral("content")).toString().toLatin1()),
              QStringLiteral("Descrição: ação\n").toUtf8());
    EXPECT_EQ(attachments[1].toObject().value(QStringLiteral("filename")).toString(), QStringLiteral("dados.bin"));
    EXPECT_EQ(QByteArray::fromBase64(attachments[1].toObject().value(QStringLiteral("content")).toString().toLatin1()), binary);

    // Only this one row gets its delivery moment.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM GRLAEVML WHERE DATAEFE IS NOT NULL")), 1);
    ASSERT_EQ(log.size(), 1);
    // The logged count is of envelope recipients, so the Bcc address is included in the 4.
    EXPECT_TRUE(log[0].contains(QStringLiteral("4 recipient(s): sent"))) << log[0].toStdString();
}

TEST_P(MailerDeliveryTest, OnlyDeliveredRowsGetTheirDeliveryMomentAndFailuresAreRecordedOnce)
{
    // The placeholders in the file name stay literal. The failure reason below must match the name
    // exactly as typed.
    const QString missing = files.filePath(QStringLiteral("sumiu %1 %2.txt"));
    QueuedMail ok, noFile, refused, noRecipient, deferred;
    ok.subject = QStringLiteral("entregue");
    noFile.subject = QStringLiteral("sem anexo");
    noFile.attachment1 = missing;
    // Queue times a minute apart fix the order of the rows. ORDER BY DATAENVIO then yields sem
    // anexo, recusado and sem destino in that order.
    noFile.queuedAt = ok.queuedAt.addSecs(60);
    refused.subject = QStringLiteral("recusado");
    // One refused and one accepted recipient: the whole mail is given up, and the reason names the
    // refused address.
    refused.to = QStringLiteral("recusado@cliente.com.br;outro@cliente.com.br");
    refused.queuedAt = ok.queuedAt.addSecs(120);
    noRecipient.subject = QStringLiteral("sem destino");
    noRecipient.to = QStringLiteral(" ; ");
    noRecipient.queuedAt = ok.queuedAt.addSecs(180);
    // The sink answers this address with a temporary refusal. Queued a minute ago, the mail is
    // deferred and not given up.
    deferred.subject = QStringLiteral("adiado");
    deferred.to = QStringLiteral("adiado@cliente.com.br");
    deferred.queuedAt = QDateTime::currentDateTime().addSecs(-60);  // deferred, but not for long
    for (const QueuedMail* m : {&ok, &noFile, &refused, &noRecipient, &deferred})
        queue(*m);

    // Five mails: one sent; three given up (missing file, refused, no recipient); one deferred.
    // Each gets one log line.
    const MailerPass::Summary first = pass();
    EXPECT_EQ(first.sent, 1);
    EXPECT_EQ(first.givenUp, 3);
    EXPECT_EQ(first.deferred, 1);
    EXPECT_EQ(log.size(), 5);  // one line per mail

    const ResultSet delivered = db->read(QStringLiteral("SELECT ASSUNTO FROM GRLAEVML WHERE DATAEFE IS NOT NULL"));
    ASSERT_EQ(delivered.rowCount(), 1);
    EXPECT_EQ(delivered.value(0, 0).trimmed(), QStringLiteral("entregue"));
    const ResultSet failures = db->read(QStringLiteral("SELECT ASSUNTO, MOTIVO, DATAFALHA FROM XAEVMLFALHA ORDER BY DATAENVIO"));
    ASSERT_EQ(failures.rowCount(), 3);
    EXPECT_EQ(failures.value(0, 0).trimmed(), QStringLiteral("sem anexo"));
    EXPECT_EQ(failures.value(0, 1), QStringLiteral("attachment not found: ") + missing);  // "%1" kept as it was
    EXPECT_EQ(failures.value(1, 0).trimmed(), QStringLiteral("recusado"));
    // The refusal names the refused address and the server's own words.
    EXPECT_TRUE(failures.value(1, 1).contains(QStringLiteral("\"550 5.1.1 mailbox unavailable\" to RCPT TO:<recusado@cliente.com.br>")))
        << failures.value(1, 1).toStdString();
    EXPECT_EQ(failures.value(2, 1), QStringLiteral("no recipient"));
    // The failure row records when the failure happened.
    EXPECT_FALSE(failures.isNull(0, 2));

    // The next pass tries the deferred mail again and leaves the given-up ones alone.
    log.clear();
    // Only the deferred mail is handled again. The given-up rows keep their failure rows, and the
    // sink still holds its single message.
    const MailerPass::Summary second = pass();
    EXPECT_EQ(second.handled(), 1);
    EXPECT_EQ(second.deferred, 1);
    EXPECT_EQ(sink->messages().size(), 1u);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM XAEVMLFALHA")), 3);
    // Four rows still lack DATAEFE: the three given up and the deferred one.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM GRLAEVML WHERE DATAEFE IS NULL")), 4);

    // Deleting the record of a failure puts that mail back in the queue.
    file(QStringLiteral("sumiu %1 %2.txt"), "agora existe");
    // The missing file is created first, so the retried mail now succeeds. Only the attachment
    // failure is deleted, so the refused mail and the mail with no recipient stay given up.
    db->write(QStringLiteral("DELETE FROM XAEVMLFALHA WHERE MOTIVO LIKE 'attachment%'"));
    EXPECT_EQ(pass().sent, 1);
    EXPECT_EQ(sink->messages().size(), 2u);
}

TEST_P(MailerDeliveryTest, ALineBreakInAQueuedValueCannotForgeALogLine)
{
    QueuedMail forged;
    // A raw CRLF in the To value would start a second, fake log line. The test expects it escaped
    // as the literal characters \r\n on one line.
    forged.to = QStringLiteral("a@b.com\r\n2026-12-01 09:00:00 mail queued 2026-12-01 09:00:00, 1 recipient(s): sent");
    queue(forged);
    pass();
    ASSERT_EQ(log.size(), 1);
    EXPECT_FALSE(log[0].contains(QLatin1Char('\n')) || log[0].contains(QLatin1Char('\r')));
    EXPECT_TRUE(log[0].contains(QStringLiteral("a@b.com\\r\\n2026"))) << log[0].toStdString();
}

TEST_P(MailerDeliveryTest, AServerThatIsDownLeavesTheRowsPendingAndALaterPassDeliversThem)
{
    // With the sink stopped, the pass reports stopped and touches neither table, so nothing is
    // marked delivered or given up.
    sink->stop();
    QueuedMail a, b;
    b.queuedAt = a.queuedAt.addSecs(60);
    queue(a);
    queue(b);

    const MailerPass::Summary down = pass();
    EXPECT_TRUE(down.stopped);
    EXPECT_EQ(down.sent + down.givenUp, 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM GRLAEVML WHERE DATAEFE IS NULL")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM XAEVMLFALHA")), 0);

    // Once the server is back, one pass sends both pending mails.
    sink->start();
    EXPECT_EQ(pass().sent, 2);
    EXPECT_EQ(sink->messages().size(), 2u);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM GRLAEVML WHERE DATAEFE IS NULL")), 0);
}

TEST_P(MailerDeliveryTest, TwoMailersOnOneDatabaseSendEachMailOnce)
{
    // Eighty mails spread over only seven queue times, so many share a time and both mailers see
    // the same candidates at once.
    constexpr int Mails = 80;
    for (int i = 0; i < Mails; ++i) {
        QueuedMail m;
        m.subject = QStringLiteral("mail %1").arg(i);
        m.queuedAt = m.queuedAt.addSecs(60 * (i % 7));
        queue(m);
    }
    std::atomic<int> sent{0};
    auto mailer = [&] {
        // Each thread has its own connection and SMTP client, so the database and the sink are the
        // only things they share.
        auto own = target->connect();
        SmtpClient client(settings);
        // A mailer stops after three passes in a row that handled nothing with the server up. A
        // stopped pass resets the idle count, and 500 passes caps the loop.
        for (int idle = 0, passes = 0; idle < 3 && passes < 500; ++passes) {
            // Runs a pass with every log line discarded.
            const MailerPass::Summary s = MailerPass::Run(*own, client, 7, [](const QString&) {});
            sent += s.sent;
            idle = s.handled() == 0 && !s.stopped ? idle + 1 : 0;
        }
    };
    std::thread first(mailer), second(mailer);
    first.join();
    second.join();

    // The summed sends, the sink's count and the distinct subjects must all equal 80: no mail is
    // sent twice or missed.
    EXPECT_EQ(sent.load(), Mails);
    QSet<QString> subjects;
    for (const QJsonObject& m : sink->messages())
        subjects.insert(SmtpSink::header(m, QStringLiteral("Subject")));
    EXPECT_EQ(sink->messages().size(), size_t(Mails));
    EXPECT_EQ(subjects.size(), Mails);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM GRLAEVML WHERE DATAEFE IS NULL")), 0);
}

TEST_P(MailerDeliveryTest, AnotherConnectionWritesWithinASecondWhileASlowRelayTakesTheMail)
{
    QueuedMail slow;
    slow.to = QStringLiteral("lento6@cliente.com.br");  // the relay answers its RCPT after 6 s
    queue(slow);
    MailerPass::Summary summary;
    // The pass runs on another thread, and the test waits until the sink is holding the recipient.
    // This makes the insert below land during the SMTP conversation.
    std::thread mailer([&] { summary = pass(1); });
    EXPECT_TRUE(WaitUntil([&] { return sink->heldRecipients() == 1; }));

    auto workstation = target->connect();
    QueuedMail saved;
    saved.subject = QStringLiteral("gravado durante o envio");
    QElapsedTimer waited;
    waited.start();
    // The insert is timed. Had the mailer kept a write lock across the conversation, the insert
    // would wait for most of the relay's delay.
    EXPECT_NO_THROW(saved.insert(*workstation, target->dbKind()));
    const qint64 waitedMs = waited.elapsed();
    // This is read before join: no message yet means the write was timed while the relay was still
    // holding RCPT.
    const bool relayStillAnswering = sink->messages().empty();
    mailer.join();

    // The measured wait goes into the test report.
    RecordProperty("write_wait_ms", int(waitedMs));
    EXPECT_TRUE(relayStillAnswering);  // the write fell within the SMTP conversation
    EXPECT_LT(waitedMs, 1000);
    EXPECT_EQ(summary.sent, 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM GRLAEVML WHERE DATAEFE IS NULL")), 1);  // the row saved meanwhile
}

// A server may defer a mail for ever: past the hours set after it was queued, the mail is given up with the
// server's words, while a mail queued since is deferred again.
TEST_P(MailerDeliveryTest, AMailDeferredLongerThanTheTimeSetIsGivenUp)
{
    // 25 h ago exceeds the 24 h limit and 23 h ago does not. So the same temporary refusal gives
    // the old mail up and defers the recent one.
    options.deferralHours = 24;
    QueuedMail old, recent;
    old.subject = QStringLiteral("adiado ha dias");
    old.to = QStringLiteral("adiado@cliente.com.br");
    old.queuedAt = QDateTime::currentDateTime().addSecs(-25 * 3600);
    recent.subject = QStringLiteral("adiado agora");
    recent.to = QStringLiteral("adiado@cliente.com.br");
    recent.queuedAt = QDateTime::currentDateTime().addSecs(-23 * 3600);
    queue(old);
    queue(recent);

    const MailerPass::Summary s = pass();
    EXPECT_EQ(s.givenUp, 1);
    EXPECT_EQ(s.deferred, 1);
    const ResultSet failures = db->read(QStringLiteral("SELECT ASSUNTO, MOTIVO FROM XAEVMLFALHA"));
    ASSERT_EQ(failures.rowCount(), 1);
    EXPECT_EQ(failures.value(0, 0).trimmed(), old.subject);
    // The reason is the limit's prefix followed by the server's last answer and the recipient it
    // refused.
    EXPECT_TRUE(failures.value(0, 1).startsWith(QStringLiteral("deferred for more than 24 h: ")) &&
                failures.value(0, 1).contains(QStringLiteral("\"451 4.3.0 try again later\" to RCPT TO:<adiado@cliente.com.br>")))
        << failures.value(0, 1).toStdString();
}

// The row is not locked while its mail is sent: a row deleted meanwhile and its address taken by a new
// mail (SQLite gives the largest rowid again) leaves the new mail pending, not marked as delivered.
TEST_P(MailerDeliveryTest, AMailQueuedInTheAddressOfOneDeletedDuringItsSendingStaysPending)
{
    QueuedMail slow;
    slow.to = QStringLiteral("lento3@cliente.com.br");  // the relay answers its RCPT after 3 s
    queue(slow);
    MailerPass::Summary summary;
    std::thread mailer([&] { summary = pass(1); });
    EXPECT_TRUE(WaitUntil([&] { return sink->heldRecipients() == 1; }));
    auto workstation = target->connect();
    // The row being sent is deleted and a new row is inserted meanwhile. The finished pass must
    // not mark the new row, so one row must still lack DATAEFE.
    workstation->write(QStringLiteral("DELETE FROM GRLAEVML"));
    QueuedMail next;
    next.subject = QStringLiteral("outro e-mail");
    next.insert(*workstation, target->dbKind());
    mailer.join();

    EXPECT_EQ(summary.sent, 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM GRLAEVML WHERE DATAEFE IS NULL")), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, MailerDeliveryTest, ::testing::Values(TestEngine::Sqlite, TestEngine::Postgresql),
                         [](const auto& info) { return EngineName(info.param); });

}  // namespace
