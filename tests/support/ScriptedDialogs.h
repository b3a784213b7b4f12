#pragma once

#include "core/Services.h"
#include "widgets/PrintDialogService.h"

#include <QPrinter>
#include <QStringList>

#include <utility>

// File dialogs that answer what the test queued (an empty answer is a cancel) and record the questions.
class ScriptedFileDialogs : public FileDialogService {
public:
    QString openFileName(const QString& caption, const QString& folder, const QString& filter,
                         const QString& selectedFilter = {}) override
    {
        askedFilters.append({filter, selectedFilter});
        return answer(caption, folder);
    }
    QString saveFileName(const QString& caption, const QString& folder, const QString& filter,
                         const QString& selectedFilter = {}, QString* chosenFilter = nullptr) override
    {
        askedFilters.append({filter, selectedFilter});
        const QString chosen = chosenFilters.isEmpty() ? selectedFilter : chosenFilters.takeFirst();
        if (chosenFilter)
            *chosenFilter = chosen;
        return answer(caption, folder);
    }
    QString existingFolder(const QString& caption, const QString& folder) override { return answer(caption, folder); }

    QStringList answers;
    QStringList askedFolders;
    QList<std::pair<QString, QString>> askedFilters;  // the file types offered, and the one shown first
    QStringList chosenFilters;  // the file type the user leaves selected with each save answer, else the one shown

private:
    QString answer(const QString&, const QString& folder)
    {
        askedFolders.append(folder);
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};

// A print dialog that accepts with the printer writing a PDF file, or cancels.
class ScriptedPrintDialog : public PrintDialogService {
public:
    bool choosePrinter(QPrinter& printer, QWidget*) override
    {
        ++shown;
        if (!accept)
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfFile);
        printer.setPageOrientation(orientation);
        return true;
    }

    bool accept = true;
    QString pdfFile;
    QPageLayout::Orientation orientation = QPageLayout::Landscape;
    int shown = 0;
};
