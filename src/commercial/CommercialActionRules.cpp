#include "CommercialActionRules.h"

#include "db/Database.h"
#include "db/DbError.h"

namespace CommercialActionRules {

using namespace CommercialActionSql;

namespace {

bool Any(Database& db, const QString& sql)
{
    bool found = false;
    db.readEach(sql, [&](const RowView&) {
        found = true;
        return false;
    });
    return found;
}

}  // namespace

Start CheckStart(Database& db, const Key& key, const QString& start)
{
    if (Any(db, Find(key, start)))
        return Start::Existing;
    if (Any(db, Containing(key, start)))
        return Start::Taken;
    return Start::Free;
}

Period CheckPeriod(Database& db, const Key& key, const QString& start, const QString& end)
{
    if (start > end)
        return Period::StartAfterEnd;
    if (Any(db, FindPeriod(key, start, end)))
        return Period::Accepted;
    return Any(db, Overlapping(key, start, end)) ? Period::Collides : Period::Accepted;
}

Written Insert(Database& db, const Record& record, const QStringList& observationPieces)
{
    try {
        Transaction transaction(db);
        if (Any(db, Find(record.key, record.start)))
            return Written::Exists;
        if (Any(db, Overlapping(record.key, record.start, record.end)))
            return Written::Collides;
        db.execute(CommercialActionSql::Insert(record));
        for (const QString& sql : InsertObservations(record.key, record.start, observationPieces))
            db.execute(sql);
        transaction.commit();
        return Written::Saved;
    } catch (const DbError& e) {
        if (RefusalOf(e) == Refusal::Locked)
            return Written::Locked;
        if (RefusalOf(e) == Refusal::Duplicate)
            return Written::Exists;
        throw;
    }
}

Written Update(Database& db, const Record& record, const QStringList& observationPieces)
{
    try {
        Transaction transaction(db);
        if (!Any(db, FindPeriod(record.key, record.start, record.end)) &&
            Any(db, Overlapping(record.key, record.start, record.end)))
            return Written::Collides;
        if (db.execute(CommercialActionSql::Update(record)) == 0 && !Any(db, Find(record.key, record.start)))
            return Written::Gone;
        db.execute(DeleteObservations(record.key, record.start));
        for (const QString& sql : InsertObservations(record.key, record.start, observationPieces))
            db.execute(sql);
        transaction.commit();
        return Written::Saved;
    } catch (const DbError& e) {
        if (RefusalOf(e) == Refusal::Locked)
            return Written::Locked;
        throw;
    }
}

Deletion Delete(Database& db, const Key& key, const QString& start)
{
    return RunGuarded(
        [&] { db.write(QStringList{DeleteObservations(key, start), CommercialActionSql::Delete(key, start)}); },
        Deletion::Deleted, Deletion::Locked, Deletion::Refused);
}

QString Observation(Database& db, const Key& key, const QString& start)
{
    QString text;
    db.readEach(Observations(key, start), [&](const RowView& row) {
        text += row.view(0).toString();
        return true;
    });
    return text;
}

}  // namespace CommercialActionRules
