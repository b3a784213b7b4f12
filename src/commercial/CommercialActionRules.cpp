/*
 * Carries out the commercial-action rules against the database, with all SQL text coming from
 * CommercialActionSql. Lookups read one row and turn a missing row into an empty optional, and the
 * start and period checks are existence probes through Any. Insert and Update repeat the period
 * probes inside their own transaction before writing, so a row stored between the screen's check
 * and the save is still caught, and each writes the action and its observation lines before a
 * single commit. Lock and duplicate refusals become the given answers through AnswerRefusals and
 * RunGuarded.
 */
#include "CommercialActionRules.h"

#include "db/Database.h"
#include "db/DbError.h"

namespace CommercialActionRules {

using namespace CommercialActionSql;

namespace {

bool Any(Database& db, const QString& sql)
{
    bool found = false;
    // The callback answers false at the first row, which ends the read, so a probe takes at most
    // one row.
    db.readEach(sql, [&](const RowView&) {
        found = true;
        return false;
    });
    return found;
}

void InsertObservationLines(Database& db, const Record& record, const QStringList& pieces)
{
    for (const QString& sql : InsertObservations(record.key, record.start, pieces))
        db.execute(sql);
}

}  // namespace

std::optional<Party> FindParty(Database& db, const QString& type, const QString& code)
{
    const ResultSet company = db.read(Company(type, code));
    if (company.isEmpty())
        return std::nullopt;
    // A status with no row leaves inactive empty, so that party counts as active.
    const std::optional<QString> inactive = db.read(StatusInactive(company.value(0, u"AEMPR_STATUS"))).firstValue(0);
    // Inactive only when the flag, spaces trimmed, is exactly "S".
    return Party{company.value(0, u"AEMPR_RAZAO_SOCIAL"), inactive && inactive->trimmed() == QLatin1String("S")};
}

std::optional<QString> ServingCompanyName(Database& db, const QString& company)
{
    return db.read(ServingCompany(company)).firstValue(u"Nome");
}

std::optional<QString> ActionTypeDescription(Database& db, const QString& action)
{
    return db.read(ActionType(action)).firstValue(u"DESC_ACAO_COMER");
}

std::optional<QString> FamilyDescription(Database& db, const QString& family)
{
    return db.read(Family(family)).firstValue(u"AFAVE_DESCRICAO");
}

Start CheckStart(Database& db, const Key& key, const QString& start)
{
    // An action beginning on start also contains that day, so Existing has to be tested before
    // Containing or it would be reported as Taken.
    if (Any(db, Find(key, start)))
        return Start::Existing;
    if (Any(db, Containing(key, start)))
        return Start::Taken;
    return Start::Free;
}

Period CheckPeriod(Database& db, const Key& key, const QString& start, const QString& end)
{
    // Dates are fixed-width year-month-day digits, so comparing them as text gives date order.
    if (start > end)
        return Period::StartAfterEnd;
    // A period already stored is accepted as it is, even if other rows of the key overlap it.
    if (Any(db, FindPeriod(key, start, end)))
        return Period::Accepted;
    return Any(db, Overlapping(key, start, end)) ? Period::Collides : Period::Accepted;
}

Written Insert(Database& db, const Record& record, const QStringList& observationPieces)
{
    return AnswerRefusals<Written>(
        [&] {
            Transaction transaction(db);
            // Checked again inside the transaction: another workstation may have stored the action
            // since CheckStart.
            if (Any(db, Find(record.key, record.start)))
                return Written::Exists;
            if (Any(db, Overlapping(record.key, record.start, record.end)))
                return Written::Collides;
            db.execute(CommercialActionSql::Insert(record));
            InsertObservationLines(db, record, observationPieces);
            transaction.commit();
            return Written::Saved;
        },
        {.locked = Written::Locked, .duplicate = Written::Exists});
}

Written Update(Database& db, const Record& record, const QStringList& observationPieces)
{
    return AnswerRefusals<Written>(
        [&] {
            Transaction transaction(db);
            // The same rule as CheckPeriod: an unchanged stored period passes, any other must not
            // overlap another action of the key.
            if (!Any(db, FindPeriod(record.key, record.start, record.end)) &&
                Any(db, Overlapping(record.key, record.start, record.end)))
                return Written::Collides;
            // A zero update count alone is not taken as Gone; the row must also be missing from
            // Find.
            if (db.execute(CommercialActionSql::Update(record)) == 0 && !Any(db, Find(record.key, record.start)))
                return Written::Gone;
            // Every old observation line is deleted and the pieces inserted afresh, so fewer
            // pieces leave no stale lines behind.
            db.execute(DeleteObservations(record.key, record.start));
            InsertObservationLines(db, record, observationPieces);
            transaction.commit();
            return Written::Saved;
        },
        {.locked = Written::Locked});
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
        // The lines are joined with no separator, in the order the statement sorts them.
        text += row.view(0).toString();
        return true;
    });
    return text;
}

ResultSet FindAction(Database& db, const Key& key, const QString& start)
{
    return db.readFirst(Find(key, start));
}

ResultSet NeighbourClient(Database& db, Direction direction, const QString& dbKind, const QString& client)
{
    // The walk only ever moves between clients of type "C".
    const QString clientType = QStringLiteral("C");
    const ResultSet found = db.readFirst(Neighbour(direction, dbKind, clientType, client));
    if (!found.isEmpty())
        return found;
    // Nothing past the given client: the search starts again from the far end, "99999" going back
    // and "00000" going forward.
    const QString edge = direction == Direction::Previous ? QStringLiteral("99999") : QStringLiteral("00000");
    return db.readFirst(Neighbour(direction, dbKind, clientType, edge));
}

}  // namespace CommercialActionRules
