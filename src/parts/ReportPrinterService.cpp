/*
 * Begin lets the user choose a printer in the session's single QPrinter, then checks the
 * orientation through PrintFrame; either refusal gives no device. The copy count starts at one.
 */
#include "ReportPrinterService.h"

#include "PrintFrame.h"
#include "PrinterReportDevice.h"
#include "widgets/PrintDialogService.h"

QtReportPrinterService::QtReportPrinterService(PrintDialogService& dialog, const Services& services)
    : dialog_(dialog), services_(services)
{
    printer_.setCopyCount(1);
}

std::unique_ptr<ReportDevice> QtReportPrinterService::Begin(QWidget* parent, int wantedOrientation)
{
    if (!dialog_.choosePrinter(printer_, parent))
        return nullptr;
    if (!PrintFrame::PreparePrinter(services_, printer_, wantedOrientation))
        return nullptr;
    return std::make_unique<PrinterReportDevice>(printer_);
}
