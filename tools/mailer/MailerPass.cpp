#include "MailerPass.h"

#include "MailAddresses.h"
#include "MailComposer.h"
#include "MailQueueSql.h"
#include "SmtpClient.h"

#include "db/Database.h"
#include "db/DbError.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <stdexcept>

namespace MailerPass {

namespace {

struct Prepared {
    OutgoingMail mail;
    QString fault;  // why the mail cannot be sent at all; empty when it can
};

QString Now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString FileNameOf(const QString& path)
{
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

Prepared Prepare(const ResultSet& row)
{
    Prepared p;
    OutgoingMail& m = p.mail;
    const auto fail = [&p](const QString& why) {
        p.fault = why;
        return p;
    };
    m.fromAddress = row.value(0, u"DE").trimmed();
    m.fromName = row.value(0, u"DENOME").trimmed();
    m.to = MailAddresses::Split(row.value(0, u"PARA"));
    m.cc = MailAddresses::Split(row.value(0, u"COPIA"));
    m.bcc = MailAddresses::Split(row.value(0, u"COPIAESC"));
    m.subject = row.value(0, u"ASSUNTO").trimmed();
    m.body = row.value(0, u"MENSAGEM");

    if (!MailAddresses::IsValid(m.fromAddress))
        return fail(QStringLiteral("invalid sender address \"%1\"").arg(m.fromAddress));
    for (const QStringList* list : {&m.to, &m.cc, &m.bcc})
        for (const QString& a : *list)
            if (!MailAddresses::IsValid(a))
                return fail(QStringLiteral("invalid recipient address \"%1\"").arg(a));
    if (m.envelopeRecipients().isEmpty())
        return fail(QStringLiteral("no recipient"));

    for (const char* column : {"ANEXO1", "ANEXO2"}) {
        const QString path = MailAddresses::AttachmentPath(row.value(0, QString::fromLatin1(column)));
        if (path.isEmpty())
            continue;
        const QFileInfo info(path);
        if (!info.isFile())
            return fail(QStringLiteral("attachment not found: %1").arg(path));
        if (info.size() > MaxAttachmentBytes)
            return fail(QStringLiteral("attachment larger than %1 MB: %2").arg(QString::number(MaxAttachmentBytes / 1024 / 1024), path));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("attachment cannot be read: %1").arg(path));
        m.attachments.push_back({FileNameOf(path), file.readAll()});
    }
    return p;
}

}  // namespace

Summary Run(Database& db, SmtpClient& smtp, int batchSize, const Log& log)
{
    using MailQueueSql::Engine;
    if (db.engine() != Database::Engine::Sqlite && db.engine() != Database::Engine::Postgresql)
        throw std::runtime_error("the mailer works on SQLite and PostgreSQL databases only");
    const Engine engine = db.engine() == Database::Engine::Sqlite ? Engine::Sqlite : Engine::Postgresql;

    Summary summary;
    QStringList skipped;  // rows the server deferred in this pass
    while (summary.handled() < batchSize) {
        Transaction transaction(db);
        ResultSet row;
        try {
            const QString lock = MailQueueSql::LockOldestPending(engine, skipped);
            if (!lock.isEmpty())
                db.execute(lock);
            row = db.readFirst(MailQueueSql::ClaimOldestPending(engine, skipped));
        } catch (const DbError& e) {
            if (e.number() != DbErrorNumber::RecordLocked)
                throw;
            log(QStringLiteral("%1 queue locked by another writer; trying again later").arg(Now()));
            summary.stopped = true;
            break;
        }
        if (row.isEmpty())
            break;

        const QString address = row.value(0, u"LINHA");
        const Prepared prepared = Prepare(row);
        const QString line = QStringLiteral("%1 mail queued %2, %3 recipient(s): ")
                                 .arg(Now(), row.value(0, u"DATAENVIO"), QString::number(prepared.mail.envelopeRecipients().size()));
        if (!prepared.fault.isEmpty()) {
            db.execute(MailQueueSql::MarkGivenUp(engine, address, QDateTime::currentDateTime(), prepared.fault));
            transaction.commit();
            ++summary.givenUp;
            log(line + QStringLiteral("given up: ") + prepared.fault);
            continue;
        }

        const QDateTime now = QDateTime::currentDateTime();
        const SmtpClient::Result result =
            smtp.send(prepared.mail.fromAddress, prepared.mail.envelopeRecipients(), MailComposer::Compose(prepared.mail, now));
        switch (result.outcome) {
        case SmtpClient::Outcome::Sent:
            try {
                db.execute(MailQueueSql::MarkDelivered(engine, address, QDateTime::currentDateTime()));
                transaction.commit();
            } catch (const DbError& e) {
                log(line + QStringLiteral("sent, but its delivery could not be recorded (it will go again): ") + e.message());
                throw;
            }
            ++summary.sent;
            log(line + QStringLiteral("sent"));
            break;
        case SmtpClient::Outcome::Refused:
            db.execute(MailQueueSql::MarkGivenUp(engine, address, QDateTime::currentDateTime(), result.detail));
            transaction.commit();
            ++summary.givenUp;
            log(line + QStringLiteral("refused, given up: ") + result.detail);
            break;
        case SmtpClient::Outcome::MailDeferred:
            ++summary.deferred;
            skipped << address;
            log(line + QStringLiteral("deferred: ") + result.detail);
            break;
        case SmtpClient::Outcome::ServerDown:
            summary.stopped = true;
            log(line + QStringLiteral("not sent, server unavailable: ") + result.detail);
            return summary;
        }
    }
    return summary;
}

}  // namespace MailerPass
