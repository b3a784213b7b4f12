#pragma once

#include <QString>
#include <QStringList>

// SQL fragments that differ between the database products. Every screen asks here instead of
// switching on the product itself.

// A date literal from "DDMMYYYY". Empty for a product without a date form, or for digits that are
// no calendar date (callers validate dates before they build SQL).
QString SqlDate(const QString& ddmmyyyy, const QString& dbKind);
QString SqlDate(const QString& ddmmyyyy);  // with the session's product

// A date-time literal from "DDMMYYYYHHNNSS"; empty as SqlDate.
QString SqlDateTime(const QString& ddmmyyyyhhnnss, const QString& dbKind);
QString SqlDateTime(const QString& ddmmyyyyhhnnss);

namespace SqlDialect {

QString Concat(const QString& dbKind, const QString& a, const QString& b);
// The columns joined as one text: "A+B+C", "CAST(A AS CHAR) + CAST(B AS CHAR) + ..." or "A||B||C".
QString Concat(const QString& dbKind, const QStringList& columns);
// The rows whose key comes after, before, at or after, or at or before the given values, the key
// columns taken in order. The values are the stored texts at the columns' widths, so that joined or compared column by
// column they order alike. SQLite and PostgreSQL compare them as a row value, which seeks the key's
// index; the other products compare the joined texts, as they always have.
enum class KeySide { After, Before, AtOrAfter, AtOrBefore };
QString KeyBeyond(const QString& dbKind, KeySide side, const QStringList& columns, const QStringList& values);
QString Substring(const QString& dbKind, const QString& x, int start, int length);
QString TrimmedLength(const QString& dbKind, const QString& x);
QString Upper(const QString& dbKind, const QString& x);
QString CurrentDateTime(const QString& dbKind);
// "HH:MM" from a column holding the time as "HHMM".
QString HourMinute(const QString& dbKind, const QString& hhmmColumn);
// "{column} LIKE '{pattern}'", the one form of every LIKE the module builds. The pattern is quoted as every
// typed value is. On SQLite and PostgreSQL trailing blanks take part in LIKE, so the blank-padded column
// is compared without them (a pattern without % finds the exact text); and a backslash is an ordinary
// character on every engine (PostgreSQL's default escape is switched off).
QString Like(const QString& dbKind, const QString& column, const QString& pattern);
// The same, the column upper-cased before it is compared (the pattern is taken as given).
QString UpperLike(const QString& dbKind, const QString& column, const QString& pattern);
// An ORDER BY item in ascending order with the rows without a value first, as the suite's historical
// products sort them (PostgreSQL puts them last unless told).
QString AscendingNullsFirst(const QString& dbKind, const QString& item);

}  // namespace SqlDialect
