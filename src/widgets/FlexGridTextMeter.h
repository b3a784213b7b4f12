#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QStringView>

#include <array>
#include <optional>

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

    // How many leading characters of `text` it surely takes to cover `pixels` from where it starts
    // (a quarter more and two glyphs' width, for kerning and rounding), the whole text when it is
    // shorter; nothing when one of those characters is not printable Latin-1, whose width this meter
    // knows alone.
    std::optional<qsizetype> charactersCovering(QStringView text, qreal pixels) const;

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
