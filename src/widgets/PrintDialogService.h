#pragma once

class QPrinter;
class QWidget;

// The print dialog of the main window: the user picks the printer, the copies and the orientation.
class PrintDialogService {
public:
    virtual ~PrintDialogService() = default;
    // False when the user cancelled.
    virtual bool choosePrinter(QPrinter& printer, QWidget* parent) = 0;
};

// The real dialog, with the options the reports need: no page range selection, copies handled by
// the printer driver.
class QtPrintDialogService : public PrintDialogService {
public:
    bool choosePrinter(QPrinter& printer, QWidget* parent) override;
};
