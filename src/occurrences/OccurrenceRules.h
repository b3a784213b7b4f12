#pragma once

#include "OccurrenceSql.h"
#include "db/ResultSet.h"

#include <QDateTime>
#include <QStringList>

#include <optional>

class Database;

// The register's rules that reach beyond one statement: numbering, the saves of an occurrence with its
// observation lines, the delete with its refusals and the response deadline. No widgets: the screen
// maps its fields to these and shows what they answer. A lock by another workstation is an answer;
// any other database error is thrown, for the screen's error policy.
namespace OccurrenceRules {

// How many times a number taken meanwhile by another workstation is replaced by the next free one.
inline constexpr int NumberingAttempts = 10;
inline constexpr qint64 LastNumber = 9'999'999'999;

enum class Written { Saved, Locked, NumberTaken, HighestReached, Gone };

struct Insertion {
    Written outcome = Written::Saved;
    QString number;  // the number the occurrence was stored with
};

// Inserts the occurrence and its observation pieces in one transaction. When the number was taken
// meanwhile, the company's highest number plus one is tried, NumberingAttempts times at most
// (NumberTaken after that; HighestReached when the highest is LastNumber).
Insertion Insert(Database& db, OccurrenceSql::Record record, const QStringList& observationPieces,
                 const QString& dbKind);

// Rewrites the occurrence and its observation lines in one transaction; Gone when another workstation
// deleted the occurrence meanwhile (nothing is written then).
Written Update(Database& db, const OccurrenceSql::Record& record, bool withApplication,
               const QStringList& observationPieces, const QString& dbKind);

enum class Deletion { Deleted, HasResponses, Refused, Locked };

// Deletes the occurrence with its observation lines, time entries and follow-ups in one transaction,
// unless it has responses (HasResponses) or rows the database keeps it for (Refused).
Deletion Delete(Database& db, const OccurrenceSql::Key& key);

// The company's highest occurrence number, 0 when it has none.
qint64 HighestNumber(Database& db, const QString& type, const QString& code);
// The stored occurrence, or an empty result.
ResultSet Find(Database& db, const OccurrenceSql::Key& key);
// The observation as its stored lines join it.
QString Observation(Database& db, const OccurrenceSql::Key& key);

// The contract's response hours for the occurrence type, when it sets them.
std::optional<qint64> ResponseHours(Database& db, const QString& application, const QString& occurrenceType);

// The forecast of a new occurrence: the registration plus the response hours in plain clock hours; without
// them, the registration date plus two days, the forecast time left as it was (no time here).
struct Deadline {
    QDate date;
    std::optional<QTime> time;
};
Deadline ResponseDeadline(const QDateTime& registration, std::optional<qint64> responseHours);

}  // namespace OccurrenceRules
