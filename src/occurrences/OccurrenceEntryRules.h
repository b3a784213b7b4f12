#pragma once

#include "FollowUpSql.h"
#include "ResponseSql.h"
#include "db/ResultSet.h"

#include <optional>
#include <variant>

class Database;

// The follow-up entries and the responses of an occurrence: the reads behind their screens' checks and
// walk, and their writes, each one statement in a transaction of its own. No widgets: the screens map
// their fields to an entry and tell the user what these answer. A lock by another workstation, an entry
// that another workstation added or deleted meanwhile and a delete refused by rows that refer to the
// entry are answers; any other database error is thrown, for the screen's error policy.
namespace OccurrenceEntryRules {

using OccurrenceEntrySql::Key;
using OccurrenceEntrySql::Table;

// --- the menu screens' checks of the company and the occurrence ---
bool CompanyHasOccurrences(Database& db, const QString& type, const QString& code);

struct Occurrence {
    QString description;         // blanks on the right dropped
    QString registrationDigits;  // DDMMYYYY
    bool concluded = false;
};
std::optional<Occurrence> FindOccurrence(Database& db, const Key& key);

// --- the entry ---
// The entry at a date (DDMMYYYY) and time (HHMM) of the occurrence, or an empty result.
ResultSet FindEntry(Database& db, Table table, const Key& key, const QString& dateDigits, const QString& time,
                    const QString& dbKind);
// The description of a follow-up status (trimmed), none when the status is not stored.
std::optional<QString> FollowUpStatusDescription(Database& db, const QString& status);

// The walk's step to the neighbouring occurrence with entries: its first entry. Past the last
// occurrence, or before the first, the walk comes round from the other end; `from` is the key the
// last look started from (the key given, or the other end's).
struct Step {
    ResultSet entry;  // empty when no occurrence has entries
    Key from;
};
Step NeighbourOccurrence(Database& db, Table table, OccurrenceEntrySql::Direction direction, const QString& dbKind,
                         const Key& from);

// --- writes ---
enum class Written {
    Saved,
    Locked,   // another workstation holds the row: nothing was written
    Taken,    // an insert found an entry at that date and time already: nothing was written
    Gone,     // a change or a delete found no entry at that date and time any more
    Refused,  // a delete refused because other rows refer to the entry
    OccurrenceGone,  // an insert for an occurrence that another workstation deleted meanwhile
};

// An entry of either family, as its screen writes it.
using Entry = std::variant<FollowUpSql::Entry, ResponseSql::Entry>;

Written Insert(Database& db, const Entry& entry, const QString& dbKind);
Written Update(Database& db, const Entry& entry, const QString& dbKind);
Written Delete(Database& db, Table table, const Key& key, const QString& dateDigits, const QString& time,
               const QString& dbKind);

}  // namespace OccurrenceEntryRules
