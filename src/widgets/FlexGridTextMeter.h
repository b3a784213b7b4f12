#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QStringView>

#include <array>

// Measures cell texts in a grid's font, in twips, the way column widths are fitted: the text with one
// blank before and after. Exact measuring shapes the text and is slow, so it is kept for the texts
// that could be wider than their column; the cheap bounds below answer for all the others.
class FlexGridTextMeter {
public:
    FlexGridTextMeter(const QFont& font, const QPaintDevice* device);

    int paddedWidthTwips(QStringView text) const;

    // False only when the padded text is surely not wider than `twips`.
    bool couldBeWider(QStringView text, int twips) const;

    int pixelsToTwips(qreal pixels) const;
    int twipsToPixels(int twips) const;

private:
    QFontMetricsF metrics_;
    qreal dpi_;
    qreal blank_;
    qreal widestChar_;
    std::array<qreal, 256> latin1Advances_;
};
