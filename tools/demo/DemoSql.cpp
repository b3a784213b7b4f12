/*
 * Builds the SQL literal text for demo rows of one database product. Quoting and padding are
 * handed to the Sql helpers and date forms to SqlDate and SqlDateTime. The only state is the
 * product name and a cache of date literals.
 */
#include "DemoSql.h"

#include "core/DbKind.h"
#include "core/SqlDialect.h"
#include "core/SqlQuote.h"

#include <stdexcept>

QString DemoSql::text(const QString& value)
{
    return Sql::Text(value);
}

QString DemoSql::padded(const QString& value, int width)
{
    return Sql::Padded(value, width);
}

QString DemoSql::longPadded(const QString& value, int width) const
{
    // The value is cut first, so the quoted text inside the statement is never longer than the
    // width the database pads to.
    const QString cut = value.left(width);
    if (dbKind_ == DbKind::Sqlite)  // "!": width and precision in characters, not bytes
        return QStringLiteral("printf('%!-") + QString::number(width) + QLatin1Char('.') + QString::number(width) +
               QStringLiteral("s', ") + Sql::Text(cut) + QLatin1Char(')');
    if (dbKind_ == DbKind::Postgresql)
        return QStringLiteral("rpad(") + Sql::Text(cut) + QStringLiteral(", ") + QString::number(width) + QLatin1Char(')');
    // Any other product gets the full padding written into the literal itself.
    return Sql::Padded(value, width);
}

QString DemoSql::zeroPadded(qint64 number, int width)
{
    return Sql::ZeroPadded(QString::number(number), width);
}

QString DemoSql::blanks(int width)
{
    return QLatin1Char('\'') + QString(width, QLatin1Char(' ')) + QLatin1Char('\'');
}

QString DemoSql::amount(qint64 cents)
{
    const QString sign = cents < 0 ? QStringLiteral("-") : QString();
    const qint64 a = cents < 0 ? -cents : cents;
    // Integer cents avoid rounding: -1234 gives -12.34 and 5 gives 0.05, with the remainder always
    // two digits.
    return sign + QString::number(a / 100) + QLatin1Char('.') + QString::number(a % 100).rightJustified(2, QLatin1Char('0'));
}

QString DemoSql::date(const QDate& day)
{
    // The Julian day number is the cache key, and a hit skips the dialect call.
    const qint64 key = day.toJulianDay();
    auto it = dates_.constFind(key);
    if (it != dates_.cend())
        return *it;
    const QString literal = SqlDate(day.toString(QStringLiteral("ddMMyyyy")), dbKind_);
    // An empty literal means the dialect has no date form for this product. The build then stops
    // with the product's name rather than going on.
    if (literal.isEmpty())
        throw std::runtime_error("no date literal for the database product " + dbKind_.toStdString());
    dates_.insert(key, literal);
    return literal;
}

QString DemoSql::dateTime(const QDate& day, int minuteOfDay)
{
    // minuteOfDay 615 gives the ddMMyyyy digits followed by 101500. Unlike date(), these literals
    // are not cached.
    const QString digits = day.toString(QStringLiteral("ddMMyyyy")) +
                           QString::asprintf("%02d%02d00", minuteOfDay / 60, minuteOfDay % 60);
    const QString literal = SqlDateTime(digits, dbKind_);
    if (literal.isEmpty())
        throw std::runtime_error("no date-time literal for the database product " + dbKind_.toStdString());
    return literal;
}

QString DemoSql::yyyymmdd(const QDate& day)
{
    return QLatin1Char('\'') + day.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('\'');
}

QString DemoSql::hhmm(int minuteOfDay)
{
    // minuteOfDay 615 gives '1015'; minutes past 23:59 are not wrapped.
    return QString::asprintf("'%02d%02d'", minuteOfDay / 60, minuteOfDay % 60);
}
