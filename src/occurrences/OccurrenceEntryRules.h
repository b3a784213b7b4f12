#pragma once

#include "FollowUpSql.h"
#include "ResponseSql.h"

class Database;

// The writes of the follow-up entries and the responses of an occurrence, each one statement in a
// transaction of its own. No widgets: the screens map their fields to an entry and tell the user what
// these answer. A lock by another workstation, an entry that another workstation added or deleted
// meanwhile and a delete refused by rows that refer to the entry are answers; any other database
// error is thrown, for the screen's error policy.
namespace OccurrenceEntryRules {

enum class Written {
    Saved,
    Locked,   // another workstation holds the row: nothing was written
    Taken,    // an insert found an entry at that date and time already: nothing was written
    Gone,     // a change or a delete found no entry at that date and time any more
    Refused,  // a delete refused because other rows refer to the entry
    OccurrenceGone,  // an insert for an occurrence that another workstation deleted meanwhile
};

Written Insert(Database& db, const FollowUpSql::Entry& entry, const QString& dbKind);
Written Update(Database& db, const FollowUpSql::Entry& entry, const QString& dbKind);
Written DeleteFollowUp(Database& db, const FollowUpSql::Key& key, const QString& dateDigits, const QString& time,
               const QString& dbKind);

Written Insert(Database& db, const ResponseSql::Entry& entry, const QString& dbKind);
Written Update(Database& db, const ResponseSql::Entry& entry, const QString& dbKind);
Written DeleteResponse(Database& db, const ResponseSql::Key& key, const QString& dateDigits, const QString& time,
                       const QString& dbKind);

}  // namespace OccurrenceEntryRules
