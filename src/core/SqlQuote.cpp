#include "SqlQuote.h"

#include "Characters.h"

QString StripQuotes(const QString& text)
{
    return QString(text).replace(QLatin1Char('\''), QLatin1Char(' '));
}

namespace {

// A half of a surrogate pair without its other half is no character: no engine can store it, and a
// driver converting it may swallow the closing apostrophe. It becomes the replacement character.
QString withoutBrokenCharacters(const QString& value)
{
    QString out = value;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        if (c.isNull())
            out[i] = QLatin1Char(' ');
        else if (c.isHighSurrogate() && i + 1 < out.size() && out.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            out[i] = QChar::ReplacementCharacter;
    }
    return out;
}

QString neutralised(const QString& value)
{
    return withoutBrokenCharacters(StripQuotes(value));
}

// Inside a literal an apostrophe is written twice (no engine of the module reads a backslash before it
// as an escape: PostgreSQL sessions keep standard_conforming_strings on).
QString quotedDoubling(QString value)
{
    return QLatin1Char('\'') + value.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

}  // namespace

QString Sql::Verbatim(const QString& value)
{
    return quotedDoubling(withoutBrokenCharacters(value));
}

QString Sql::PaddedVerbatim(const QString& value, int width)
{
    return quotedDoubling(Characters::PadRight(withoutBrokenCharacters(value), width));
}

QString Sql::Text(const QString& value)
{
    return QLatin1Char('\'') + neutralised(value) + QLatin1Char('\'');
}

QString Sql::PadRight(const QString& value, int width)
{
    return Characters::PadRight(neutralised(value), width);
}

QString Sql::PadLeftZeros(const QString& value, int width)
{
    const QString v = neutralised(value).trimmed();
    const qsizetype count = Characters::Count(v);
    if (count > width)
        return v.mid(Characters::Offset(v, count - width));
    return QString(width - count, QLatin1Char('0')) + v;
}

QString Sql::Padded(const QString& value, int width)
{
    return QLatin1Char('\'') + PadRight(value, width) + QLatin1Char('\'');
}

QString Sql::ZeroPadded(const QString& value, int width)
{
    return QLatin1Char('\'') + PadLeftZeros(value, width) + QLatin1Char('\'');
}
