/*
 * Turns the register's requests into reads and transactions on Database, building every statement
 * through OccurrenceSql and returning enums, plain values or result sets. Insert and Update run
 * inside a Transaction and commit only as their last step. AnswerRefusals and RunGuarded turn a
 * lock or a refused statement into an outcome value. Numbering goes through HighestNumber and
 * NextNumber, which Insert calls both under the PostgreSQL numbering lock and between its retries.
 * The remaining functions are reads whose empty results become zero, false, none or an empty
 * ResultSet.
 */
#include "OccurrenceRules.h"

#include "core/Dates.h"
#include "core/DbKind.h"
#include "core/SqlDialect.h"
#include "db/Database.h"
#include "db/DbError.h"

#include <QRandomGenerator>

#include <chrono>
#include <thread>

namespace OccurrenceRules {

namespace {

// The head statement comes first, so the CADOCOR row is written or updated before its observation
// lines are inserted.
QStringList occurrenceStatements(const QString& head, const OccurrenceSql::Key& key, const QStringList& pieces)
{
    return QStringList{head} + OccurrenceSql::InsertObservations(key, pieces);
}

}  // namespace

// The record is taken by value, so a replaced number changes only this copy: it carries into the
// next attempt and is the number returned, while the caller's record keeps the number it asked
// for.
Insertion Insert(Database& db, OccurrenceSql::Record record, const QStringList& observationPieces,
                 const QString& dbKind)
{
    // The loop has no condition of its own. It ends on Saved, on any outcome other than
    // NumberTaken, on the NumberingAttempts-th NumberTaken, or when no next number is left.
    for (int attempt = 1;; ++attempt) {
        // A lock by another workstation answers Locked. A duplicate key answers NumberTaken, which
        // is the only outcome that leads to a retry.
        const Written written = AnswerRefusals<Written>(
            [&] {
                Transaction transaction(db);
                // Under the client's numbering lock the number found free stays free until the commit.
                const QString lock = OccurrenceSql::NumberingLock(dbKind, record.key.type, record.key.code);
                // The lock is empty on products other than PostgreSQL, so there the number is not
                // checked before inserting; only a duplicate-key refusal replaces it.
                if (!lock.isEmpty()) {
                    db.execute(lock);
                    // A found row means the number is already stored. Because the lambda captures
                    // by reference, the replacement is written into record.key.number, and that is
                    // the number returned on Saved.
                    if (!db.read(OccurrenceSql::Find(record.key)).isEmpty()) {
                        const std::optional<QString> next = NextNumber(db, record.key.type, record.key.code);
                        // Returning before commit leaves the transaction uncommitted.
                        if (!next)
                            return Written::HighestReached;
                        record.key.number = *next;
                    }
                }
                for (const QString& sql : occurrenceStatements(OccurrenceSql::Insert(record, dbKind), record.key,
                                                               observationPieces))
                    db.execute(sql);
                transaction.commit();
                return Written::Saved;
            },
            {.locked = Written::Locked, .duplicate = Written::NumberTaken});
        if (written == Written::Saved)
            return {Written::Saved, record.key.number};
        // For example, with NumberingAttempts at 10, a tenth NumberTaken returns NumberTaken with
        // no number. Locked and HighestReached return on their first occurrence.
        if (written != Written::NumberTaken || attempt == NumberingAttempts)
            return {written, {}};
        // Workstations that took the same number retry at the same moment and take the same next one:
        // a short pause of random length, longer each time, sets them apart.
        std::this_thread::sleep_for(std::chrono::milliseconds(QRandomGenerator::global()->bounded(2, 12) * attempt));
        // The next number is read outside any transaction. Another workstation can still take it,
        // and the duplicate then sends the loop round again.
        const std::optional<QString> next = NextNumber(db, record.key.type, record.key.code);
        if (!next)
            return {Written::HighestReached, {}};
        record.key.number = *next;
    }
}

Written Update(Database& db, const OccurrenceSql::Record& record, bool withApplication,
               const QStringList& observationPieces, const QString& dbKind)
{
    return AnswerRefusals<Written>(
        [&] {
            Transaction transaction(db);
            // Zero changed rows alone is not taken as gone. Only when Find then also comes back
            // empty does Update answer Gone, and it returns without commit.
            if (db.execute(OccurrenceSql::Update(record, withApplication, dbKind)) == 0 &&
                db.read(OccurrenceSql::Find(record.key)).isEmpty())
                return Written::Gone;
            // The stored lines are deleted first and the pieces then inserted afresh, numbered
            // from 01. The observation is therefore replaced whole even when it has fewer lines
            // than before.
            for (const QString& sql : occurrenceStatements(OccurrenceSql::DeleteObservations(record.key), record.key,
                                                           observationPieces))
                db.execute(sql);
            transaction.commit();
            return Written::Saved;
        },
        {.locked = Written::Locked});
}

Deletion Delete(Database& db, const OccurrenceSql::Key& key)
{
    // The count is read outside the delete's statements. Any response counted stops the delete
    // before anything is written.
    const ResultSet responses = db.read(OccurrenceSql::ResponseCount(key));
    if (!responses.isEmpty() && responses.value(0, 0).toLongLong() > 0)
        return Deletion::HasResponses;
    // The four statements of DeleteOccurrence go to db.write together. RunGuarded is given
    // Deleted, Locked and Refused as the outcomes to answer with.
    return RunGuarded([&] { db.write(OccurrenceSql::DeleteOccurrence(key)); }, Deletion::Deleted, Deletion::Locked,
                      Deletion::Refused);
}

qint64 HighestNumber(Database& db, const QString& type, const QString& code)
{
    const ResultSet highest = db.read(OccurrenceSql::HighestNumber(type, code));
    return highest.isEmpty() ? 0 : highest.value(0, 0).toLongLong();
}

std::optional<QString> NextNumber(Database& db, const QString& type, const QString& code)
{
    const qint64 last = HighestNumber(db, type, code);
    // For example, a highest of 41 gives "0000000042". A highest of 9999999999 (LastNumber) leaves
    // no ten-digit number, so the answer is none.
    if (last >= LastNumber)
        return std::nullopt;
    return QString::number(last + 1).rightJustified(10, QLatin1Char('0'));
}

ResultSet Find(Database& db, const OccurrenceSql::Key& key)
{
    return db.read(OccurrenceSql::Find(key));
}

QString Observation(Database& db, const OccurrenceSql::Key& key)
{
    QString observation;
    // The text in column 0 of each line is joined with no separator, in the LINHA order of the
    // query.
    db.readEach(OccurrenceSql::Observations(key), [&](const RowView& row) {
        observation += row.view(0);
        return true;
    });
    return observation;
}

bool HasTimeEntries(Database& db, const OccurrenceSql::Key& key, OccurrenceSql::EntryDate kind,
                    const QString& dateDigits, const QString& dbKind)
{
    const ResultSet rows = db.read(OccurrenceSql::TimeEntries(key, kind, SqlDate(dateDigits, dbKind)));
    // Any non-zero count means yes. An empty result counts as none.
    return !rows.isEmpty() && rows.value(0, 0).toLongLong() != 0;
}

ResultSet Company(Database& db, const QString& type, const QString& code)
{
    return db.read(OccurrenceSql::Company(type, code));
}

CompanyFacts FactsOfCompany(Database& db, const QString& type, const QString& code, const QString& representative,
                            const QString& status, const QString& todayYmd)
{
    CompanyFacts facts;
    const std::optional<QString> name = db.read(OccurrenceSql::RepresentativeName(representative)).firstValue(0);
    facts.representativeName = name ? name->trimmed() : QString();
    // Only the first row is taken. LastOrder and LastInvoice sort by their date descending, so
    // that row holds the most recent date and the company it was found under.
    const auto latest = [&](const QString& sql) -> std::optional<LatestDocument> {
        const ResultSet rows = db.read(sql);
        if (rows.isEmpty())
            return std::nullopt;
        return LatestDocument{rows.value(0, 0), rows.value(0, 1)};
    };
    facts.lastOrder = latest(OccurrenceSql::LastOrder(type, code));
    facts.lastInvoice = latest(OccurrenceSql::LastInvoice(code));
    if (const std::optional<QString> described = db.read(OccurrenceSql::CompanyStatus(status)).firstValue(0))
        facts.statusDescription = described->trimmed();
    const ResultSet actions = db.read(OccurrenceSql::ActiveCommercialActions(type, code, todayYmd));
    facts.activeCommercialAction = !actions.isEmpty() && actions.value(0, 0).toLongLong() > 0;
    return facts;
}

Counters CountOccurrences(Database& db, const QString& type, const QString& code, const QDateTime& now,
                          const QString& dbKind)
{
    // The moment is formatted to the second and turned into the engine's datetime literal. It is
    // then compared with Prevista for the late count.
    const QString nowSql = SqlDateTime(now.toString(DateFormat::FieldMomentSeconds), dbKind);
    // The program's own engine reads all four counts in one row, columns 0 to 3. Every other
    // product runs four separate COUNT statements.
    if (DbKind::isOwnEngine(dbKind)) {
        const ResultSet row = db.read(OccurrenceSql::Counts(type, code, nowSql));
        const auto count = [&](int column) { return row.isEmpty() ? 0 : row.value(0, column).toLongLong(); };
        return {count(0), count(1), count(2), count(3)};
    }
    const auto count = [&](OccurrenceSql::Counter counter) {
        const ResultSet rows = db.read(OccurrenceSql::Count(counter, type, code, nowSql));
        return rows.isEmpty() ? 0 : rows.value(0, 0).toLongLong();
    };
    Counters counters;
    counters.total = count(OccurrenceSql::Counter::Total);
    counters.pending = count(OccurrenceSql::Counter::Pending);
    counters.late = count(OccurrenceSql::Counter::Late);
    counters.concluded = count(OccurrenceSql::Counter::Concluded);
    return counters;
}

Step NeighbourCompany(Database& db, OccurrenceSql::Direction direction, const QString& dbKind, const QString& type,
                      const QString& code)
{
    Step step;
    step.occurrence = db.readFirst(OccurrenceSql::Neighbour(direction, dbKind, type, code));
    // Nothing lies beyond the company, so the walk starts again from a fixed edge key. Next
    // searches after type C, code 00000; Previous searches before type Z, code 99999. That key is
    // reported in cameRoundFrom.
    if (step.occurrence.isEmpty()) {
        const bool next = direction == OccurrenceSql::Direction::Next;
        const OccurrenceSql::Key edge{next ? QStringLiteral("C") : QStringLiteral("Z"),
                                      next ? QStringLiteral("00000") : QStringLiteral("99999"), QString()};
        step.cameRoundFrom = edge;
        step.occurrence = db.readFirst(OccurrenceSql::Neighbour(direction, dbKind, edge.type, edge.code));
    }
    return step;
}

std::optional<QString> ServingCompanyName(Database& db, const QString& company)
{
    // The value is taken by column name, so the column's position in the query does not matter.
    return db.read(OccurrenceSql::ServingCompany(company)).firstValue(u"NomeAbrev");
}

std::optional<QString> TypeDescription(Database& db, const QString& occurrenceType)
{
    return db.read(OccurrenceSql::OccurrenceType(occurrenceType)).firstValue(u"Descricao");
}

std::optional<QString> StatusDescription(Database& db, const QString& status)
{
    return db.read(OccurrenceSql::Status(status)).firstValue(u"Descricao");
}

bool IsActiveUser(Database& db, const QString& user)
{
    return !db.read(OccurrenceSql::ActiveUser(user)).isEmpty();
}

std::optional<qint64> ResponseHours(Database& db, const QString& application, const QString& occurrenceType)
{
    const ResultSet rows = db.read(OccurrenceSql::ResponseHours(application, occurrenceType));
    if (rows.isEmpty())
        return std::nullopt;
    // HorasResp is read as a double and truncated: 2.5 hours becomes 2.
    return qint64(rows.value(0, u"HorasResp").toDouble());
}

Deadline ResponseDeadline(const QDateTime& registration, std::optional<qint64> responseHours)
{
    // Without response hours only the date moves: a registration on the 10th gives a forecast
    // dated the 12th, and the time is none.
    if (!responseHours)
        return {registration.date().addDays(2), std::nullopt};
    // Hours are added as seconds, so they cross midnight freely. For example, 10:00 on day 1 plus
    // 30 hours gives 16:00 on day 2.
    const QDateTime forecast = registration.addSecs(*responseHours * 3600);
    return {forecast.date(), forecast.time()};
}

}  // namespace OccurrenceRules
