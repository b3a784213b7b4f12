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
QString Substring(const QString& dbKind, const QString& x, int start, int length);
QString TrimmedLength(const QString& dbKind, const QString& x);
QString Upper(const QString& dbKind, const QString& x);
QString CurrentDateTime(const QString& dbKind);

}  // namespace SqlDialect
