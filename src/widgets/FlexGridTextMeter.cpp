#include "FlexGridTextMeter.h"

#include <QPaintDevice>

#include <algorithm>
#include <cmath>

namespace {
constexpr qreal TwipsPerInch = 1440;
// Kerning and shaping may make a text a little wider than the sum of its characters' advances.
constexpr qreal ShapingSlack = 1.02;
}  // namespace

FlexGridTextMeter::FlexGridTextMeter(const QFont& font, const QPaintDevice* device)
    : metrics_(font, device), dpi_(device->logicalDpiX())
{
    blank_ = metrics_.horizontalAdvance(QLatin1Char(' '));
    widestChar_ = metrics_.maxWidth();
    for (size_t c = 0; c < latin1Advances_.size(); ++c) {
        latin1Advances_[c] = metrics_.horizontalAdvance(QChar(char16_t(c)));
        widestChar_ = std::max(widestChar_, latin1Advances_[c]);
    }
}

int FlexGridTextMeter::paddedWidthTwips(QStringView text) const
{
    QString padded;
    padded.reserve(text.size() + 2);
    padded.append(QLatin1Char(' ')).append(text).append(QLatin1Char(' '));
    return pixelsToTwips(metrics_.horizontalAdvance(padded));
}

bool FlexGridTextMeter::couldBeWider(QStringView text, int twips) const
{
    const qreal available = twips * dpi_ / TwipsPerInch;
    if (text.size() * widestChar_ + 2 * blank_ <= available)
        return false;
    // Characters outside Latin-1 (dashes, quotes) are taken as wide as the widest one.
    qreal advances = 2 * blank_;
    for (const QChar c : text)
        advances += c.unicode() < latin1Advances_.size() ? latin1Advances_[c.unicode()] : widestChar_;
    return advances * ShapingSlack + 1 > available;
}

int FlexGridTextMeter::pixelsToTwips(qreal pixels) const
{
    // Whole pixels first, so that the width converted back to pixels is never narrower than the text.
    return int(std::ceil(std::ceil(pixels - 1e-6) * TwipsPerInch / dpi_ - 1e-6));
}

int FlexGridTextMeter::twipsToPixels(int twips) const
{
    return int(std::lround(twips * dpi_ / TwipsPerInch));
}
