#pragma once

#include "parts/ReportPrinterService.h"
#include "support/CapturingReportDevice.h"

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
