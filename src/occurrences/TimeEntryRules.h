#pragma once

#include "TimeEntrySql.h"
#include "core/Currency.h"

#include <QString>

class Database;

// The rules of the time entries that reach beyond one statement: the overlap checks against both
// tables, the writes that keep the two rows of an entry equal, and the durations and totals the
// screen shows. No widgets. A lock by another workstation is an answer; any other database error is
// thrown, for the screen's error policy.
namespace TimeEntryRules {

// --- overlaps ---
// The origin of an entry of the suite's table at the typed start or around it; empty when there is none.
QString OriginAtStart(Database& db, const TimeEntrySql::Entry& entry, const QString& dbKind);
// The start ("HHMM") of this occurrence's entry at the typed start or around it; empty when there is none.
QString OccurrenceEntryAtStart(Database& db, const TimeEntrySql::Entry& entry, const QString& dbKind);
// Whether the typed range shares time at its end with another entry of the suite's table: one ending
// there, holding the end, or lying inside the range. While an entry is being changed, its own row
// (same start) does not count.
bool EndOverlaps(Database& db, const TimeEntrySql::Entry& entry, bool changing, const QString& dbKind);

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
