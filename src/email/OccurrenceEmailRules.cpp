/*
 * Sends occurrence and response e-mails. Send first builds the summary lines and writes them to a
 * file in the e-mail folder. It then hands the queue row and the optional recording statements to
 * EmailRules::Queue as one transaction. The file must exist first, because its quoted path is the
 * row's first attachment. When the mail is not queued or a database error is thrown, the file is
 * removed. The remaining functions read the status description and the occurrence row.
 */
#include "OccurrenceEmailRules.h"

#include "EmailRules.h"
#include "EmailSql.h"
#include "core/Dates.h"
#include "db/Database.h"

#include <QFile>

namespace OccurrenceEmailRules {

namespace {

// The body's two section titles depend on the kind, and the screen's copy list goes to the queue
// row's bcc field.
EmailQueueSql::Row QueueRow(const Sending& s, const QString& attachment)
{
    const bool occurrenceMail = s.kind == Kind::Occurrence;
    EmailQueueSql::Row row;
    row.from = s.from;
    row.fromName = s.facts.responsibleName;
    row.to = s.to;
    row.bcc = s.copy;
    row.subject = s.subject;
    row.body = occurrenceMail
                   ? SummaryFileRules::Body(s.descriptionLabel, QStringLiteral("Analise da ocorrência, detalhamento, comentários"),
                                            s.firstText, QStringLiteral("Soluções, correções propostas, justificativa"),
                                            s.secondText)
                   : SummaryFileRules::Body(s.descriptionLabel, QStringLiteral("Orçamento"), s.firstText,
                                            QStringLiteral("Observação"), s.secondText);
    row.attachment1 = attachment;
    row.queuedAt = s.now;
    return row;
}

// With no recordSending function, no statements are returned and Queue writes only the queue row.
// A response records an empty status.
QStringList Recording(const Sending& s, const QString& attachment)
{
    if (!s.recordSending)
        return {};
    MailSending sending;
    sending.date = s.now.toString(DateFormat::FieldDate);
    sending.time = s.now.toString(DateFormat::FieldTime);
    sending.status = s.kind == Kind::Occurrence ? s.status : QString();
    sending.subject = s.subject;
    sending.attachment = attachment;
    sending.userId = s.userId;
    return s.recordSending(sending);
}

// Any value other than Locked or EntryTaken maps to Queued.
Result QueueResult(EmailRules::Queued queued)
{
    switch (queued) {
    case EmailRules::Queued::Locked:
        return Result::Locked;
    case EmailRules::Queued::EntryTaken:
        return Result::EntryTaken;
    default:
        return Result::Queued;
    }
}

}  // namespace

Outcome Send(Database& db, const Sending& sending)
{
    const bool occurrenceMail = sending.kind == Kind::Occurrence;
    const QStringList lines = occurrenceMail ? SummaryFileRules::OccurrenceLines(sending.facts)
                                             : SummaryFileRules::ResponseLines(sending.facts, sending.response);
    // The base name starts with 'A' for an occurrence and 'R' for a response, then takes the
    // server moment and the workstation clock.
    const SummaryFileRules::Written file = SummaryFileRules::Write(
        sending.folder, SummaryFileRules::BaseName(occurrenceMail ? u'A' : u'R', sending.now, sending.workstation),
        lines);
    // The outcome starts as FileNotWritten with the file's path and error, so the early return
    // needs nothing more.
    Outcome outcome{Result::FileNotWritten, file.path, file.error};
    if (!file.ok)
        return outcome;
    // The quoted path is used both by the queue row and by the recording statements, so both name
    // the file in the same form.
    const QString attachment = EmailQueueSql::QuotedPath(file.path);
    try {
        outcome.result = QueueResult(
            EmailRules::Queue(db, QueueRow(sending, attachment), sending.dbKind, Recording(sending, attachment)));
    } catch (...) {
        QFile::remove(file.path);
        throw;
    }
    // Locked and EntryTaken also remove the file, so a later attempt writes it anew.
    if (outcome.result != Result::Queued)
        QFile::remove(file.path);
    return outcome;
}

std::optional<QString> FollowUpStatusName(Database& db, const QString& code)
{
    const ResultSet row = db.readFirst(EmailSql::FollowUpStatus(code));
    if (row.isEmpty())
        return std::nullopt;
    return row.value(0, u"Descricao");
}

std::optional<QString> OccurrenceDescription(Database& db, const QString& type, const QString& code,
                                             const QString& number)
{
    const ResultSet row = db.readFirst(EmailSql::Occurrence(type, code, number));
    if (row.isEmpty())
        return std::nullopt;
    return row.value(0, u"Descricao");
}

bool ReadOccurrence(Database& db, SummaryFileRules::Occurrence& o)
{
    const ResultSet row = db.readFirst(EmailSql::Occurrence(o.companyType, o.companyCode, o.number));
    if (row.isEmpty())
        return false;
    o.clientResponsible = row.value(0, u"RespOcor");
    o.description = row.value(0, u"Descricao");
    o.statusCode = row.value(0, u"Status");
    o.typeText = row.value(0, u"TipoOcor");
    const int registered = row.columnIndex(u"CADASTRO");
    const int forecast = row.columnIndex(u"PREVISTA");
    o.registered = GridMoment(row.view(0, registered), row.isNull(0, registered), true);
    o.forecast = GridMoment(row.view(0, forecast), row.isNull(0, forecast), true);
    QString observation;
    // Observation lines are joined in LINHA order with no separator. The callback returns true to
    // keep reading, and no lines leave the observation empty.
    db.readEach(EmailSql::Observations(o.companyType, o.companyCode, o.number), [&](const RowView& line) {
        observation += line.view(0);
        return true;
    });
    o.observation = observation;
    return true;
}

}  // namespace OccurrenceEmailRules
