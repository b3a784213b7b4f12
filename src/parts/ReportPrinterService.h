#pragma once

#include <QPrinter>

#include <memory>

class PrintDialogService;
struct Services;
class QWidget;
class ReportDevice;

// Starts the print job of a report: the print dialog of the main window and the orientation check.
class ReportPrinterService {
public:
    virtual ~ReportPrinterService() = default;
    // Nothing when the user cancelled the dialog or declined the orientation.
    virtual std::unique_ptr<ReportDevice> Begin(QWidget* parent, int wantedOrientation) = 0;
};

// The printer the user picks (a real printer or a PDF file), kept for the whole session like the
// main window's print dialog.
class QtReportPrinterService : public ReportPrinterService {
public:
    // The orientation question is asked through the services' message boxes.
    QtReportPrinterService(PrintDialogService& dialog, const Services& services);
    std::unique_ptr<ReportDevice> Begin(QWidget* parent, int wantedOrientation) override;

private:
    PrintDialogService& dialog_;
    const Services& services_;
    QPrinter printer_{QPrinter::HighResolution};
};
