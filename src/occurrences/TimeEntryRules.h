#pragma once

#include "TimeEntrySql.h"
#include "core/Currency.h"
#include "db/ResultSet.h"

#include <QDate>
#include <QString>

#include <optional>

class Database;

// The time entries' work with the database and their arithmetic: the reads behind the field checks and
// the walk, the overlap checks against both tables, the writes that keep the two rows of an entry
// equal, and the durations and totals the screen shows. No widgets. A lock by another workstation is an
// answer; any other database error is thrown, for the screen's error policy.
namespace TimeEntryRules {

// --- the field checks: what is stored of a typed code, none when it is not stored ---
struct Application {
    QString description;  // blanks on the right dropped
    QString startYmd;     // as stored: "YYYYMMDD", or blank
    QString closeYmd;
    bool closed = false;
};
std::optional<Application> FindApplication(Database& db, const QString& application);

// The occurrence of the contract the entries are recorded on, with its client's short name.
struct Occurrence {
    std::optional<QDate> registration;
    QString servingCompany;
    QString clientType;
    QString clientCode;
    QString clientShortName;  // trimmed; empty when the client is not registered
    QString description;      // blanks on the right dropped
    bool concluded = false;
};
std::optional<Occurrence> FindOccurrence(Database& db, const QString& number, const QString& application);

// A resource of the serving company that records time, with the unit of its group.
struct Resource {
    QString description;  // blanks on the right dropped
    QString groupUnit;    // four characters, blank when the group sets none
};
std::optional<Resource> FindResource(Database& db, const QString& servingCompany, const QString& resource);

std::optional<QString> ActivityDescription(Database& db, const QString& activity, const QString& dbKind);

// --- overlaps ---
// The origin of an entry of the suite's table at the typed start or around it; empty when there is none.
QString OriginAtStart(Database& db, const TimeEntrySql::Entry& entry, const QString& dbKind);
// This occurrence's entry at the typed start or around it.
struct OwnEntry {
    ResultSet row;             // its stored row; empty when there is none
    bool startsThere = false;  // it begins at the typed start: the entry itself, no overlap
};
OwnEntry OccurrenceEntryAtStart(Database& db, const TimeEntrySql::Entry& entry, const QString& dbKind);
// Whether the typed range shares time at its end with another entry of the suite's table: one ending
// there, holding the end, or lying inside the range. While an entry is being changed, its own row
// (same start) does not count.
bool EndOverlaps(Database& db, const TimeEntrySql::Entry& entry, bool changing, const QString& dbKind);

// --- the walk through all entries ---
// The first entry of the application and resource (as typed) that neighbour the given ones; past the
// last (or before the first) the walk comes round from the other end. Empty when there is no entry.
ResultSet NeighbourEntry(Database& db, TimeEntrySql::Direction direction, const QString& dbKind,
                         const QString& application, const QString& resource);

// --- writes: both rows of an entry in one transaction, or neither ---
enum class Written { Saved, Locked, Overlap, Gone };
// Overlap: another workstation stored an entry of this resource at the same start meanwhile.
Written Insert(Database& db, const TimeEntrySql::Entry& entry, const QString& dbKind);
// Gone: the entry was deleted meanwhile (nothing is written then).
Written Update(Database& db, const TimeEntrySql::Entry& entry, const QString& dbKind);
enum class Deletion { Deleted, Locked, Refused };
Deletion Delete(Database& db, const TimeEntrySql::Entry& entry, const QString& dbKind);

// --- durations ---
// Minutes of the day of "HHMM" as hours * 60 + minutes.
int ClockMinutes(const QString& hhmm);
// (end hours - start hours) + (end minutes - start minutes) / 60, rounded to two decimals.
Currency DurationHours(const QString& start, const QString& end);
// The duration end - start as "hh:mm".
QString DurationText(const QString& start, const QString& end);

// The totals under the grid: the durations of the ranges in hours and minutes, and the sum of the
// quantities of the quantity entries.
class Totals {
public:
    void addRange(const QString& start, const QString& end);
    void addQuantity(Currency quantity) { quantity_ = quantity_ + quantity; }
    QString hoursText() const;     // "H:MM"
    QString quantityText() const;  // "###,##0.00"

private:
    qint64 hours_ = 0;
    int minutes_ = 0;
    Currency quantity_;
};

}  // namespace TimeEntryRules
