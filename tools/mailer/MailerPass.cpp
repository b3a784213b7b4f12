#include "MailerPass.h"

#include "AttachmentGate.h"
#include "LogLine.h"
#include "MailAddresses.h"
#include "MailComposer.h"
#include "MailQueueSql.h"
#include "SmtpClient.h"

#include "db/Database.h"
#include "email/EmailRules.h"
#include "db/DbError.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSysInfo>
#include <QUuid>

#include <stdexcept>

namespace MailerPass {

namespace {

using MailQueueSql::Engine;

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

Prepared Prepare(const ResultSet& row, const AttachmentGate& gate)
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
        AttachmentGate::Loaded file = gate.read(path);
        if (!file.refusal.isEmpty())
            return fail(file.refusal);
        m.attachments.push_back({FileNameOf(path), std::move(file.content)});
    }
    return p;
}

// Whether the row was queued more than the given hours before `now` (DATAENVIO as the engines give it).
bool QueuedLongerThan(const ResultSet& row, int hours, const QDateTime& now)
{
    const QString queued = row.value(0, u"DATAENVIO").trimmed().left(19).replace(QLatin1Char('T'), QLatin1Char(' '));
    const QDateTime at = QDateTime::fromString(queued, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return at.isValid() && at.addSecs(qint64(hours) * 3600) < now;
}

// Who holds a claim: this machine and process, and this pass, so that two mailers of one process are told
// apart.
QString ClaimantName()
{
    return QStringLiteral("%1:%2:%3")
        .arg(QSysInfo::machineHostName().left(40), QString::number(QCoreApplication::applicationPid()),
             QUuid::createUuid().toString(QUuid::Id128).left(16));
}

// What a mail came to, written with the claim of the next mail (one commit per mail) or alone at the end.
struct Outcome {
    QStringList statements;  // the mark and the dropping of the claim
    QString line;            // logged once written
    QString unwrittenLine;   // logged, with the error, when it cannot be written
};

// Writes `outcome` and claims the oldest pending row, in one short transaction; an empty result when
// nothing is left.
ResultSet WriteAndClaimNext(Database& db, Engine engine, const Outcome& outcome, const QStringList& skipped, const QString& claimant,
                            int expirySeconds)
{
    Transaction transaction(db);
    for (const QString& statement : outcome.statements)
        db.execute(statement);
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime expiredBefore = now.addSecs(-expirySeconds);
    for (;;) {
        const QString lock = MailQueueSql::LockOldestPending(engine, skipped, expiredBefore);
        if (!lock.isEmpty())
            db.execute(lock);
        const ResultSet row = db.readFirst(MailQueueSql::ClaimOldestPending(engine, skipped, expiredBefore));
        if (row.isEmpty()) {
            transaction.commit();
            return row;
        }
        // On PostgreSQL another mailer may have claimed the row after this one read it (no row written):
        // then look again. The holder is read only when the driver tells no row.
        const QString address = row.value(0, u"LINHA");
        if (db.execute(MailQueueSql::Claim(engine, address, claimant, now, expiredBefore)) == 1 ||
            db.readFirst(MailQueueSql::ClaimHolder(address)).value(0, 0) == claimant) {
            transaction.commit();
            return row;
        }
    }
}

// Writes an outcome alone. A workstation may hold the SQLite write lock for a moment, so a locked write is
// tried again a few times; should it still fail, the claim stays and expires, and the mail is handled
// again then.
void Write(Database& db, const Outcome& outcome)
{
    for (int attempt = 1; !outcome.statements.isEmpty(); ++attempt) {
        try {
            db.write(outcome.statements);
            return;
        } catch (const DbError& e) {
            if (e.number() != DbErrorNumber::RecordLocked || attempt == 5)
                throw;
        }
    }
}

}  // namespace

void EnsureClaimTable(Database& db)
{
    try {
        db.readFirst(MailQueueSql::ProbeClaimTable());
        return;
    } catch (const DbError&) {
    }
    try {
        db.execute(MailQueueSql::CreateClaimTable(db.engine() == Database::Engine::Sqlite ? Engine::Sqlite : Engine::Postgresql));
    } catch (const DbError&) {
        // Another mailer may have created it at the same moment: the probe below tells.
    }
    db.readFirst(MailQueueSql::ProbeClaimTable());
}

Summary Run(Database& db, SmtpClient& smtp, const Options& options, const Log& log)
{
    if (db.engine() != Database::Engine::Sqlite && db.engine() != Database::Engine::Postgresql)
        throw std::runtime_error("the mailer works on SQLite and PostgreSQL databases only");
    const Engine engine = db.engine() == Database::Engine::Sqlite ? Engine::Sqlite : Engine::Postgresql;
    EnsureClaimTable(db);
    const AttachmentGate gate(EmailRules::AttachmentFolders(db) + options.attachmentRoots, options.protectedFiles);
    const QString claimant = ClaimantName();
    const auto put = [&log](const QString& line) { log(LogLine::Printable(line)); };

    Summary summary;
    QStringList skipped = options.skippedRows;  // and the rows the server defers in this pass
    Outcome outcome;                             // of the mail at hand, not yet written
    const auto written = [&] {
        if (!outcome.line.isEmpty())
            put(outcome.line);
        outcome = {};
    };
    const auto writeAlone = [&] {
        try {
            Write(db, outcome);
        } catch (const DbError& e) {
            if (!outcome.unwrittenLine.isEmpty())
                put(outcome.unwrittenLine + e.message());
            throw;
        }
        written();
    };

    while (summary.handled() < options.batchSize) {
        ResultSet row;
        try {
            row = WriteAndClaimNext(db, engine, outcome, skipped, claimant, options.claimExpirySeconds);
            written();
        } catch (const DbError& e) {
            if (e.number() != DbErrorNumber::RecordLocked) {
                if (!outcome.unwrittenLine.isEmpty())
                    put(outcome.unwrittenLine + e.message());
                throw;
            }
            writeAlone();
            put(QStringLiteral("%1 queue locked by another writer; trying again later").arg(Now()));
            summary.stopped = true;
            return summary;
        }
        if (row.isEmpty())
            return summary;

        const QString address = row.value(0, u"LINHA");
        const QString dropClaim = MailQueueSql::DropClaim(address, claimant);
        const MailQueueSql::ClaimedMail claimed = MailQueueSql::Claimed(row);
        const Prepared prepared = Prepare(row, gate);
        const QString line = QStringLiteral("%1 mail queued %2, %3 recipient(s): ")
                                 .arg(Now(), row.value(0, u"DATAENVIO"), QString::number(prepared.mail.envelopeRecipients().size()));
        const auto giveUp = [&](const QString& reason, const QString& logged) {
            outcome = {{MailQueueSql::MarkGivenUp(engine, address, claimed, QDateTime::currentDateTime(), reason), dropClaim}, line + logged + reason, {}};
            ++summary.givenUp;
        };
        if (!prepared.fault.isEmpty()) {
            giveUp(prepared.fault, QStringLiteral("given up: "));
            continue;
        }

        const QDateTime now = QDateTime::currentDateTime();
        const SmtpClient::Result result =
            smtp.send(prepared.mail.fromAddress, prepared.mail.envelopeRecipients(), MailComposer::Compose(prepared.mail, now));
        switch (result.outcome) {
        case SmtpClient::Outcome::Sent:
            outcome = {{MailQueueSql::MarkDelivered(engine, address, claimed, QDateTime::currentDateTime()), dropClaim}, line + QStringLiteral("sent"),
                       line + QStringLiteral("sent, but its delivery could not be recorded (it will go again): ")};
            ++summary.sent;
            break;
        case SmtpClient::Outcome::Refused:
            giveUp(result.detail, QStringLiteral("refused, given up: "));
            break;
        case SmtpClient::Outcome::MailDeferred:
            // A server may keep deferring a mail: past the time set it is given up, with the server's words.
            if (QueuedLongerThan(row, options.deferralHours, now)) {
                giveUp(QStringLiteral("deferred for more than %1 h: %2").arg(QString::number(options.deferralHours), result.detail),
                       QStringLiteral("given up: "));
                break;
            }
            outcome = {{dropClaim}, line + QStringLiteral("deferred: ") + result.detail, {}};
            ++summary.deferred;
            skipped << address;
            summary.deferredRows << address;
            break;
        case SmtpClient::Outcome::ServerDown:
            outcome = {{dropClaim}, line + QStringLiteral("not sent, server unavailable: ") + result.detail, {}};
            summary.stopped = true;
            writeAlone();
            return summary;
        }
    }
    writeAlone();
    return summary;
}

}  // namespace MailerPass
