#pragma once

#include "core/ReportDevice.h"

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
