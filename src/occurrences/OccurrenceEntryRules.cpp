#include "OccurrenceEntryRules.h"

#include "db/Database.h"
#include "db/DbError.h"

namespace OccurrenceEntryRules {

namespace {

using OccurrenceEntrySql::Table;

// Runs the statement in its own transaction. A change or a delete that touched no row looks the entry
// up inside the same transaction, so that "gone" is never said of an entry the driver could not count.
Written Run(Database& db, const QString& sql, const QString& findSql, bool mustExist, const QString& occurrenceSql = {})
{
    try {
        Transaction transaction(db);
        if (db.execute(sql) == 0 && mustExist && db.read(findSql).isEmpty())
            return Written::Gone;
        transaction.commit();
        return Written::Saved;
    } catch (const DbError& e) {
        switch (RefusalOf(e)) {
        case Refusal::Locked:
            return Written::Locked;
        case Refusal::Duplicate:
            if (!mustExist)
                return Written::Taken;
            throw;
        case Refusal::Referenced:
            if (sql.trimmed().startsWith(QLatin1String("DELETE"), Qt::CaseInsensitive))
                return Written::Refused;
            // An insert refused because its occurrence is no more.
            if (!occurrenceSql.isEmpty() && db.read(occurrenceSql).isEmpty())
                return Written::OccurrenceGone;
            throw;
        default:
            throw;
        }
    }
}

}  // namespace

Written Insert(Database& db, const FollowUpSql::Entry& entry, const QString& dbKind)
{
    return Run(db, FollowUpSql::Insert(entry, dbKind), {}, false, OccurrenceEntrySql::Occurrence(entry.key));
}

Written Update(Database& db, const FollowUpSql::Entry& entry, const QString& dbKind)
{
    return Run(db, FollowUpSql::Update(entry, dbKind),
               OccurrenceEntrySql::Find(Table::FollowUps, entry.key, entry.date, entry.time, dbKind), true);
}

Written DeleteFollowUp(Database& db, const FollowUpSql::Key& key, const QString& dateDigits, const QString& time,
               const QString& dbKind)
{
    return Run(db, FollowUpSql::Delete(key, dateDigits, time, dbKind),
               OccurrenceEntrySql::Find(Table::FollowUps, key, dateDigits, time, dbKind), true);
}

Written Insert(Database& db, const ResponseSql::Entry& entry, const QString& dbKind)
{
    return Run(db, ResponseSql::Insert(entry, dbKind), {}, false, OccurrenceEntrySql::Occurrence(entry.key));
}

Written Update(Database& db, const ResponseSql::Entry& entry, const QString& dbKind)
{
    return Run(db, ResponseSql::Update(entry, dbKind),
               OccurrenceEntrySql::Find(Table::Responses, entry.key, entry.date, entry.time, dbKind), true);
}

Written DeleteResponse(Database& db, const ResponseSql::Key& key, const QString& dateDigits, const QString& time,
                       const QString& dbKind)
{
    return Run(db, ResponseSql::Delete(key, dateDigits, time, dbKind),
               OccurrenceEntrySql::Find(Table::Responses, key, dateDigits, time, dbKind), true);
}

}  // namespace OccurrenceEntryRules
