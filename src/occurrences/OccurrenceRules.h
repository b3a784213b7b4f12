#pragma once

#include "OccurrenceSql.h"
#include "db/ResultSet.h"

#include <QDateTime>
#include <QStringList>

#include <optional>

class Database;

// The register's work with the database: the reads behind its field checks, its header, counters and
// walk, numbering, the saves of an occurrence with its observation lines, the delete with its refusals
// and the response deadline. No widgets: the screen maps its fields to these and shows what they answer.
// A lock by another workstation is an answer; any other database error is thrown, for the screen's
// error policy.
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
// meanwhile, the company's highest number plus one is taken instead: on PostgreSQL under the client's
// numbering lock, so that no other workstation takes it first; on the other products by retrying,
// NumberingAttempts times at most (NumberTaken after that). HighestReached when the highest is
// LastNumber.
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
// The number a new occurrence of the company takes: the highest plus one, in ten digits; none when the
// highest is LastNumber.
std::optional<QString> NextNumber(Database& db, const QString& type, const QString& code);
// The stored occurrence, or an empty result.
ResultSet Find(Database& db, const OccurrenceSql::Key& key);
// The observation as its stored lines join it.
QString Observation(Database& db, const OccurrenceSql::Key& key);
// Whether the occurrence has time entries: any, or dated before the registration or after the
// conclusion date (DDMMYYYY) given.
bool HasTimeEntries(Database& db, const OccurrenceSql::Key& key, OccurrenceSql::EntryDate kind,
                    const QString& dateDigits, const QString& dbKind);

// --- the client company ---
// The company's row of the company register, or an empty result.
ResultSet Company(Database& db, const QString& type, const QString& code);

// What the header shows of the client company beyond its own row.
struct LatestDocument {
    QString company;
    QString storedDate;  // as the suite stores it
};
struct CompanyFacts {
    QString representativeName;  // trimmed; empty when the representative is unknown
    std::optional<LatestDocument> lastOrder;
    std::optional<LatestDocument> lastInvoice;
    std::optional<QString> statusDescription;  // trimmed; none when the status is not described
    bool activeCommercialAction = false;       // an action of the client covers the day
};
CompanyFacts FactsOfCompany(Database& db, const QString& type, const QString& code, const QString& representative,
                            const QString& status, const QString& todayYmd);

// The counters beside the company: all its occurrences, the open ones, the open ones past their
// forecast at `now`, and the concluded ones.
struct Counters {
    qint64 total = 0;
    qint64 pending = 0;
    qint64 late = 0;
    qint64 concluded = 0;
};
Counters CountOccurrences(Database& db, const QString& type, const QString& code, const QDateTime& now,
                          const QString& dbKind);

// The walk's step to the neighbouring client company: the first occurrence of the next (or previous)
// company with occurrences. Past the last company, or before the first, the walk comes round from the
// other end: `cameRoundFrom` is then the key it started again from.
struct Step {
    ResultSet occurrence;  // empty when no company has occurrences
    std::optional<OccurrenceSql::Key> cameRoundFrom;
};
Step NeighbourCompany(Database& db, OccurrenceSql::Direction direction, const QString& dbKind, const QString& type,
                      const QString& code);

// --- the field checks: the description of a stored code, none when the code is not stored ---
std::optional<QString> ServingCompanyName(Database& db, const QString& company);
std::optional<QString> TypeDescription(Database& db, const QString& occurrenceType);
std::optional<QString> StatusDescription(Database& db, const QString& status);
// Whether the user is registered and active.
bool IsActiveUser(Database& db, const QString& user);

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
