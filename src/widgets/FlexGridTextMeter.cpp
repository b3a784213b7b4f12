#include "FlexGridTextMeter.h"

#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr qreal TwipsPerInch = 1440;

// The largest character code of the text, in a loop the compiler vectorises.
char16_t LargestCode(QStringView text)
{
    const char16_t* const codes = text.utf16();
    char16_t largest = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        largest = std::max(largest, codes[i]);
    return largest;
}

// An advance in 64ths of a pixel, rounded up: the fonts give them in that unit already.
qint32 ToUnits(qreal pixels)
{
    return qint32(std::ceil(pixels * 64 - 1e-6));
}
}  // namespace

FlexGridTextMeter::FlexGridTextMeter(const QFont& font, const QPaintDevice* device)
    : metrics_(font, device), dpi_(std::max(device->logicalDpiX(), 1))
{
    blank_ = ToUnits(metrics_.horizontalAdvance(QLatin1Char(' ')));
    widestLatin1Char_ = blank_;
    for (char16_t c = 0; c < latin1Advances_.size(); ++c) {
        const bool printable = QChar(c).isPrint() && c != 0xAD;
        latin1Advances_[c] = printable ? ToUnits(metrics_.horizontalAdvance(QChar(c))) : NeedsShaping;
        widestLatin1Char_ = std::max(widestLatin1Char_, latin1Advances_[c]);
    }
    widestChar_ = std::max(widestLatin1Char_, ToUnits(metrics_.maxWidth()));
}

std::optional<FlexGridTextMeter::Units> FlexGridTextMeter::paddedUnits(QStringView text) const
{
    Units width = 2 * blank_;
    qint32 shaping = 0;  // negative once a character needs shaping
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        const qint32 advance = code < latin1Advances_.size() ? latin1Advances_[code] : otherAdvance(c);
        shaping |= advance;
        width += advance;
    }
    if (shaping < 0)
        return std::nullopt;
    return width;
}

int FlexGridTextMeter::shapedWidthTwips(QStringView text) const
{
    QString padded;
    padded.reserve(text.size() + 2);
    padded.append(QLatin1Char(' ')).append(text).append(QLatin1Char(' '));
    return pixelsToTwips(metrics_.horizontalAdvance(padded));
}

int FlexGridTextMeter::paddedWidthTwips(QStringView text) const
{
    const std::optional<Units> units = paddedUnits(text);
    return units ? unitsToTwips(*units) : shapedWidthTwips(text);
}

inline FlexGridTextMeter::Units FlexGridTextMeter::unitsWithin(int twips) const
{
    // unitsToTwips(u) <= twips exactly when u's whole pixels are at most twips * dpi / 1440.
    return twips <= 0 ? 0 : Units(qint64(twips) * dpi_ / qint64(TwipsPerInch)) * UnitsPerPixel;
}

int FlexGridTextMeter::widerTwips(QStringView text, int twips) const
{
    const Units within = unitsWithin(twips);
    const Units padding = 2 * blank_;
    const qsizetype length = text.size();
    // Taking every character as wide as the widest one; a glyph borrowed from another font could be
    // wider still, which would leave that column a little narrow.
    if (Units(length) * widestChar_ + padding <= within)
        return twips;
    if (LargestCode(text) > 0xFF) {
        const std::optional<Units> units = paddedUnits(text);
        if (!units)
            return std::max(twips, shapedWidthTwips(text));
        return *units <= within ? twips : std::max(twips, unitsToTwips(*units));
    }
    // Latin-1 alone, as most texts are: summed a block at a time, and judged fitting as soon as the
    // characters left could not make it wider even at the widest of Latin-1.
    constexpr qsizetype Block = 32;
    const char16_t* const codes = text.utf16();
    Units width = padding;
    qint32 shaping = 0;  // negative once a character needs shaping
    for (qsizetype i = 0; i < length;) {
        if (width + Units(length - i) * widestLatin1Char_ <= within)
            return twips;
        for (const qsizetype blockEnd = std::min(length, i + Block); i < blockEnd; ++i) {
            const qint32 advance = latin1Advances_[codes[i]];
            shaping |= advance;
            width += advance;
        }
        if (shaping < 0)
            return std::max(twips, shapedWidthTwips(text));
    }
    return width <= within ? twips : std::max(twips, unitsToTwips(width));
}

qint32 FlexGridTextMeter::otherAdvance(QChar c) const
{
    const auto known = otherAdvances_.constFind(c.unicode());
    if (known != otherAdvances_.cend())
        return *known;
    const bool alone = c.isPrint() && !c.isMark() && !c.isSurrogate();
    return otherAdvances_[c.unicode()] = alone ? ToUnits(metrics_.horizontalAdvance(c)) : NeedsShaping;
}

int FlexGridTextMeter::unitsToTwips(Units units) const
{
    const Units wholePixels = (units + UnitsPerPixel - 1) / UnitsPerPixel;
    return int((wholePixels * qint64(TwipsPerInch) + dpi_ - 1) / dpi_);
}

std::optional<qsizetype> FlexGridTextMeter::charactersCovering(QStringView text, qreal pixels) const
{
    const qreal reach = pixels * 1.25 + 2 * qreal(widestChar_) / UnitsPerPixel;
    const Units reachUnits = std::isinf(reach) ? std::numeric_limits<Units>::max() : Units(std::ceil(reach * UnitsPerPixel));
    Units width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (width > reachUnits)
            return i;
        const char16_t code = text[i].unicode();
        if (code >= latin1Advances_.size() || latin1Advances_[code] == NeedsShaping)
            return std::nullopt;
        width += latin1Advances_[code];
    }
    return text.size();
}

int FlexGridTextMeter::pixelsToTwips(qreal pixels) const
{
    // Whole pixels first, so that the width converted back to pixels is never narrower than the text.
    int whole = int(pixels);
    if (whole < pixels - 1e-6)
        ++whole;
    return (whole * int(TwipsPerInch) + dpi_ - 1) / dpi_;
}

int FlexGridTextMeter::twipsToPixels(int twips) const
{
    return int(std::lround(twips * qreal(dpi_) / TwipsPerInch));
}
