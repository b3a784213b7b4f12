#include "OccurrenceRules.h"

#include "db/Database.h"
#include "db/DbError.h"

#include <QRandomGenerator>

#include <chrono>
#include <thread>

namespace OccurrenceRules {

namespace {

QStringList occurrenceStatements(const QString& head, const OccurrenceSql::Key& key, const QStringList& pieces)
{
    return QStringList{head} + OccurrenceSql::InsertObservations(key, pieces);
}

}  // namespace

Insertion Insert(Database& db, OccurrenceSql::Record record, const QStringList& observationPieces,
                 const QString& dbKind)
{
    for (int attempt = 1;; ++attempt) {
        try {
            db.write(occurrenceStatements(OccurrenceSql::Insert(record, dbKind), record.key, observationPieces));
            return {Written::Saved, record.key.number};
        } catch (const DbError& e) {
            if (RefusalOf(e) == Refusal::Locked)
                return {Written::Locked, {}};
            if (RefusalOf(e) != Refusal::Duplicate)
                throw;
            if (attempt == NumberingAttempts)
                return {Written::NumberTaken, {}};
        }
        // Workstations that took the same number retry at the same moment and take the same next one:
        // a short pause of random length, longer each time, sets them apart.
        std::this_thread::sleep_for(std::chrono::milliseconds(QRandomGenerator::global()->bounded(2, 12) * attempt));
        const qint64 last = HighestNumber(db, record.key.type, record.key.code);
        if (last >= LastNumber)
            return {Written::HighestReached, {}};
        record.key.number = QString::number(last + 1).rightJustified(10, QLatin1Char('0'));
    }
}

Written Update(Database& db, const OccurrenceSql::Record& record, bool withApplication,
               const QStringList& observationPieces, const QString& dbKind)
{
    try {
        Transaction transaction(db);
        if (db.execute(OccurrenceSql::Update(record, withApplication, dbKind)) == 0 &&
            db.read(OccurrenceSql::Find(record.key)).isEmpty())
            return Written::Gone;
        for (const QString& sql : occurrenceStatements(OccurrenceSql::DeleteObservations(record.key), record.key,
                                                       observationPieces))
            db.execute(sql);
        transaction.commit();
        return Written::Saved;
    } catch (const DbError& e) {
        if (RefusalOf(e) == Refusal::Locked)
            return Written::Locked;
        throw;
    }
}

Deletion Delete(Database& db, const OccurrenceSql::Key& key)
{
    const ResultSet responses = db.read(OccurrenceSql::ResponseCount(key));
    if (!responses.isEmpty() && responses.value(0, 0).toLongLong() > 0)
        return Deletion::HasResponses;
    return RunGuarded([&] { db.write(OccurrenceSql::DeleteOccurrence(key)); }, Deletion::Deleted, Deletion::Locked,
                      Deletion::Refused);
}

qint64 HighestNumber(Database& db, const QString& type, const QString& code)
{
    const ResultSet highest = db.read(OccurrenceSql::HighestNumber(type, code));
    return highest.isEmpty() ? 0 : highest.value(0, 0).toLongLong();
}

ResultSet Find(Database& db, const OccurrenceSql::Key& key)
{
    return db.read(OccurrenceSql::Find(key));
}

QString Observation(Database& db, const OccurrenceSql::Key& key)
{
    QString observation;
    db.readEach(OccurrenceSql::Observations(key), [&](const RowView& row) {
        observation += row.view(0);
        return true;
    });
    return observation;
}

std::optional<qint64> ResponseHours(Database& db, const QString& application, const QString& occurrenceType)
{
    const ResultSet rows = db.read(OccurrenceSql::ResponseHours(application, occurrenceType));
    if (rows.isEmpty())
        return std::nullopt;
    return qint64(rows.value(0, u"HorasResp").toDouble());
}

Deadline ResponseDeadline(const QDateTime& registration, std::optional<qint64> responseHours)
{
    if (!responseHours)
        return {registration.date().addDays(2), std::nullopt};
    const QDateTime forecast = registration.addSecs(*responseHours * 3600);
    return {forecast.date(), forecast.time()};
}

}  // namespace OccurrenceRules
