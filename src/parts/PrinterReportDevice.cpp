/*
 * Draws report lines on a QPrinter with one QPainter held from construction to end. The
 * constructor measures the monospaced font to fix the character width, the line height and a left
 * margin that centres Columns characters. Each call then moves the vertical position y_ down the
 * page.
 */
#include "PrinterReportDevice.h"

#include <QFontMetricsF>
#include <QPrinter>

#include <cmath>

PrinterReportDevice::PrinterReportDevice(QPrinter& printer) : printer_(printer)
{
    font_ = QFont(QStringLiteral("Courier New"), 8);
    font_.setStyleHint(QFont::Monospace);
    font_.setBold(false);
    // If painting cannot begin, the metrics and linesPerPage stay zero and every drawing call does
    // nothing.
    ok_ = painter_.begin(&printer_);
    if (!ok_)
        return;
    painter_.setFont(font_);
    const QFontMetricsF metrics(painter_.font(), &printer_);
    charWidth_ = metrics.horizontalAdvance(QLatin1Char('W'));
    lineHeight_ = metrics.height();
    ascent_ = metrics.ascent();
    const QRect area = printer_.pageLayout().paintRectPixels(printer_.resolution());
    // Clamped at zero when the page is narrower than Columns characters.
    left_ = std::max<qreal>(0, (area.width() - Columns * charWidth_) / 2);
    linesPerPage_ = int(std::floor(area.height() / lineHeight_));
    painter_.setPen(Qt::black);
}

PrinterReportDevice::~PrinterReportDevice()
{
    if (painter_.isActive())
        painter_.end();
}

void PrinterReportDevice::advance(double lines)
{
    y_ += lines * lineHeight_;
}

void PrinterReportDevice::printLine(const QString& text)
{
    if (!ok_)
        return;
    // drawText places text by its baseline, so adding the ascent puts the text below y_.
    painter_.drawText(QPointF(left_, y_ + ascent_), text);
    y_ += lineHeight_;
}

void PrinterReportDevice::rule()
{
    if (ok_)
        painter_.drawLine(QPointF(left_, y_), QPointF(left_ + Columns * charWidth_, y_));
}

void PrinterReportDevice::newPage()
{
    // A failed page break keeps ok_ false for the rest of the report.
    if (ok_ && !printer_.newPage())
        ok_ = false;
    y_ = 0;
}

void PrinterReportDevice::setFont()
{
    if (ok_)
        painter_.setFont(font_);
}

void PrinterReportDevice::end()
{
    if (painter_.isActive()) {
        painter_.setPen(Qt::black);
        ok_ = painter_.end() && ok_;
    }
    printer_.setCopyCount(1);  // the next report starts again from one copy
}
