/*
 * Runs the time-entry statements of TimeEntrySql and turns their rows into small structs, flags
 * and answers for the screen. The lookups read only the first row, and some chain a second read.
 * The overlap checks combine a statement's rows with the typed start. The writes run the
 * two-statement lists that keep HORASRECOCOR and APONTAMENTO in step. The duration helpers and
 * Totals do the clock arithmetic on "HHMM" strings.
 */
#include "TimeEntryRules.h"

#include "core/Characters.h"
#include "core/Dates.h"
#include "core/SqlQuote.h"
#include "core/Values.h"
#include "db/Database.h"
#include "db/DbError.h"

namespace TimeEntryRules {

std::optional<Application> FindApplication(Database& db, const QString& application)
{
    const ResultSet rows = db.read(TimeEntrySql::Application(application));
    if (rows.isEmpty())
        return std::nullopt;
    Application found;
    found.description = TrimmedRight(rows.value(0, u"AAPLC_DESCRICAO")).toString();
    found.startYmd = rows.value(0, u"AAPLC_DATA_INI");
    found.closeYmd = rows.value(0, u"AAPLC_DATA_ENC");
    // Only an exact "S" counts as closed; a blank, null or any other value leaves the application
    // open.
    found.closed = rows.value(0, u"AAPLC_ENCERRADA") == QLatin1String("S");
    return found;
}

std::optional<Occurrence> FindOccurrence(Database& db, const QString& number, const QString& application)
{
    const ResultSet rows = db.read(TimeEntrySql::Occurrence(number, application));
    if (rows.isEmpty())
        return std::nullopt;
    Occurrence found;
    // Cadastro goes through DateDigits and then DateFromDigits, so an unreadable date gives no
    // registration rather than a failed lookup.
    found.registration = DateFromDigits(DateDigits(rows.value(0, u"Cadastro")));
    found.servingCompany = rows.value(0, u"CodigoEmp");
    found.clientType = rows.value(0, u"TipoEmpresa");
    found.clientCode = rows.value(0, u"CodigoEmpresa");
    found.description = TrimmedRight(rows.value(0, u"Descricao")).toString();
    found.concluded = !rows.isNull(0, u"Conclusao");
    // A second read by the occurrence's client type and code; when SUPAEMPR has no such row,
    // firstValue gives none and the short name stays empty.
    const std::optional<QString> client =
        db.read(TimeEntrySql::ClientShortName(found.clientType, found.clientCode)).firstValue(0);
    found.clientShortName = client ? client->trimmed() : QString();
    return found;
}

std::optional<Resource> FindResource(Database& db, const QString& servingCompany, const QString& resource)
{
    const ResultSet rows = db.read(TimeEntrySql::Resource(servingCompany, resource));
    if (rows.isEmpty())
        return std::nullopt;
    Resource found;
    found.description = TrimmedRight(rows.value(0, u"DESCRICAO")).toString();
    // The unit comes from the resource's GRUPO; with no group row the empty unit is still padded
    // to four blanks.
    const std::optional<QString> unit =
        db.read(TimeEntrySql::ResourceUnit(servingCompany, rows.value(0, u"GRUPO"))).firstValue(0);
    found.groupUnit = Characters::PadRight(unit.value_or(QString()), 4);
    return found;
}

std::optional<QString> ActivityDescription(Database& db, const QString& activity, const QString& dbKind)
{
    // Column 1 is the Nome expression from ActivityName (description plus the overtime
    // percentage); column 0 is the code.
    return db.read(TimeEntrySql::Activity(activity, dbKind)).firstValue(1);
}

QString OriginAtStart(Database& db, const TimeEntrySql::Entry& entry, const QString& dbKind)
{
    const ResultSet rows = db.read(TimeEntrySql::StartInSuite(entry, dbKind));
    // Only the first matching row's ORIGEM is returned; entries written by this module carry
    // 'XAT', set by TimeEntrySql's Insert and Update.
    return rows.isEmpty() ? QString() : rows.value(0, u"ORIGEM");
}

OwnEntry OccurrenceEntryAtStart(Database& db, const TimeEntrySql::Entry& entry, const QString& dbKind)
{
    OwnEntry own;
    own.row = db.read(TimeEntrySql::StartInOccurrence(entry, dbKind));
    // Compares the first row's stored INICIO with the typed start as strings; a row that only
    // holds the start inside its range leaves startsThere false.
    own.startsThere = !own.row.isEmpty() && own.row.value(0, u"INICIO") == entry.start;
    return own;
}

bool EndOverlaps(Database& db, const TimeEntrySql::Entry& entry, bool changing, const QString& dbKind)
{
    const ResultSet rows = db.read(TimeEntrySql::EndInSuite(entry, dbKind));
    if (!changing)
        return !rows.isEmpty();
    // While changing, rows with the typed start are the entry's own row. For example, when
    // changing the entry 0800–1100 to end at 1000, the stored 0800–1100 holds 1000 and is matched
    // but skipped; any other matched row means an overlap.
    for (qsizetype i = 0; i < rows.rowCount(); ++i)
        if (rows.value(i, u"INICIO") != entry.start)
            return true;
    return false;
}

ResultSet NeighbourEntry(Database& db, TimeEntrySql::Direction direction, const QString& dbKind,
                         const QString& application, const QString& resource)
{
    // Quotes are stripped and the values padded to the widths of APLICACAO (15) and RECURSO (10),
    // so the typed pair forms one 25-character key compared position by position.
    const QString fromApplication = Characters::PadRight(StripQuotes(application), 15);
    const QString fromResource = Characters::PadRight(StripQuotes(resource), 10);
    const ResultSet found = db.readFirst(TimeEntrySql::Neighbour(direction, dbKind, fromApplication, fromResource));
    if (!found.isEmpty())
        return found;
    // Nothing beyond the key: search again from an edge key of 25 blanks for Next or 25 'Z'
    // characters for Previous, which gives the walk its wrap-around.
    const bool next = direction == TimeEntrySql::Direction::Next;
    const QChar edge = next ? QLatin1Char(' ') : QLatin1Char('Z');
    return db.readFirst(TimeEntrySql::Neighbour(direction, dbKind, QString(15, edge), QString(10, edge)));
}

Written Insert(Database& db, const TimeEntrySql::Entry& entry, const QString& dbKind)
{
    return AnswerRefusals<Written>(
        [&] {
            db.write(TimeEntrySql::Insert(entry, dbKind));
            return Written::Saved;
        },
        {.locked = Written::Locked, .duplicate = Written::Overlap});
}

Written Update(Database& db, const TimeEntrySql::Entry& entry, const QString& dbKind)
{
    const QStringList statements = TimeEntrySql::Update(entry, dbKind);
    return AnswerRefusals<Written>(
        [&] {
            Transaction transaction(db);
            // Zero changed rows alone is not Gone: only when Find also sees no HORASRECOCOR row
            // does it return, before APONTAMENTO is touched and without reaching commit.
            if (db.execute(statements.at(0)) == 0 && db.read(TimeEntrySql::Find(entry, dbKind)).isEmpty())
                return Written::Gone;
            // The APONTAMENTO statement runs only after the HORASRECOCOR one, and commit comes
            // only after both.
            db.execute(statements.at(1));
            transaction.commit();
            return Written::Saved;
        },
        {.locked = Written::Locked});
}

Deletion Delete(Database& db, const TimeEntrySql::Entry& entry, const QString& dbKind)
{
    return RunGuarded([&] { db.write(TimeEntrySql::Delete(entry, dbKind)); }, Deletion::Deleted, Deletion::Locked,
                      Deletion::Refused);
}

int ClockMinutes(const QString& hhmm)
{
    // "0930" gives 9 * 60 + 30 = 570.
    return hhmm.left(2).toInt() * 60 + hhmm.mid(2, 2).toInt();
}

Currency DurationHours(const QString& start, const QString& end)
{
    const int hours = end.left(2).toInt() - start.left(2).toInt();
    const int minutes = end.mid(2, 2).toInt() - start.mid(2, 2).toInt();
    // Hours and minutes in the currency's four decimals, the minutes as sixtieths of an hour.
    const qint64 scaled = qint64(hours) * Currency::Scale + (qint64(minutes) * Currency::Scale) / 60;
    // Example: 0845 to 1010 gives 2 hours and -35 minutes, so 2 - 35/60 ≈ 1.4167, rounded to 1.42.
    return Currency::FromScaled(scaled).rounded(2);
}

QString DurationText(const QString& start, const QString& end)
{
    // Example: 0845 to 1010 is 610 - 525 = 85 minutes, shown as "01:25".
    const int minutes = ClockMinutes(end) - ClockMinutes(start);
    const auto twoDigits = [](int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); };
    return twoDigits(minutes / 60) + QLatin1Char(':') + twoDigits(minutes % 60);
}

void Totals::addRange(const QString& start, const QString& end)
{
    // Each range is split into whole hours and leftover minutes, and overflow is carried. For
    // example, 1:50 plus a 25-minute range makes minutes 75, then 15 with one more hour: 2:15.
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
    // Hours are not padded, minutes are padded to two digits: 2 hours and 5 minutes read "2:05".
    return QString::number(hours_) + QLatin1Char(':') + QString::number(minutes_).rightJustified(2, QLatin1Char('0'));
}

QString Totals::quantityText() const
{
    // trimmed drops any blanks FormatPattern leaves around the number.
    return FormatPattern(quantity_, QStringLiteral("###,##0.00")).trimmed();
}

}  // namespace TimeEntryRules
