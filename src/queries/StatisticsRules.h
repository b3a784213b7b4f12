#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <functional>
#include <vector>

class Database;

// The counts of the general situation statistics: seven situations over six periods, the occurrences
// per client and per contract, and the figures drawn from them. Widget-free; the screen shows them
// and the chart draws from the same table.
namespace Statistics {

enum Situation { Registered, Pending, PendingLate, InFollowUp, InFollowUpLate, Concluded, ConcludedLate };
inline constexpr int SituationCount = 7;
enum Period { Total, PreviousYear, CurrentYear, PreviousMonth, CurrentMonth, Today };
inline constexpr int PeriodCount = 6;

// The row labels of the situation table, in its order.
const QStringList& SituationLabels();

// The periods as the moment of a run places a date in them. Dates come as the database gives them
// ("YYYY-MM-DD HH:MM:SS").
class Periods {
public:
    explicit Periods(const QDateTime& now);
    // Adds n to the total and to every period the date belongs to.
    void Add(std::array<qint64, PeriodCount>& counts, QStringView date, qint64 n) const;
    // The headers of the table's count columns: "Total Geral", "Total em 2025", ... "Total em 10/12/2026".
    QStringList Headers() const;
    // Whether the moment lies before the run's "now" (a NULL or empty moment never does).
    bool BeforeNow(QStringView moment) const { return !moment.isEmpty() && moment < nowText_; }

private:
    QDateTime now_;
    QString nowText_;
    QString previousYear_, currentYear_;    // "YYYY"
    QString previousMonth_, currentMonth_;  // "YYYYMM"
    QString today_;                         // "YYYYMMDD"
};

struct ListRow {
    QString label;
    qint64 total = 0;
    qint64 pending = 0;
    qint64 late = 0;
};

struct Result {
    std::array<std::array<qint64, PeriodCount>, SituationCount> situations{};
    std::vector<ListRow> clients;
    std::vector<ListRow> contracts;
    int clientsWithPending = 0;
    int clientsLate = 0;
    int contractsWithPending = 0;
    int contractsLate = 0;
    QStringList periodHeaders;

    // The registered total over the clients (or contracts), rounded; 0 without occurrences.
    qint64 AveragePerClient() const;
    qint64 AveragePerContract() const;
};

// "###,###,##0": thousands grouped with ".", 0 shown as "0".
QString FormatCount(qint64 value);
// The total over the count, rounded half away from zero; 0 when either is 0.
qint64 RoundedAverage(qint64 total, qint64 count);

// How the occurrences are read: every registration moment, forecast and conclusion with its count,
// classified here; or the same counts already added up per day by the database, with the names read in
// one statement each (the product must have a day expression, see StatisticsSql). Both give the same
// result.
enum class Reading { PerMoment, PerDay };

// Reads the counts. Client names come from the company register (empty when there is none or the read
// fails); contract descriptions per moment from `contractName`, per day from the contract register
// (80 blanks for a contract it lacks). Database errors of the statements are thrown (DbError) to the
// caller.
Result Count(Database& db, const QDateTime& now, const std::function<QString(const QString&)>& contractName,
             Reading reading, const QString& dbKind);
// The reading a product gets by default: per day where it has a day expression.
Reading DefaultReading(const QString& dbKind);

}  // namespace Statistics
