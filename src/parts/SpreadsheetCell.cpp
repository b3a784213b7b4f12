/*
 * Turns a grid cell's text into a spreadsheet value: Of trims it, tries a date or date-time when
 * it starts with a digit, then a Brazilian number when the cell is right-aligned, and otherwise
 * keeps it as text. ParseNumber and ParseMoment share the small digit helpers and return nothing
 * whenever the text does not fit exactly, which sends it on to the next case. numberFormat then
 * turns the kind and the counts read while parsing back into a spreadsheet format.
 */
#include "SpreadsheetCell.h"

#include <optional>

namespace {

// Integers and amounts are exact in a spreadsheet up to 15 significant digits.
constexpr int MaxSignificantDigits = 15;
// The first day a spreadsheet's 1900 date system holds without its leap-year fault.
const QDate FirstDay(1900, 3, 1);

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool AllDigits(QStringView text)
{
    for (QChar c : text)
        if (!IsDigit(c))
            return false;
    return !text.isEmpty();
}

// No overflow check: the callers pass at most four digits.
int Number(QStringView digits)
{
    int value = 0;
    for (QChar c : digits)
        value = value * 10 + (c.unicode() - u'0');
    return value;
}

// The digits of an integer part written with "." between thousands ("1.234.567"), or nothing.
std::optional<QString> GroupedDigits(QStringView part)
{
    // "1.234.567" splits into "1", "234", "567" and gives "1234567"; "12.34" fails on its
    // two-digit group and ".123" on its empty first one.
    const QList<QStringView> groups = part.split(u'.');
    // A first group longer than three digits cannot stand before a thousands separator.
    if (groups[0].size() > 3)
        return std::nullopt;
    QString digits;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        if (!AllDigits(groups[i]) || (i > 0 && groups[i].size() != 3))
            return std::nullopt;
        digits += groups[i];
    }
    return digits;
}

std::optional<SpreadsheetCell> ParseNumber(QStringView text)
{
    const bool negative = text.startsWith(u'-');
    const QStringView body = negative ? text.sliced(1) : text;
    const qsizetype comma = body.indexOf(u',');
    const QStringView integerPart = comma < 0 ? body : body.first(comma);
    const QStringView fraction = comma < 0 ? QStringView() : body.sliced(comma + 1);
    // A comma with no digits after it, as in "12,", is not a number.
    if (comma >= 0 && !AllDigits(fraction))
        return std::nullopt;
    const bool grouped = integerPart.contains(u'.');
    const std::optional<QString> digits = grouped ? GroupedDigits(integerPart)
                                                  : (AllDigits(integerPart) ? std::optional(integerPart.toString())
                                                                            : std::nullopt);
    // A leading zero makes a code ("00001"), save for the zero before the comma of an amount.
    if (!digits || (digits->size() > 1 && digits->startsWith(u'0')))
        return std::nullopt;
    // A lone zero before the comma counts as no significant digit: "0,50" counts 2.
    const qsizetype leadingZeros = *digits == u"0" ? 1 : 0;
    // "1234567890123,45" counts 13 + 2 = 15 and passes; one more digit leaves it text.
    if (digits->size() - leadingZeros + fraction.size() > MaxSignificantDigits)
        return std::nullopt;

    SpreadsheetCell cell;
    cell.kind = SpreadsheetCell::Kind::Number;
    // Rebuilt with a point for the decimals: "-1.234,56" becomes "-1234.560", read as -1234.56
    // with 2 decimals.
    QString plain = negative ? QStringLiteral("-") : QString();
    plain += *digits;
    plain += u'.';
    plain += fraction;
    plain += u'0';  // "12." would be no number
    cell.number = plain.toDouble();
    cell.decimals = int(fraction.size());
    // A number of up to three digits shows no separator either way, so it counts as grouped;
    // "1234" written without a dot gets the plain format.
    cell.grouped = grouped || digits->size() <= 3;
    return cell;
}

// "DD/MM/YYYY", "DD/MM/YYYY HH:MM" or "DD/MM/YYYY HH:MM:SS".
std::optional<SpreadsheetCell> ParseMoment(QStringView text)
{
    const qsizetype size = text.size();
    // Sizes 10, 16 and 19 are the three accepted forms.
    if (size != 10 && size != 16 && size != 19)
        return std::nullopt;
    const auto digitsAt = [&](qsizetype at, qsizetype count) { return AllDigits(text.sliced(at, count)); };
    if (!digitsAt(0, 2) || text[2] != u'/' || !digitsAt(3, 2) || text[5] != u'/' || !digitsAt(6, 4))
        return std::nullopt;
    const QDate day(Number(text.sliced(6, 4)), Number(text.sliced(3, 2)), Number(text.first(2)));
    // QDate rejects a day such as 31/02; days before FirstDay stay text.
    if (!day.isValid() || day < FirstDay)
        return std::nullopt;
    SpreadsheetCell cell;
    cell.kind = size == 10 ? SpreadsheetCell::Kind::Date : SpreadsheetCell::Kind::DateTime;
    cell.withSeconds = size == 19;
    // A bare date is midnight of its day.
    if (size == 10) {
        cell.moment = QDateTime(day, QTime(0, 0));
        return cell;
    }
    if (text[10] != u' ' || !digitsAt(11, 2) || text[13] != u':' || !digitsAt(14, 2))
        return std::nullopt;
    if (size == 19 && (text[16] != u':' || !digitsAt(17, 2)))
        return std::nullopt;
    const QTime time(Number(text.sliced(11, 2)), Number(text.sliced(14, 2)), size == 19 ? Number(text.sliced(17, 2)) : 0);
    // An hour over 23, or minutes or seconds over 59, make it text.
    if (!time.isValid())
        return std::nullopt;
    cell.moment = QDateTime(day, time);
    return cell;
}

}  // namespace

SpreadsheetCell SpreadsheetCell::Of(QStringView text, FlexGridAlign alignment)
{
    const QStringView value = text.trimmed();
    if (value.isEmpty())
        return {};
    // Only text starting with a digit can be a date, so most text never reaches ParseMoment.
    if (IsDigit(value.front())) {
        if (std::optional<SpreadsheetCell> moment = ParseMoment(value))
            return *moment;
    }
    // Left-aligned digits are codes and stay text.
    if (alignment == FlexGridAlign::Right) {
        if (std::optional<SpreadsheetCell> number = ParseNumber(value))
            return *number;
    }
    SpreadsheetCell cell;
    cell.kind = Kind::Text;
    // Trailing blanks are cut from the given text but leading ones stay; the view points into the
    // caller's text, which must outlive the cell.
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    cell.text = text.first(end);
    return cell;
}

QString SpreadsheetCell::numberFormat() const
{
    switch (kind) {
    case Kind::Date:
        return QStringLiteral("dd/mm/yyyy");
    case Kind::DateTime:
        return withSeconds ? QStringLiteral("dd/mm/yyyy hh:mm:ss") : QStringLiteral("dd/mm/yyyy hh:mm");
    case Kind::Number: {
        QString format = grouped ? QStringLiteral("#,##0") : QStringLiteral("0");
        // Grouped with 2 decimals gives "#,##0.00"; ungrouped with none gives "0".
        if (decimals > 0)
            format += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
        return format;
    }
    case Kind::Empty:
    case Kind::Text:
        break;
    }
    return {};
}
