#include "TimeEntryRules.h"

#include "core/Values.h"
#include "db/Database.h"
#include "db/DbError.h"

namespace TimeEntryRules {

QString OriginAtStart(Database& db, const TimeEntrySql::Entry& entry, const QString& dbKind)
{
    const ResultSet rows = db.read(TimeEntrySql::StartInSuite(entry, dbKind));
    return rows.isEmpty() ? QString() : rows.value(0, u"ORIGEM");
}

QString OccurrenceEntryAtStart(Database& db, const TimeEntrySql::Entry& entry, const QString& dbKind)
{
    const ResultSet rows = db.read(TimeEntrySql::StartInOccurrence(entry, dbKind));
    return rows.isEmpty() ? QString() : rows.value(0, u"INICIO");
}

bool EndOverlaps(Database& db, const TimeEntrySql::Entry& entry, bool changing, const QString& dbKind)
{
    const ResultSet rows = db.read(TimeEntrySql::EndInSuite(entry, dbKind));
    if (!changing)
        return !rows.isEmpty();
    for (qsizetype i = 0; i < rows.rowCount(); ++i)
        if (rows.value(i, u"INICIO") != entry.start)
            return true;
    return false;
}

Written Insert(Database& db, const TimeEntrySql::Entry& entry, const QString& dbKind)
{
    try {
        db.write(TimeEntrySql::Insert(entry, dbKind));
        return Written::Saved;
    } catch (const DbError& e) {
        if (RefusalOf(e) == Refusal::Locked)
            return Written::Locked;
        if (RefusalOf(e) == Refusal::Duplicate)
            return Written::Overlap;
        throw;
    }
}

Written Update(Database& db, const TimeEntrySql::Entry& entry, const QString& dbKind)
{
    const QStringList statements = TimeEntrySql::Update(entry, dbKind);
    try {
        Transaction transaction(db);
        if (db.execute(statements.at(0)) == 0 && db.read(TimeEntrySql::Find(entry, dbKind)).isEmpty())
            return Written::Gone;
        db.execute(statements.at(1));
        transaction.commit();
        return Written::Saved;
    } catch (const DbError& e) {
        if (RefusalOf(e) == Refusal::Locked)
            return Written::Locked;
        throw;
    }
}

Deletion Delete(Database& db, const TimeEntrySql::Entry& entry, const QString& dbKind)
{
    return RunGuarded([&] { db.write(TimeEntrySql::Delete(entry, dbKind)); }, Deletion::Deleted, Deletion::Locked,
                      Deletion::Refused);
}

int ClockMinutes(const QString& hhmm)
{
    return hhmm.left(2).toInt() * 60 + hhmm.mid(2, 2).toInt();
}

Currency DurationHours(const QString& start, const QString& end)
{
    const int hours = end.left(2).toInt() - start.left(2).toInt();
    const int minutes = end.mid(2, 2).toInt() - start.mid(2, 2).toInt();
    // Hours and minutes in the currency's four decimals, the minutes as sixtieths of an hour.
    const qint64 scaled = qint64(hours) * Currency::Scale + (qint64(minutes) * Currency::Scale) / 60;
    return Currency::FromScaled(scaled).rounded(2);
}

QString DurationText(const QString& start, const QString& end)
{
    const int minutes = ClockMinutes(end) - ClockMinutes(start);
    const auto twoDigits = [](int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); };
    return twoDigits(minutes / 60) + QLatin1Char(':') + twoDigits(minutes % 60);
}

void Totals::addRange(const QString& start, const QString& end)
{
    const int minutes = ClockMinutes(end) - ClockMinutes(start);
    hours_ += minutes / 60;
    minutes_ += minutes % 60;
    while (minutes_ > 59) {
        minutes_ -= 60;
        ++hours_;
    }
}

QString Totals::hoursText() const
{
    return QString::number(hours_) + QLatin1Char(':') + QString::number(minutes_).rightJustified(2, QLatin1Char('0'));
}

QString Totals::quantityText() const
{
    return FormatPattern(quantity_, QStringLiteral("###,##0.00")).trimmed();
}

}  // namespace TimeEntryRules
