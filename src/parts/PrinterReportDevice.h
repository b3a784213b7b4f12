#pragma once

#include "core/ReportDevice.h"

#include <QFont>
#include <QPainter>

class QPrinter;

// A report on a printer (or a PDF file, when the print dialog chose one): "Courier New" 8 points
// (Liberation Mono, metric-compatible, on this platform), 155 columns centred on the page.
class PrinterReportDevice : public ReportDevice {
public:
    explicit PrinterReportDevice(QPrinter& printer);
    ~PrinterReportDevice() override;

    int linesPerPage() const override { return linesPerPage_; }
    void advance(double lines) override;
    void printLine(const QString& text) override;
    void rule() override;
    void newPage() override;
    void setFont() override;
    void end() override;
    bool ok() const override { return ok_; }

private:
    QPrinter& printer_;
    QPainter painter_;
    QFont font_;
    qreal charWidth_ = 0;
    qreal lineHeight_ = 0;
    qreal ascent_ = 0;
    qreal left_ = 0;
    qreal y_ = 0;
    int linesPerPage_ = 0;
    bool ok_ = false;
};
