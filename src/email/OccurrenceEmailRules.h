#pragma once

#include "parts/OccurrenceMail.h"

#include <QDateTime>
#include <QString>

#include <optional>

class Database;

// The occurrence and response e-mails' sending: the summary file, the queued mail and, when asked, the
// follow-up or response that records it. No widgets; database errors are thrown (DbError) for the
// screen's error policy.
namespace OccurrenceEmailRules {

enum class Kind { Occurrence, Response };

// What the screen holds when the mail is sent.
struct Sending {
    Kind kind = Kind::Occurrence;
    SummaryFileRules::Occurrence facts;  // the responsible user's name included
    SummaryFileRules::Response response;
    QString folder;      // the e-mail folder the summary file goes to
    QDateTime now;       // the server's
    QTime workstation;   // the workstation's clock, for the seconds of the file name
    QString from;
    QString to;
    QString copy;
    QString subject;
    QString descriptionLabel;
    QString firstText;   // the occurrence's analysis, or the response's budget
    QString secondText;  // the occurrence's solutions, or the response's observation
    QString status;      // the follow-up status typed (the occurrence e-mail)
    QString userId;
    QString dbKind;
    // The statements that record the sending; empty records nothing.
    std::function<QStringList(const MailSending&)> recordSending;
};

enum class Result { Queued, FileNotWritten, Locked, EntryTaken };
struct Outcome {
    Result result = Result::Queued;
    QString path;   // the summary file
    QString error;  // why it could not be written
};

// Writes the summary file, then queues the mail and its recording in one transaction. When the mail is
// not queued nothing is recorded and the summary file is removed, so that it can be sent again; that
// holds for a thrown database error too.
Outcome Send(Database& db, const Sending& sending);

// The follow-up status's description; empty when the code is no status.
std::optional<QString> FollowUpStatusName(Database& db, const QString& code);

// The occurrence's description as its row holds it now; empty when there is no row.
std::optional<QString> OccurrenceDescription(Database& db, const QString& type, const QString& code,
                                             const QString& number);

// The occurrence's facts as its row holds them now, but the status name; false when there is no row.
bool ReadOccurrence(Database& db, SummaryFileRules::Occurrence& occurrence);

}  // namespace OccurrenceEmailRules
