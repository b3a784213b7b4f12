/*
 * Counts occurrences per situation and per period, and builds the per-client and per-contract
 * lists of the statistics screen. Count chooses between two readings. The per-moment reading
 * classifies raw dates here. The per-day reading lets the engine group by day and mark lateness
 * and follow-up with 'S'. Periods derives the year, month and day keys from "now" once, and Add
 * places each count by the text of a date. ListBuilder merges only consecutive rows with the same
 * key, so each list statement must return a key's rows together. Labels are read after the list's
 * statement has been read through.
 */
#include "StatisticsRules.h"

#include "StatisticsSql.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "core/Dates.h"
#include "core/DatabaseStep.h"
#include "core/SqlDialect.h"

#include <QHash>

#include <cmath>

namespace Statistics {

// Built once and returned by reference; there are seven labels.
const QStringList& SituationLabels()
{
    static const QStringList labels{
        QStringLiteral("REGISTRADAS"),       QStringLiteral("PENDENTES"),
        QStringLiteral("PENDENTES EM ATRASO"), QStringLiteral("EM ACOMPANHAMENTO"),
        QStringLiteral("EM ACOMPANHAMENTO EM ATRASO"), QStringLiteral("ENCERRADAS"),
        QStringLiteral("ENCERRADAS EM ATRASO")};
    return labels;
}

// Every key is derived once from "now". The previous month comes from addMonths(-1), so for a
// January run it is December of the previous year.
Periods::Periods(const QDateTime& now)
    : now_(now),
      nowText_(now.toString(DateFormat::IsoSeconds)),
      previousYear_(now.addYears(-1).toString(QStringLiteral("yyyy"))),
      currentYear_(now.toString(QStringLiteral("yyyy"))),
      previousMonth_(now.addMonths(-1).toString(QStringLiteral("yyyyMM"))),
      currentMonth_(now.toString(QStringLiteral("yyyyMM"))),
      today_(now.toString(DateFormat::DayKey))
{
}

// Every count reaches Total. A date shorter than ten characters, such as an empty one, is counted
// in Total only.
void Periods::Add(std::array<qint64, PeriodCount>& counts, QStringView date, qint64 n) const
{
    counts[Total] += n;
    if (date.size() < 10)
        return;
    // "YYYY-MM-DD...": the year, the month and the day at fixed places, whatever the separators.
    const QStringView year = date.mid(0, 4), month = date.mid(5, 2), day = date.mid(8, 2);
    if (year == previousYear_)
        counts[PreviousYear] += n;
    if (year == currentYear_)
        counts[CurrentYear] += n;
    const auto sameMonth = [&](const QString& yyyymm) { return year == yyyymm.left(4) && month == yyyymm.mid(4, 2); };
    if (sameMonth(previousMonth_))
        counts[PreviousMonth] += n;
    // Today is checked only inside the current month, using the day at positions 6–7 of the DayKey
    // text.
    if (sameMonth(currentMonth_)) {
        counts[CurrentMonth] += n;
        if (day == today_.mid(6, 2))
            counts[Today] += n;
    }
}

// Six headers in the order of the period counters: total, previous and current year, previous and
// current month, today.
QStringList Periods::Headers() const
{
    const QString in = QStringLiteral("Total em ");
    return {QStringLiteral("Total Geral"), in + previousYear_, in + currentYear_,
            in + now_.addMonths(-1).toString(QStringLiteral("MM/yyyy")), in + now_.toString(QStringLiteral("MM/yyyy")),
            in + now_.toString(DateFormat::Shown)};
}

// Inserts a dot every three digits from the right, so 1234567 becomes "1.234.567"; a negative
// value gets its sign before the digits.
QString FormatCount(qint64 value)
{
    QString digits = QString::number(value < 0 ? -value : value);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char('.'));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

// Zero for a zero count, which avoids the division. Otherwise the quotient is rounded half away
// from zero, so 7 over 2 gives 4.
qint64 RoundedAverage(qint64 total, qint64 count)
{
    if (total == 0 || count == 0)
        return 0;
    return qint64(std::llround(double(total) / double(count)));
}

// Divides by the number of client rows in the list, not by a separately counted number.
qint64 Result::AveragePerClient() const
{
    return RoundedAverage(situations[Registered][Total], qint64(clients.size()));
}

qint64 Result::AveragePerContract() const
{
    return RoundedAverage(situations[Registered][Total], qint64(contracts.size()));
}

namespace {

// One list (clients or contracts): runs of rows with the same key make one row each.
struct ListBuilder {
    // The counters are references into the Result, so closing a row updates the result directly.
    ListBuilder(std::vector<ListRow>& rows, int& withPending, int& late) : rows(rows), withPending(withPending), late(late) {}

    std::vector<ListRow>& rows;
    int& withPending;
    int& late;
    bool open = false;
    QString key;
    ListRow current;
    bool markedPending = false;
    bool markedLate = false;
    std::vector<QString> keys;  // the key of each row, for its label once the statement is read

    // A row adds one to the pending or late counter if any part merged into it had pending or late
    // occurrences. Closing an unopened builder does nothing.
    void Close()
    {
        if (!open)
            return;
        withPending += markedPending ? 1 : 0;
        late += markedLate ? 1 : 0;
        rows.push_back(current);
        keys.push_back(key);
        open = false;
    }
    // The labels, read after the list's statement so that no read runs inside another.
    void Label(const std::function<QString(const QString&)>& label)
    {
        for (size_t i = 0; i < rows.size(); ++i)
            rows[i].label = label(keys[i]);
    }
    // Adds to the key's row, starting a row when the key changes.
    void Add(QStringView rowKey, qint64 total, qint64 pending, qint64 late)
    {
        // A key differing from the open one closes the previous row. A key seen again after other
        // keys therefore starts a second row.
        if (!open || rowKey != key) {
            Close();
            open = true;
            key = rowKey.toString();
            current = ListRow{};
            markedPending = markedLate = false;
        }
        current.total += total;
        current.pending += pending;
        current.late += late;
        markedPending = markedPending || pending > 0;
        markedLate = markedLate || late > 0;
    }
    // One row of a statement per moment: n occurrences, pending or not, late or not.
    void Row(QStringView rowKey, bool pending, bool isLate, qint64 n)
    {
        // The late share counts only when the row is also pending.
        Add(rowKey, n, pending ? n : 0, pending && isLate ? n : 0);
    }
};

// Removes trailing whitespace only; leading blanks stay.
QString TrimmedEnd(QStringView text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1].isSpace())
        --n;
    return text.left(n).toString();
}

}  // namespace

namespace {

Result CountPerMoment(Database& db, const QDateTime& now, const std::function<QString(const QString&)>& contractName)
{
    Result result;
    const Periods periods(now);
    result.periodHeaders = periods.Headers();
    auto& s = result.situations;

    // Column 0 is the date that places the row and column 1 is its count.
    db.readEach(StatisticsSql::Registered(), [&](const RowView& row) {
        periods.Add(s[Registered], row.view(0), row.view(1).toLongLong());
        return true;
    });
    // Pending rows are placed by their forecast, or by their registration when there is none; late
    // ones by their forecast.
    const auto pendingRows = [&](Situation all, Situation late) {
        return [&, all, late](const RowView& row) {
            const QStringView registered = row.view(0), forecast = row.isNull(1) ? QStringView() : row.view(1);
            const qint64 n = row.view(2).toLongLong();
            periods.Add(s[all], forecast.isEmpty() ? registered : forecast, n);
            if (periods.BeforeNow(forecast))
                periods.Add(s[late], forecast, n);
            return true;
        };
    };
    db.readEach(StatisticsSql::Pending(), pendingRows(Pending, PendingLate));
    db.readEach(StatisticsSql::InFollowUp(), pendingRows(InFollowUp, InFollowUpLate));
    db.readEach(StatisticsSql::Concluded(), [&](const RowView& row) {
        const QStringView concluded = row.view(0), forecast = row.isNull(1) ? QStringView() : row.view(1);
        const qint64 n = row.view(2).toLongLong();
        periods.Add(s[Concluded], concluded, n);
        // Late when the forecast text sorts before the conclusion text; the fixed date layout
        // makes text order follow time order.
        if (!forecast.isEmpty() && forecast < concluded)
            periods.Add(s[ConcludedLate], concluded, n);
        return true;
    });

    ListBuilder clients{result.clients, result.clientsWithPending, result.clientsLate};
    db.readEach(StatisticsSql::ByClient(), [&](const RowView& row) {
        // A null column 3 marks the row as pending; only a pending row can be late.
        const bool pending = row.isNull(3);
        QString key = row.view(0).toString();
        // The key is the type followed by the code; Label splits off its first character as the
        // type.
        key += row.view(1);
        clients.Row(key, pending,
                    pending && periods.BeforeNow(row.isNull(2) ? QStringView() : row.view(2)), row.view(4).toLongLong());
        return true;
    });
    // Flushes the last open run, which no key change would close.
    clients.Close();
    clients.Label([&](const QString& key) {
        const QString type = key.left(1), code = key.mid(1);
        QString name;  // shown empty when it cannot be read
        // A failed name read leaves the name empty instead of ending the count. There is one read
        // per client, made after ByClient has been read through.
        PassingOverFailure([&] {
            const ResultSet found = db.readFirst(StatisticsSql::ClientName(type, code));
            if (!found.isEmpty())
                name = TrimmedEnd(found.view(0, 0));
        });
        return type + code + QLatin1Char('-') + name;
    });

    ListBuilder contracts{result.contracts, result.contractsWithPending, result.contractsLate};
    db.readEach(StatisticsSql::ByContract(), [&](const RowView& row) {
        const bool pending = row.isNull(2);
        contracts.Row(row.view(0), pending, pending && periods.BeforeNow(row.isNull(1) ? QStringView() : row.view(1)),
                      row.view(3).toLongLong());
        return true;
    });
    contracts.Close();
    contracts.Label([&](const QString& contract) { return TrimmedEnd(contract) + QLatin1Char('-') + contractName(contract); });
    return result;
}

Result CountPerDay(Database& db, const QDateTime& now, const QString& dbKind)
{
    Result result;
    const Periods periods(now);
    result.periodHeaders = periods.Headers();
    auto& s = result.situations;
    // The moment with seconds is turned into the engine's literal, which the per-day statements
    // compare with forecasts.
    const QString nowLiteral = SqlDateTime(now.toString(DateFormat::FieldMomentSeconds), dbKind);

    db.readEach(StatisticsSql::RegisteredPerDay(dbKind), [&](const RowView& row) {
        periods.Add(s[Registered], row.view(0), row.view(1).toLongLong());
        return true;
    });
    db.readEach(StatisticsSql::PendingPerDay(dbKind, nowLiteral), [&](const RowView& row) {
        const QStringView day = row.view(0);
        // The engine marks late and followed rows with "S". Followed rows are counted again as in
        // follow-up, a subset of pending.
        const bool late = row.view(1) == u"S", followed = row.view(2) == u"S";
        const qint64 n = row.view(3).toLongLong();
        periods.Add(s[Pending], day, n);
        if (late)
            periods.Add(s[PendingLate], day, n);
        if (followed) {
            periods.Add(s[InFollowUp], day, n);
            if (late)
                periods.Add(s[InFollowUpLate], day, n);
        }
        return true;
    });
    db.readEach(StatisticsSql::ConcludedPerDay(dbKind), [&](const RowView& row) {
        const qint64 n = row.view(2).toLongLong();
        periods.Add(s[Concluded], row.view(0), n);
        if (row.view(1) == u"S")
            periods.Add(s[ConcludedLate], row.view(0), n);
        return true;
    });

    ListBuilder clients{result.clients, result.clientsWithPending, result.clientsLate};
    db.readEach(StatisticsSql::TotalsPerClient(nowLiteral), [&](const RowView& row) {
        QString key = row.view(0).toString();
        key += row.view(1);
        clients.Add(key, row.view(2).toLongLong(), row.view(3).toLongLong(), row.view(4).toLongLong());
        return true;
    });
    clients.Close();
    QHash<QString, QString> names;  // shown empty when they cannot be read
    PassingOverFailure([&] {
        db.readEach(StatisticsSql::NamesOfClients(), [&](const RowView& row) {
            QString key = row.view(0).toString();
            key += row.view(1);
            // Only the first name read for a key is kept.
            if (!names.contains(key))
                names.insert(key, TrimmedEnd(row.view(2)));
            return true;
        });
    });
    clients.Label([&](const QString& key) { return key + QLatin1Char('-') + names.value(key); });

    ListBuilder contracts{result.contracts, result.contractsWithPending, result.contractsLate};
    db.readEach(StatisticsSql::TotalsPerContract(nowLiteral), [&](const RowView& row) {
        contracts.Add(row.view(0), row.view(1).toLongLong(), row.view(2).toLongLong(), row.view(3).toLongLong());
        return true;
    });
    contracts.Close();
    QHash<QString, QString> descriptions;
    // Unlike the client names, a failure here is not passed over and reaches the caller.
    db.readEach(StatisticsSql::DescriptionsOfContracts(), [&](const RowView& row) {
        const QString code = row.view(0).toString();
        if (!descriptions.contains(code))
            descriptions.insert(code, row.view(1).toString());
        return true;
    });
    contracts.Label([&](const QString& contract) {
        const auto found = descriptions.constFind(contract);
        return TrimmedEnd(contract) + QLatin1Char('-') +
               (found != descriptions.cend() ? *found : QString(80, QLatin1Char(' ')));
    });
    return result;
}

}  // namespace

Reading DefaultReading(const QString& dbKind)
{
    // The dialect is asked for a day expression over a placeholder column. If none exists, the
    // engine cannot group by day and the per-moment reading is used.
    return StatisticsSql::DayExpression(QStringLiteral("X"), dbKind).isEmpty() ? Reading::PerMoment : Reading::PerDay;
}

Result Count(Database& db, const QDateTime& now, const std::function<QString(const QString&)>& contractName,
             Reading reading, const QString& dbKind)
{
    // The per-day reading is used only when it is requested and the engine supports it; every
    // other case falls back to the per-moment reading.
    if (reading == Reading::PerDay && DefaultReading(dbKind) == Reading::PerDay)
        return CountPerDay(db, now, dbKind);
    return CountPerMoment(db, now, contractName);
}

}  // namespace Statistics
