#pragma once

#include "core/ReportDevice.h"
#include "parts/ReportPrinterService.h"

#include <QStringList>

// A report device that keeps the printed lines as text: rules, page breaks and the end of the job
// appear as marker lines, so that a report can be compared with a golden file.
class CapturingReportDevice : public ReportDevice {
public:
    explicit CapturingReportDevice(QStringList& lines, int linesPerPage) : lines_(lines), perPage_(linesPerPage) {}

    int linesPerPage() const override { return perPage_; }
    void advance(double) override {}
    void printLine(const QString& text) override
    {
        QString t = text;
        while (t.endsWith(QLatin1Char(' ')))
            t.chop(1);
        lines_.append(t);
    }
    void rule() override { lines_.append(QStringLiteral("<regra>")); }
    void newPage() override { lines_.append(QStringLiteral("<nova página>")); }
    void setFont() override {}
    void end() override { lines_.append(QStringLiteral("<fim>")); }
    bool ok() const override { return true; }

private:
    QStringList& lines_;
    int perPage_;
};

// The report printer of the tests: the print dialog is accepted (or cancelled) and the report captured.
class CapturingReportPrinter : public ReportPrinterService {
public:
    std::unique_ptr<ReportDevice> Begin(QWidget*, int wantedOrientation) override
    {
        ++begun;
        lastOrientation = wantedOrientation;
        if (cancel)
            return nullptr;
        lines.clear();
        return std::make_unique<CapturingReportDevice>(lines, linesPerPage);
    }

    QStringList lines;
    int linesPerPage = 60;
    bool cancel = false;
    int begun = 0;
    int lastOrientation = 0;
};
