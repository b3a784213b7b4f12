/*
 * Converts amounts between typed text, plain text, display patterns and SQL literals through
 * Currency's scaled integer, and formats tax numbers, texts and paths. Every text-to-amount path
 * ends in parseRegional: ParseAmount picks it or parsePlain by the last mark in the text, and
 * amountToSql first turns a two-decimal point into a comma. SQL text then comes from FormatPattern
 * with a fixed two-decimal pattern, its comma swapped for a point when the database uses one.
 * Overloads without a separator take the session's.
 */
#include "Values.h"

#include "SessionValues.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <array>

namespace {

// Reads "[-]digits[,digits]" with "." as a skipped group separator (the Brazilian convention).
// Blanks around the number are ignored; anything else makes it no number.
std::optional<Currency> parseRegional(const QString& text)
{
    // Digits fill an integer part and up to five fraction digits, the fifth only rounding the
    // fourth: "1.234,56789" gives 1234 and 56789, so the amount is 1234,5679.
    const QString t = text.trimmed();
    std::int64_t integral = 0;
    std::int64_t fraction = 0;
    int fractionDigits = 0;
    bool negative = false;
    bool anyDigit = false;
    bool inFraction = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        // A sign counts only as the very first character after trimming: "--1" and "1-" are no
        // number.
        if (c == QLatin1Char('-') && i == 0) {
            negative = true;
        } else if (c == QLatin1Char('+') && i == 0) {
        } else if (c == QLatin1Char('.') && !inFraction) {
        } else if (c == QLatin1Char(',') && !inFraction) {
            // After the comma, a second comma or a point falls to the last branch, so "1,2.3" is
            // no number.
            inFraction = true;
        } else if (c.isDigit() && c.unicode() < 128) {
            anyDigit = true;
            const int d = c.unicode() - '0';
            if (!inFraction) {
                if (integral > (INT64_MAX / Currency::Scale - d) / 10)
                    return std::nullopt;
                integral = integral * 10 + d;
            } else if (fractionDigits < 5) {
                fraction = fraction * 10 + d;
                ++fractionDigits;
            }
        } else {
            return std::nullopt;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    // Keep one digit beyond the fourth decimal to round it.
    while (fractionDigits < 5) {
        fraction *= 10;
        ++fractionDigits;
    }
    // Rounding works on the magnitude before the sign is applied, so halves round away from zero:
    // "-0,00005" gives -0,0001.
    std::int64_t scaled = integral * Currency::Scale + fraction / 10;
    if (fraction % 10 >= 5)
        ++scaled;
    return Currency::FromScaled(negative ? -scaled : scaled);
}

// Reads a number the way a plain numeric read does: blanks skipped, "." as the decimal point, reading
// stops at the first character that cannot continue the number; no number at all gives 0.
Currency parsePlain(const QString& text)
{
    QString kept;
    bool seenPoint = false;
    for (QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t'))
            continue;
        // Blanks and tabs are skipped anywhere, so " - 1 2" keeps "-12"; a sign after the first
        // kept character stops the reading.
        if (kept.isEmpty() && (c == QLatin1Char('-') || c == QLatin1Char('+'))) {
            kept.append(c);
        } else if (c.isDigit() && c.unicode() < 128) {
            kept.append(c);
        } else if (c == QLatin1Char('.') && !seenPoint) {
            // The first point becomes the comma parseRegional reads as decimal; a second point or
            // any comma stops the reading, so "1.5.7" reads 1,5.
            seenPoint = true;
            kept.append(QLatin1Char(','));
        } else {
            break;
        }
    }
    return parseRegional(kept).value_or(Currency());
}

bool onlyAmountCharacters(const QString& s, bool allowMinus)
{
    for (QChar c : s) {
        const bool ok = (c.isDigit() && c.unicode() < 128) || c == QLatin1Char(',') || c == QLatin1Char('.') ||
                        (allowMinus && c == QLatin1Char('-'));
        if (!ok)
            return false;
    }
    return true;
}

// Parsing ignores the separator, which decides only the output; text that is empty or holds
// characters other than digits, points, commas and an allowed minus becomes zero.
QString amountToSql(const QString& text, const QString& decimalSeparator, bool positiveOnly)
{
    QString s = text.trimmed();
    if (s.isEmpty() || !onlyAmountCharacters(s, !positiveOnly))
        s = QStringLiteral("0.00");
    const qsizetype point = s.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        if (s.size() - point - 1 == 1)
            s.append(QLatin1Char('0'));
        // Right-aligned in 13 positions, position 11 is the decimal point of a two-decimal text:
        // it becomes the decimal comma. Texts with more decimals keep their points as group marks.
        QString aligned = s.size() >= 13 ? s.right(13) : s.rightJustified(13, QLatin1Char(' '));
        // Example: "12.5" is padded to "12.50", then to 13 places with eight blanks, putting its
        // point at index 10, where it becomes a comma; in "1.234" index 10 holds a digit, so the
        // point stays a group mark and the text reads 1234.
        if (aligned.at(10) == QLatin1Char('.'))
            aligned[10] = QLatin1Char(',');
        s = aligned;
    }
    const Currency value = parseRegional(s).value_or(Currency());
    const bool dot = decimalSeparator == QLatin1String(".");
    if (positiveOnly && value.isNegative())
        return dot ? QStringLiteral("0.00") : QStringLiteral("0,00");
    // The pattern gives at least one integer digit, exactly two decimals and no grouping, so
    // 1234,5 becomes "1234,50", or "1234.50" with a point separator.
    QString result = FormatPattern(value, QStringLiteral("#########0.00"));
    if (dot)
        result.replace(QLatin1Char(','), QLatin1Char('.'));
    return result.remove(QLatin1Char(' '));
}

}  // namespace

Currency ParseAmount(const QString& text, const QString& decimalSeparator)
{
    if (decimalSeparator == QLatin1String(".")) {
        // With a point separator the last mark decides: a comma after the last point, or with no
        // point, means Brazilian text, so "1.234,5" and "1,5" read regionally, while "1234.5" goes
        // through parsePlain.
        for (qsizetype i = text.size() - 1; i >= 0; --i) {
            if (text.at(i) == QLatin1Char(','))
                return parseRegional(text).value_or(Currency());
            if (text.at(i) == QLatin1Char('.'))
                break;
        }
        return parsePlain(text);
    }
    return parseRegional(text).value_or(Currency());
}

Currency ParseAmount(const QString& text)
{
    return ParseAmount(text, Session().DecimalSeparator);
}

QString AmountToSql(const QString& text, const QString& decimalSeparator)
{
    return amountToSql(text, decimalSeparator, false);
}

QString AmountToSql(const QString& text)
{
    return AmountToSql(text, Session().DecimalSeparator);
}

// The amount travels as its plain text, such as "1234,5678", and FormatPattern cuts it to two
// decimals; the session's separator decides the output.
QString AmountToSql(Currency amount)
{
    return AmountToSql(AmountToPlainText(amount));
}

QString PositiveAmountToSql(const QString& text, const QString& decimalSeparator)
{
    return amountToSql(text, decimalSeparator, true);
}

QString PositiveAmountToSql(const QString& text)
{
    return PositiveAmountToSql(text, Session().DecimalSeparator);
}

QString PositiveAmountToSql(Currency amount)
{
    const QString sep = Session().DecimalSeparator;
    if (amount.isNegative())
        return sep == QLatin1String(".") ? QStringLiteral("0.00") : QStringLiteral("0,00");
    return PositiveAmountToSql(AmountToPlainText(amount), sep);
}

QString AmountToPlainText(Currency amount)
{
    const std::int64_t v = amount.scaled();
    // The magnitude is taken in unsigned arithmetic as -(v+1)+1, so the most negative scaled value
    // does not overflow on negation.
    const std::uint64_t magnitude = v < 0 ? std::uint64_t(-(v + 1)) + 1 : std::uint64_t(v);
    QString text = QString::number(magnitude / Currency::Scale);
    QString fraction = QString::number(magnitude % Currency::Scale).rightJustified(4, QLatin1Char('0'));
    // Trailing fraction zeros go, and a whole number keeps no comma: 5 units give "5", and 1,2500
    // gives "1,25".
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += QLatin1Char(',') + fraction;
    return v < 0 ? QLatin1Char('-') + text : text;
}

QString FormatPattern(Currency value, const QString& pattern)
{
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    const QString integerPart = point < 0 ? pattern : pattern.left(point);
    const QString decimalPart = point < 0 ? QString() : pattern.mid(point + 1);
    // Only the pattern's shape counts: a comma in the integer part asks for grouping, each '0' is
    // a digit always shown, and the decimal part's length is the decimals kept.
    const bool grouped = integerPart.contains(QLatin1Char(','));
    const int minIntegerDigits = int(integerPart.count(QLatin1Char('0')));
    const int decimals = int(decimalPart.size());
    const int minDecimals = int(decimalPart.count(QLatin1Char('0')));

    const Currency r = value.rounded(decimals);
    const std::int64_t v = r.scaled();
    const std::uint64_t magnitude = v < 0 ? std::uint64_t(-(v + 1)) + 1 : std::uint64_t(v);
    const std::uint64_t units = magnitude / Currency::Scale;

    // A zero integer part prints nothing unless the pattern demands digits, so "#,###" shows 0 as
    // "" and "#,##0" as "0".
    QString digits = units == 0 ? QString() : QString::number(units);
    if (digits.size() < minIntegerDigits)
        digits = digits.rightJustified(minIntegerDigits, QLatin1Char('0'));
    // Digits are grouped by points from the right, and below the four stored decimals are cut to
    // the pattern's count: 1234567,89 with "#,##0.00" gives "1.234.567,89".
    if (grouped)
        for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
            digits.insert(i, QLatin1Char('.'));

    QString fraction = QString::number(magnitude % Currency::Scale).rightJustified(4, QLatin1Char('0')).left(decimals);
    while (fraction.size() > minDecimals && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);

    QString text = digits;
    if (point >= 0 && !fraction.isEmpty())
        text += QLatin1Char(',') + fraction;
    if (v < 0 && !text.isEmpty())
        text.prepend(QLatin1Char('-'));
    return text;
}

namespace {

// `text` cut into pieces of the given lengths from the given starts (as mid() cuts: a piece past the
// text's end is shorter or empty), each piece followed by its separator (none after the last).
template <size_t Pieces>
void FormatPieces(QString& into, QStringView text, const std::array<std::pair<qsizetype, qsizetype>, Pieces>& pieces,
                  const std::array<char16_t, Pieces - 1>& separators)
{
    // Each separator is written even when the pieces around it are empty: a CPF text "123" comes
    // out as "123..-".
    qsizetype length = Pieces - 1;
    for (const auto& [start, count] : pieces)
        length += text.mid(start, count).size();
    into.resize(length);
    QChar* out = into.data();
    for (size_t i = 0; i < Pieces; ++i) {
        const QStringView piece = text.mid(pieces[i].first, pieces[i].second);
        out = std::copy(piece.begin(), piece.end(), out);
        if (i + 1 < Pieces)
            *out++ = QChar(separators[i]);
    }
}

}  // namespace

void FormatCpfInto(QString& into, QStringView text)
{
    FormatPieces<4>(into, text, {{{0, 3}, {3, 3}, {6, 3}, {9, 2}}}, {u'.', u'.', u'-'});
}

void FormatCnpjInto(QString& into, QStringView text)
{
    // Pieces start at index 1, so the text's first character is left out: a 15-character
    // "012345678000190" becomes the 18-character "12.345.678/0001-90".
    FormatPieces<5>(into, text, {{{1, 2}, {3, 3}, {6, 3}, {9, 4}, {13, 2}}}, {u'.', u'.', u'/', u'-'});
}

QString FormatCpf(QStringView text)
{
    QString formatted;
    formatted.reserve(14);
    FormatCpfInto(formatted, text);
    return formatted;
}

QString FormatCnpj(QStringView text)
{
    QString formatted;
    formatted.reserve(18);
    FormatCnpjInto(formatted, text);
    return formatted;
}

QString RemoveAccents(const QString& text)
{
    // The table is built once, on the first call, mapping each accented letter to its plain one
    // and each lone accent mark to a blank.
    static const QHash<QChar, QChar> replacements = [] {
        QHash<QChar, QChar> map;
        const std::pair<const char16_t*, char16_t> groups[] = {
            {u"ãáâàä", u'a'}, {u"ÃÁÂÀÄ", u'A'}, {u"éêèë", u'e'}, {u"ÉÊÈË", u'E'}, {u"íîìï", u'i'},
            {u"ÍÎÌÏ", u'I'},  {u"õóôòö", u'o'}, {u"ÕÓÔÒÖ", u'O'}, {u"úûùü", u'u'}, {u"ÚÛÙÜ", u'U'},
            {u"ñ", u'n'},     {u"Ñ", u'N'},     {u"ç", u'c'},     {u"Ç", u'C'},     {u"~´^`¨", u' '}};
        for (const auto& [from, to] : groups)
            for (const char16_t* p = from; *p; ++p)
                map.insert(QChar(*p), QChar(to));
        return map;
    }();
    QString out = text;
    // Characters not in the table stay as they are, combining marks included: "ação" becomes
    // "acao".
    for (QChar& c : out)
        c = replacements.value(c, c);
    return out;
}

QString RemoveAmpersands(const QString& text)
{
    return QString(text).remove(QLatin1Char('&'));
}

QStringView TrimmedRight(QStringView text)
{
    const char16_t* const begin = text.utf16();
    const char16_t* end = begin + text.size();
    // Padded columns end in hundreds or thousands of blanks: they are passed over a block at a time,
    // in a loop of fixed length the compiler vectorises, then the last few one by one.
    constexpr qsizetype Block = 16;
    // XOR with a blank is zero only for a blank, so the OR over a block is zero only when all
    // sixteen units are blanks; the first block holding anything else ends the loop.
    while (end - begin >= Block) {
        const char16_t* const block = end - Block;
        char16_t notBlank = 0;
        for (qsizetype i = 0; i < Block; ++i)
            notBlank |= char16_t(block[i] ^ u' ');
        if (notBlank != 0)
            break;
        end = block;
    }
    // Only U+0020 is trimmed; a trailing tab stays.
    while (end > begin && end[-1] == u' ')
        --end;
    return QStringView(begin, end - begin);
}

QString BlankControlChars(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c.unicode() < 32)
            c = QLatin1Char(' ');
    return out;
}

QString DoubleBackslashes(const QString& text)
{
    return QString(text).replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
}

QString CollapseBackslashes(const QString& text)
{
    // Pairs are replaced from the left, so three backslashes become two; collapsing a doubled text
    // gives the text back.
    return QString(text).replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
}

bool PathExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool FileMissing(const QString& path)
{
    const QFileInfo info(path);
    // A directory counts as a missing file.
    return path.isEmpty() || !info.exists() || info.isDir();
}
