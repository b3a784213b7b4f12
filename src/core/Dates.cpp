/*
 * Converts dates between typed field digits (DDMMYYYY, HHMM), the database's "YYYY-MM-DD HH:MM:SS"
 * text and the grid's display and sort forms. Typed digits are expanded, zero-padded and checked
 * by QDate before use. Stored text is only rearranged by character position, and only after
 * HasDate has found dashes at offsets 4 and 7. Parsing of stored text tries a fixed list of
 * formats and takes the first that fits.
 */
#include "Dates.h"

namespace {

// A stored moment "YYYY-MM-DD HH:MM:SS" rearranged character by character: `layout` names the
// source position of each output character (-1 for the literal in `literals` at that place).
bool HasDate(QStringView t) { return t.size() >= 10 && t[4] == QLatin1Char('-') && t[7] == QLatin1Char('-'); }

// Output positions past the end of a short input read as '0', and literals is indexed by output
// position, so it must reach the last -1 in the layout.
QString Rearranged(QStringView t, std::initializer_list<int> layout, const char* literals)
{
    QString out(qsizetype(layout.size()), Qt::Uninitialized);
    QChar* to = out.data();
    int i = 0;
    for (int from : layout) {
        to[i] = from < 0 ? QLatin1Char(literals[i]) : (from < t.size() ? t[from] : QLatin1Char('0'));
        ++i;
    }
    return out;
}

}  // namespace

QString ExpandShortDate(const QString& text)
{
    if (text.size() != 6)
        return text;
    const QString yy = text.mid(4, 2);
    // The string comparison picks the century: "010295" gives "01021995", "010289" gives
    // "01022089".
    return text.left(4) + (yy < QLatin1String("90") ? QStringLiteral("20") : QStringLiteral("19")) + yy;
}

std::optional<QDate> DateFromDigits(const QString& digits)
{
    const QString expanded = ExpandShortDate(digits);
    // Empty input and anything longer than eight characters are refused before any parsing.
    if (expanded.isEmpty() || expanded.size() > 8)
        return std::nullopt;
    for (QChar c : expanded)
        if (!c.isDigit() || c.unicode() >= 128)
            return std::nullopt;
    // Seven digits are padded on the left, so "1012024" becomes "01012024", which is 1 January
    // 2024.
    const QString full = expanded.rightJustified(8, QLatin1Char('0'));
    const QDate date(full.mid(4, 4).toInt(), full.mid(2, 2).toInt(), full.left(2).toInt());
    // The year test refuses short inputs that parse as tiny years, such as "1010024", which pads
    // to "01010024" and would give year 24.
    if (!date.isValid() || date.year() < 100)
        return std::nullopt;
    return date;
}

QDateTime Moment(const QString& dateDigits, const QString& timeDigits)
{
    const QDate date = QDate::fromString(dateDigits, DateFormat::FieldDate);
    if (!date.isValid())
        return {};
    const QString time = PaddedTime(timeDigits);
    // Minutes are not capped here: "0175" counts as 135 minutes, which is 02:15.
    const int minutes = time.left(2).toInt() * 60 + time.mid(2, 2).toInt();
    // Plain clock arithmetic: no daylight-saving gap may move a forecast.
    return QDateTime(date, QTime(0, 0), Qt::UTC).addSecs(qint64(minutes) * 60);
}

QString PaddedTime(const QString& digits)
{
    return digits.size() < 4 ? digits.rightJustified(4, QLatin1Char('0')) : digits;
}

bool IsValidTime(const QString& paddedDigits)
{
    bool ok = false;
    const int value = paddedDigits.toInt(&ok);
    // toInt fails on blanks or signs mixed into the digits, so such a field is invalid.
    return ok && value >= 0 && value < 2400;
}

QString GridMoment(QStringView t, bool isNull, bool withTime)
{
    if (isNull || !HasDate(t))
        return QString(10, QLatin1Char(' '));
    // "2024-03-05 14:30:00" is shown as "05/03/2024 14:30"; the seconds are dropped.
    return withTime ? Rearranged(t, {8, 9, -1, 5, 6, -1, 0, 1, 2, 3, -1, 11, 12, -1, 14, 15}, "  /  /       :")
                    : Rearranged(t, {8, 9, -1, 5, 6, -1, 0, 1, 2, 3}, "  /  /");
}

QString GridMomentKey(QStringView t, bool isNull, bool withTime)
{
    if (isNull || !HasDate(t))
        return QString(withTime ? 12 : 8, QLatin1Char('0'));
    // The same moment sorts as "202403051430", so a plain string comparison orders the rows by
    // time.
    return withTime ? Rearranged(t, {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15}, "")
                    : Rearranged(t, {0, 1, 2, 3, 5, 6, 8, 9}, "");
}

QString DateDigits(QStringView t)
{
    // "2024-03-05..." gives "05032024", ready for a date field.
    return HasDate(t) ? Rearranged(t, {8, 9, 5, 6, 0, 1, 2, 3}, "") : QString();
}

QString TimeDigits(QStringView t)
{
    return HasDate(t) ? Rearranged(t, {11, 12, 14, 15}, "") : QString();
}

QDate StoredDay(QStringView stored)
{
    // Only the first ten characters are parsed, so any time after the date is ignored.
    const QString day = stored.trimmed().left(10).toString();
    for (const QString& format : {DateFormat::Iso, QStringLiteral("yyyy/MM/dd")}) {
        const QDate date = QDate::fromString(day, format);
        if (date.isValid())
            return date;
    }
    return {};
}

std::optional<QDateTime> StoredMoment(QStringView stored)
{
    QString t = stored.trimmed().left(19).toString();
    // The replacement lets an ISO "2024-03-05T14:30:00" match the space-separated formats;
    // left(19) has already cut off any fraction or zone.
    t.replace(QLatin1Char('T'), QLatin1Char(' '));
    // The first format that parses wins, and a date alone comes last, giving midnight.
    for (const char* format : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy/MM/dd HH:mm:ss", "yyyy-MM-dd"}) {
        const QDateTime dt = QDateTime::fromString(t, QLatin1String(format));
        if (dt.isValid())
            return dt;
    }
    return std::nullopt;
}
