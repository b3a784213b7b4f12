#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

// Dates as the fields type them (digits DDMMYYYY, times HHMM), as the database gives them
// ("YYYY-MM-DD HH:MM:SS") and as the grids show them. Regional conventions are the Brazilian ones.

// The formats the module writes dates in.
namespace DateFormat {
inline const QString FieldDate = QStringLiteral("ddMMyyyy");  // a date field's digits
inline const QString FieldTime = QStringLiteral("HHmm");      // a time field's digits
inline const QString FieldMoment = QStringLiteral("ddMMyyyyHHmm");
inline const QString FieldMomentSeconds = QStringLiteral("ddMMyyyyHHmmss");
inline const QString Shown = QStringLiteral("dd/MM/yyyy");
inline const QString ShownMinutes = QStringLiteral("dd/MM/yyyy HH:mm");
inline const QString ShownSeconds = QStringLiteral("dd/MM/yyyy HH:mm:ss");
inline const QString DayKey = QStringLiteral("yyyyMMdd");  // a day as it sorts, and as some tables keep it
inline const QString Iso = QStringLiteral("yyyy-MM-dd");
inline const QString IsoSeconds = QStringLiteral("yyyy-MM-dd HH:mm:ss");
}  // namespace DateFormat

// --- typed ---
// "DDMMYY" becomes "DDMMYYYY" (YY below "90" is 20YY, else 19YY); any other length is returned as is.
QString ExpandShortDate(const QString& text);
// The date of a field's digits (after ExpandShortDate), or nothing when they are no valid date.
std::optional<QDate> DateFromDigits(const QString& digits);
// Date digits DDMMYYYY and time digits HHMM as a moment; minutes past 59 carry into the hour.
// Invalid when the date is no date.
QDateTime Moment(const QString& dateDigits, const QString& timeDigits);
// A time field's digits zero-padded on the left to four, and whether they lie in 0000..2399.
QString PaddedTime(const QString& digits);
bool IsValidTime(const QString& paddedDigits);

// --- stored ---
// A date or date-time as the database gives it, as the grid shows it: "DD/MM/YYYY HH:NN" or
// "DD/MM/YYYY"; 10 blanks for NULL.
QString GridMoment(QStringView dbText, bool isNull, bool withTime);
// Its sort key "YYYYMMDDHHNN" or "YYYYMMDD"; zeros for NULL.
QString GridMomentKey(QStringView dbText, bool isNull, bool withTime);
// Its field digits: "DDMMYYYY" and "HHMM"; empty when there is no value.
QString DateDigits(QStringView dbText);
QString TimeDigits(QStringView dbText);
// A stored date-time as the engines give it back ("yyyy-MM-dd HH:mm:ss", with "T" or "/", without
// seconds or without a time), or nothing.
std::optional<QDateTime> StoredMoment(QStringView stored);
// The day of a stored date ("YYYY-MM-DD..." or "YYYY/MM/DD..."), invalid when it is none.
QDate StoredDay(QStringView stored);
