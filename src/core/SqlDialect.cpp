/*
 * Builds SQL fragments whose syntax depends on the database product, choosing a form by comparing
 * the product name with the DbKind constants. Date and date-time literals first go through
 * readDigits, which accepts only fixed-length digit strings naming a real calendar moment; a
 * product without a matching branch gets an empty string, which callers receive as is. LIKE
 * conditions share two helpers, one for the compared column and one for the quoted pattern, so
 * Like and UpperLike stay alike.
 */
#include "SqlDialect.h"
#include "Dates.h"

#include "DbKind.h"
#include "SessionValues.h"
#include "SqlQuote.h"

#include <QDateTime>

namespace {

// An empty string passes; readDigits rejects it by its length first.
bool allDigits(const QString& s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

std::optional<QDateTime> readDigits(const QString& digits, bool withTime)
{
    // Eight digits for a date, fourteen for a date and time; anything else, signs and blanks
    // included, is refused.
    if (digits.size() != (withTime ? 14 : 8) || !allDigits(digits))
        return std::nullopt;
    // Day, month and year are taken from positions 0, 2 and 4: "31022024" asks for 31 February,
    // which QDate holds invalid, so nullopt comes back.
    const QDate date(digits.mid(4, 4).toInt(), digits.mid(2, 2).toInt(), digits.left(2).toInt());
    // A date without time gets midnight.
    const QTime time = withTime ? QTime(digits.mid(8, 2).toInt(), digits.mid(10, 2).toInt(), digits.mid(12, 2).toInt())
                                : QTime(0, 0);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

QString iso(const QDateTime& dt)
{
    return dt.toString(DateFormat::IsoSeconds);
}

}  // namespace

QString SqlDate(const QString& ddmmyyyy, const QString& dbKind)
{
    const std::optional<QDateTime> dt = readDigits(ddmmyyyy, false);
    if (!dt)
        return {};
    const QDate d = dt->date();
    if (dbKind == DbKind::Oracle)
        return QStringLiteral("TO_DATE('%1','DDMMYYYY')").arg(d.toString(DateFormat::FieldDate));
    if (DbKind::isTransactSql(dbKind))
        return QStringLiteral("'%1'").arg(d.toString(QStringLiteral("yyyy/MM/dd")));
    if (dbKind == DbKind::SybaseAny)
        return QStringLiteral("DATE ('%1')").arg(d.toString(QStringLiteral("yyyy/MM/dd")));
    // The only form returned without quotes or a function around it.
    if (dbKind == DbKind::SqlBase)
        return d.toString(QStringLiteral("MM/dd/yyyy"));
    if (dbKind == DbKind::Access)
        return QStringLiteral("#%1#").arg(d.toString(QStringLiteral("MM/dd/yyyy")));
    if (dbKind == DbKind::Sqlite)
        return QStringLiteral("'%1'").arg(iso(*dt));
    if (dbKind == DbKind::Postgresql)
        return QStringLiteral("TIMESTAMP '%1'").arg(iso(*dt));
    return {};
}

QString SqlDate(const QString& ddmmyyyy)
{
    return SqlDate(ddmmyyyy, Session().DbKind);
}

QString SqlDateTime(const QString& ddmmyyyyhhnnss, const QString& dbKind)
{
    const std::optional<QDateTime> dt = readDigits(ddmmyyyyhhnnss, true);
    if (!dt)
        return {};
    // SqlBase and Access have no branch here, so they get an empty literal.
    if (dbKind == DbKind::Oracle)
        return QStringLiteral("TO_DATE('%1','DDMMYYYY HH24MISS')").arg(dt->toString(QStringLiteral("ddMMyyyy HHmmss")));
    if (DbKind::isTransactSql(dbKind))
        return QStringLiteral("'%1'").arg(dt->toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
    if (dbKind == DbKind::SybaseAny)
        return QStringLiteral("DATETIME ('%1')").arg(dt->toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
    if (dbKind == DbKind::Sqlite)
        return QStringLiteral("'%1'").arg(iso(*dt));
    if (dbKind == DbKind::Postgresql)
        return QStringLiteral("TIMESTAMP '%1'").arg(iso(*dt));
    return {};
}

QString SqlDateTime(const QString& ddmmyyyyhhnnss)
{
    return SqlDateTime(ddmmyyyyhhnnss, Session().DbKind);
}

QString SqlDialect::Concat(const QString& dbKind, const QString& a, const QString& b)
{
    if (DbKind::isTransactSql(dbKind))
        return a + QLatin1Char('+') + b;
    if (dbKind == DbKind::SybaseAny)
        return QStringLiteral("CAST(%1 AS CHAR) + CAST(%2 AS CHAR)").arg(a, b);
    return a + QStringLiteral("||") + b;
}

QString SqlDialect::Concat(const QString& dbKind, const QStringList& columns)
{
    if (DbKind::isTransactSql(dbKind))
        return columns.join(QLatin1Char('+'));
    if (dbKind == DbKind::SybaseAny) {
        QStringList cast;
        for (const QString& column : columns)
            cast << QStringLiteral("CAST(") + column + QStringLiteral(" AS CHAR)");
        return cast.join(QStringLiteral(" + "));
    }
    return columns.join(QStringLiteral("||"));
}

QString SqlDialect::KeyBeyond(const QString& dbKind, KeySide side, const QStringList& columns,
                              const QStringList& values)
{
    static const QString comparisons[] = {QStringLiteral(">"), QStringLiteral("<"), QStringLiteral(">="),
                                          QStringLiteral("<=")};
    // The array follows the KeySide order, so reordering the enum changes every comparison.
    const QString& comparison = comparisons[static_cast<int>(side)];
    // Other products compare the joined columns with the joined values: columns A and B, values
    // "01" and "X", side After give "A+B > '01X'" on Transact-SQL.
    if (!DbKind::isOwnEngine(dbKind))
        return QStringLiteral("%1 %2 %3").arg(Concat(dbKind, columns), comparison, Sql::Text(values.join(QString())));
    // Products accepted by isOwnEngine get a row-value comparison instead: the same input gives
    // "(A, B) > ('01', 'X')", values paired with columns by position.
    QStringList literals;
    for (const QString& value : values)
        literals << Sql::Text(value);
    return QStringLiteral("(%1) %2 (%3)").arg(columns.join(QStringLiteral(", ")), comparison, literals.join(QStringLiteral(", ")));
}

QString SqlDialect::Substring(const QString& dbKind, const QString& x, int start, int length)
{
    const QString function = DbKind::isTransactSql(dbKind) ? QStringLiteral("SUBSTRING") : QStringLiteral("SUBSTR");
    // For example column Nome, start 1, length 3 gives "SUBSTR(Nome,1,3)" outside Transact-SQL.
    return QStringLiteral("%1(%2,%3,%4)").arg(function, x, QString::number(start), QString::number(length));
}

QString SqlDialect::TrimmedLength(const QString& dbKind, const QString& x)
{
    // Transact-SQL trims only the right; the others trim both sides before counting.
    if (DbKind::isTransactSql(dbKind))
        return QStringLiteral("LEN(RTRIM(%1))").arg(x);
    return QStringLiteral("LENGTH(TRIM(%1))").arg(x);
}

QString SqlDialect::Upper(const QString& dbKind, const QString& x)
{
    // Only SybaseAny spells it UCASE.
    if (dbKind == DbKind::SybaseAny)
        return QStringLiteral("UCASE(%1)").arg(x);
    return QStringLiteral("UPPER(%1)").arg(x);
}

QString SqlDialect::CurrentDateTime(const QString& dbKind)
{
    if (dbKind == DbKind::Oracle)
        return QStringLiteral("SYSDATE");
    if (DbKind::isTransactSql(dbKind))
        return QStringLiteral("GETDATE()");
    if (dbKind == DbKind::SybaseAny)
        return QStringLiteral("NOW(*)");
    if (dbKind == DbKind::Sqlite)
        return QStringLiteral("DATETIME('now','localtime')");
    if (dbKind == DbKind::Postgresql)
        return QStringLiteral("LOCALTIMESTAMP(0)");
    // Any product not matched above gets an empty fragment.
    return {};
}

QString SqlDialect::HourMinute(const QString& dbKind, const QString& hhmmColumn)
{
    if (DbKind::isTransactSql(dbKind))
        return QStringLiteral("SUBSTRING(%1,1,2)+':'+SUBSTRING(%1,3,2)").arg(hhmmColumn);
    return QStringLiteral("SUBSTR(%1,1,2)||':'||SUBSTR(%1,3,2)").arg(hhmmColumn);
}

QString SqlDialect::AscendingNullsFirst(const QString& dbKind, const QString& item)
{
    // Only PostgreSQL needs the suffix; the item is returned unchanged elsewhere.
    if (dbKind == DbKind::Postgresql)
        return item + QStringLiteral(" NULLS FIRST");
    return item;
}

namespace {

QString likeSubject(const QString& dbKind, const QString& column)
{
    // On the other products the column is compared as stored, trailing blanks included.
    if (dbKind == DbKind::Sqlite || dbKind == DbKind::Postgresql)
        return QStringLiteral("RTRIM(") + column + QLatin1Char(')');
    return column;
}

QString likePattern(const QString& dbKind, const QString& pattern)
{
    // Sql::Text blanks apostrophes in the pattern, so it cannot end the literal early.
    const QString literal = Sql::Text(pattern);
    // ESCAPE has to follow the pattern, so it is appended to the literal itself.
    return dbKind == DbKind::Postgresql ? literal + QStringLiteral(" ESCAPE ''") : literal;
}

}  // namespace

QString SqlDialect::Like(const QString& dbKind, const QString& column, const QString& pattern)
{
    return likeSubject(dbKind, column) + QStringLiteral(" LIKE ") + likePattern(dbKind, pattern);
}

QString SqlDialect::UpperLike(const QString& dbKind, const QString& column, const QString& pattern)
{
    // RTRIM, where used, sits inside the upper-casing, e.g. "UPPER(RTRIM(Nome)) LIKE 'AB%'" on
    // SQLite.
    return Upper(dbKind, likeSubject(dbKind, column)) + QStringLiteral(" LIKE ") + likePattern(dbKind, pattern);
}
