#include "SqlQuote.h"

QString StripQuotes(const QString& text)
{
    return QString(text).replace(QLatin1Char('\''), QLatin1Char(' '));
}

namespace {

QString neutralised(const QString& value)
{
    QString out = StripQuotes(value);
    out.replace(QChar(0), QLatin1Char(' '));
    return out;
}

}  // namespace

QString Sql::Text(const QString& value)
{
    return QLatin1Char('\'') + neutralised(value) + QLatin1Char('\'');
}

QString Sql::PadRight(const QString& value, int width)
{
    return neutralised(value).leftJustified(width, QLatin1Char(' '), true);
}

QString Sql::PadLeftZeros(const QString& value, int width)
{
    const QString v = neutralised(value).trimmed();
    return v.size() > width ? v.right(width) : v.rightJustified(width, QLatin1Char('0'));
}

QString Sql::Padded(const QString& value, int width)
{
    return QLatin1Char('\'') + PadRight(value, width) + QLatin1Char('\'');
}

QString Sql::ZeroPadded(const QString& value, int width)
{
    return QLatin1Char('\'') + PadLeftZeros(value, width) + QLatin1Char('\'');
}
