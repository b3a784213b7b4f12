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
// Advances are summed in 64ths of a pixel, the fonts' own unit, so that a sum is exact and cheap.
class FlexGridTextMeter {
public:
    FlexGridTextMeter(const QFont& font, const QPaintDevice* device);

    int paddedWidthTwips(QStringView text) const;

    // The padded width of `text` when it is wider than `twips`, otherwise `twips`: what a column fitted
    // to the text becomes. Most texts of a fill are judged from their length alone.
    int widerTwips(QStringView text, int twips) const;

    // How many leading characters of `text` it surely takes to cover `pixels` from where it starts
    // (a quarter more and two glyphs' width, for kerning and rounding), the whole text when it is
    // shorter; nothing when one of those characters is not printable Latin-1, whose width this meter
    // knows alone.
    std::optional<qsizetype> charactersCovering(QStringView text, qreal pixels) const;

    int pixelsToTwips(qreal pixels) const;
    int twipsToPixels(int twips) const;

private:
    using Units = qint64;  // 64ths of a pixel
    static constexpr int UnitsPerPixel = 64;
    static constexpr qint32 NeedsShaping = -1;

    // The padded width in units, or nothing when the text has to be shaped.
    std::optional<Units> paddedUnits(QStringView text) const;
    int shapedWidthTwips(QStringView text) const;
    int unitsToTwips(Units units) const;
    // The widest padded text, in units, that still fits in `twips`.
    Units unitsWithin(int twips) const;
    qint32 otherAdvance(QChar c) const;

    QFontMetricsF metrics_;
    int dpi_;
    qint32 blank_;
    qint32 widestChar_;        // of the whole font
    qint32 widestLatin1Char_;  // of the characters up to U+00FF, narrower by half in most fonts
    std::array<qint32, 256> latin1Advances_;    // NeedsShaping for control characters and the soft hyphen
    mutable QHash<char16_t, qint32> otherAdvances_;  // dashes, quotes, the euro sign...
};
