#include "FlexGridTextMeter.h"

#include <QPaintDevice>

#include <algorithm>
#include <cmath>

namespace {
constexpr qreal TwipsPerInch = 1440;
}

FlexGridTextMeter::FlexGridTextMeter(const QFont& font, const QPaintDevice* device)
    : metrics_(font, device), dpi_(std::max(device->logicalDpiX(), 1))
{
    blank_ = metrics_.horizontalAdvance(QLatin1Char(' '));
    widestChar_ = metrics_.maxWidth();
    for (char16_t c = 0; c < latin1Advances_.size(); ++c) {
        const bool printable = QChar(c).isPrint() && c != 0xAD;
        latin1Advances_[c] = printable ? metrics_.horizontalAdvance(QChar(c)) : NeedsShaping;
        widestChar_ = std::max(widestChar_, latin1Advances_[c]);
    }
}

int FlexGridTextMeter::paddedWidthTwips(QStringView text) const
{
    qreal width = 2 * blank_;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        const qreal charWidth = code < latin1Advances_.size() ? latin1Advances_[code] : otherAdvance(c);
        if (charWidth == NeedsShaping) {
            QString padded;
            padded.reserve(text.size() + 2);
            padded.append(QLatin1Char(' ')).append(text).append(QLatin1Char(' '));
            return pixelsToTwips(metrics_.horizontalAdvance(padded));
        }
        width += charWidth;
    }
    return pixelsToTwips(width);
}

qreal FlexGridTextMeter::otherAdvance(QChar c) const
{
    const auto known = otherAdvances_.constFind(c.unicode());
    if (known != otherAdvances_.cend())
        return *known;
    const bool alone = c.isPrint() && !c.isMark() && !c.isSurrogate();
    return otherAdvances_[c.unicode()] = alone ? metrics_.horizontalAdvance(c) : NeedsShaping;
}

bool FlexGridTextMeter::couldBeWider(QStringView text, int twips) const
{
    // Taking every character as wide as the widest one; a glyph borrowed from another font could be
    // wider still, which would leave that column a little narrow.
    return text.size() * widestChar_ + 2 * blank_ > twips * qreal(dpi_) / TwipsPerInch;
}

std::optional<qsizetype> FlexGridTextMeter::charactersCovering(QStringView text, qreal pixels) const
{
    const qreal reach = pixels * 1.25 + 2 * widestChar_;
    qreal width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (width > reach)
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
