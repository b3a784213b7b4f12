/*
 * Runs Qt's print dialog on the given printer with selection, page range and current page hidden
 * and collated copies offered, and answers whether the user accepted.
 */
#include "PrintDialogService.h"

#include <QPrintDialog>
#include <QPrinter>

bool QtPrintDialogService::choosePrinter(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    return dialog.exec() == QDialog::Accepted;
}
