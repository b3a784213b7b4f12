/*
 * Carries out the entry reads and writes for both follow-ups and responses. Each write is one
 * statement that Run executes in its own transaction; Run turns the database refusals it
 * recognises into Written outcomes and lets all others propagate. Insert, Update and Delete
 * dispatch on the entry's variant type through the file-local overloads, which pick the family's
 * table and statement builder.
 */
#include "OccurrenceEntryRules.h"

#include "core/Dates.h"
#include "core/Values.h"
#include "db/Database.h"
#include "db/DbError.h"

namespace OccurrenceEntryRules {

namespace {

// Runs the statement in its own transaction. A change or a delete that touched no row looks the entry
// up inside the same transaction, so that "gone" is never said of an entry the driver could not count.
Written Run(Database& db, const QString& sql, const QString& findSql, bool mustExist, const QString& occurrenceSql = {})
{
    // Only a zero row count on a change or a delete leads to the lookup; an insert's row count is
    // never examined. Returning Gone leaves before commit() is called.
    try {
        Transaction transaction(db);
        if (db.execute(sql) == 0 && mustExist && db.read(findSql).isEmpty())
            return Written::Gone;
        transaction.commit();
        return Written::Saved;
    } catch (const DbError& e) {
        // The handler runs after the try block's transaction object has gone out of scope, so the
        // occurrence lookup below runs outside that transaction.
        switch (RefusalOf(e)) {
        case Refusal::Locked:
            return Written::Locked;
        case Refusal::Duplicate:
            // A duplicate key is answered as Taken only for an insert; for a change or a delete it
            // is rethrown.
            if (!mustExist)
                return Written::Taken;
            throw;
        case Refusal::Referenced:
            // Only the statement text tells a delete apart here. A reference refusal on an insert
            // becomes OccurrenceGone only when the occurrence lookup now returns nothing;
            // otherwise it is rethrown.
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

// What tells the two families' entries apart.
Table TableOf(const FollowUpSql::Entry&) { return Table::FollowUps; }
// These overloads are chosen by the entry's static type inside the std::visit lambdas, so one
// generic lambda reaches the right table and statement builder.
Table TableOf(const ResponseSql::Entry&) { return Table::Responses; }
QString InsertStatement(const FollowUpSql::Entry& e, const QString& dbKind) { return FollowUpSql::Insert(e, dbKind); }
QString InsertStatement(const ResponseSql::Entry& e, const QString& dbKind) { return ResponseSql::Insert(e, dbKind); }
QString UpdateStatement(const FollowUpSql::Entry& e, const QString& dbKind) { return FollowUpSql::Update(e, dbKind); }
QString UpdateStatement(const ResponseSql::Entry& e, const QString& dbKind) { return ResponseSql::Update(e, dbKind); }

}  // namespace

bool CompanyHasOccurrences(Database& db, const QString& type, const QString& code)
{
    return !db.readFirst(OccurrenceEntrySql::CompanyOccurrences(type, code)).isEmpty();
}

std::optional<Occurrence> FindOccurrence(Database& db, const Key& key)
{
    const ResultSet found = db.read(OccurrenceEntrySql::Occurrence(key));
    if (found.isEmpty())
        return std::nullopt;
    Occurrence occurrence;
    occurrence.description = TrimmedRight(found.view(0, found.columnIndex(u"Descricao"))).toString();
    occurrence.registrationDigits = DateDigits(found.view(0, found.columnIndex(u"Cadastro")));
    // The occurrence counts as concluded whenever CONCLUSAO holds any non-null value.
    occurrence.concluded = !found.isNull(0, u"CONCLUSAO");
    return occurrence;
}

ResultSet FindEntry(Database& db, Table table, const Key& key, const QString& dateDigits, const QString& time,
                    const QString& dbKind)
{
    return db.read(OccurrenceEntrySql::Find(table, key, dateDigits, time, dbKind));
}

std::optional<QString> FollowUpStatusDescription(Database& db, const QString& status)
{
    const std::optional<QString> description = db.read(FollowUpSql::Status(status)).firstValue(u"DESCRICAO");
    if (!description)
        return std::nullopt;
    return description->trimmed();
}

Step NeighbourOccurrence(Database& db, Table table, OccurrenceEntrySql::Direction direction, const QString& dbKind,
                         const Key& from)
{
    // Example: stepping Next past the last occurrence that has entries finds nothing, so the look
    // is repeated from WrapKey(Next) and from records that key. If that look is empty too, entry
    // stays empty while from keeps the wrap key.
    Step step{db.readFirst(OccurrenceEntrySql::Neighbour(table, direction, dbKind, from)), from};
    if (step.entry.isEmpty()) {
        step.from = OccurrenceEntrySql::WrapKey(direction);
        step.entry = db.readFirst(OccurrenceEntrySql::Neighbour(table, direction, dbKind, step.from));
    }
    return step;
}

Written Insert(Database& db, const Entry& entry, const QString& dbKind)
{
    return std::visit(
        [&](const auto& e) {
            // An insert passes no find statement and mustExist false. The occurrence lookup only
            // tells OccurrenceGone apart from other reference refusals.
            return Run(db, InsertStatement(e, dbKind), {}, false, OccurrenceEntrySql::Occurrence(e.key));
        },
        entry);
}

Written Update(Database& db, const Entry& entry, const QString& dbKind)
{
    return std::visit(
        [&](const auto& e) {
            // The entry's own date and time locate the row, both for the change and for the Gone
            // check.
            return Run(db, UpdateStatement(e, dbKind),
                       OccurrenceEntrySql::Find(TableOf(e), e.key, e.date, e.time, dbKind), true);
        },
        entry);
}

Written Delete(Database& db, Table table, const Key& key, const QString& dateDigits, const QString& time,
               const QString& dbKind)
{
    return Run(db, OccurrenceEntrySql::Delete(table, key, dateDigits, time, dbKind),
               OccurrenceEntrySql::Find(table, key, dateDigits, time, dbKind), true);
}

}  // namespace OccurrenceEntryRules
