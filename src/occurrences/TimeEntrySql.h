#pragma once

#include <QString>
#include <QStringList>

// The statements of the time-entry screen. Every entry lives twice: in HORASRECOCOR, addressed by the
// client company, the resource, the day and the start, and in the suite's APONTAMENTO with the origin
// "XAT", addressed by the serving company, the contract, the resource, the day and the start.
// Values are neutralised here (apostrophes and NULs become blanks) and padded to their columns.
namespace TimeEntrySql {

inline const QString OwnOrigin = QStringLiteral("XAT");
inline const QString BlankEnd = QStringLiteral("    ");
inline const QString HourUnit = QStringLiteral("HORA");

// One entry as the screen writes it. Dates are DDMMYYYY digits, times HHMM digits.
struct Entry {
    QString clientType;      // 1
    QString clientCode;      // 5
    QString number;          // 10
    QString servingCompany;  // 2
    QString application;     // 15
    QString resource;        // 10
    QString date;            // DDMMYYYY
    QString start;           // HHMM
    QString end;             // HHMM, or blank for a quantity entry
    QString quantitySql;     // the quantity as SQL gives it (PositiveAmountToSql)
    QString unit;            // 4
    QString activity;        // 3
    QString description;     // 55
    QString userId;
    QString today;           // DDMMYYYY, for the writes
};

bool IsTimeRange(const Entry& entry);

// --- the field checks ---
QString Application(const QString& application);
QString Occurrence(const QString& number, const QString& application);
QString ClientShortName(const QString& type, const QString& code);
QString Resource(const QString& servingCompany, const QString& resource);
QString ResourceUnit(const QString& servingCompany, const QString& group);
QString Activity(const QString& activity, const QString& dbKind);

// The entry of the client company at this resource, day and start, whatever the occurrence.
QString Find(const Entry& entry, const QString& dbKind);

// --- the overlap checks ---
// An entry of the suite's table (any module) at the start, or a range holding it.
QString StartInSuite(const Entry& entry, const QString& dbKind);
// An entry of this occurrence at the start, or a range holding it.
QString StartInOccurrence(const Entry& entry, const QString& dbKind);
// An entry of the suite's table (any module) ending at the end, holding the end, or lying inside the
// typed range.
QString EndInSuite(const Entry& entry, const QString& dbKind);

// --- the grid and the walk through the entries ---
QString Listing(const QString& application, const QString& number);
enum class Direction { Previous, Next };
QString Neighbour(Direction direction, const QString& dbKind, const QString& application, const QString& resource);

// --- writes: the two statements of each, HORASRECOCOR first ---
QStringList Insert(const Entry& entry, const QString& dbKind);
QStringList Update(const Entry& entry, const QString& dbKind);
QStringList Delete(const Entry& entry, const QString& dbKind);

// --- the lists behind F2, F3 and F4 ---
QString ApplicationsWithOccurrences();
QString ApplicationsWithEntries();
QString OpenOccurrences(const QString& application);
QString Resources(const QString& servingCompany);
QString Activities(const QString& dbKind);

}  // namespace TimeEntrySql
