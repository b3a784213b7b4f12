#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QStringView>

#include <array>

// Measures cell texts in a grid's font, in twips, the way column widths are fitted: the text with one
// blank before and after. Shaping a text is slow, and a fill measures millions of them, so a text is
// measured as the sum of its characters' advances, kept per font as they are first met; kerning is
// left out, which may leave a column a pixel wider, never narrower than its text. Texts with
// characters that only make sense shaped (combining marks, surrogate pairs, controls) are shaped.
class FlexGridTextMeter {
public:
    FlexGridTextMeter(const QFont& font, const QPaintDevice* device);

    int paddedWidthTwips(QStringView text) const;

    // False when the padded text surely fits in `twips`, judged from its length alone.
    bool couldBeWider(QStringView text, int twips) const;

    int pixelsToTwips(qreal pixels) const;
    int twipsToPixels(int twips) const;

private:
    static constexpr qreal NeedsShaping = -1;
    qreal otherAdvance(QChar c) const;

    QFontMetricsF metrics_;
    int dpi_;
    qreal blank_;
    qreal widestChar_;
    std::array<qreal, 256> latin1Advances_;    // NeedsShaping for control characters and the soft hyphen
    mutable QHash<char16_t, qreal> otherAdvances_;  // dashes, quotes, the euro sign...
};
