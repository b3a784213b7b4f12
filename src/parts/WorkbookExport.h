#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <utility>

class FlexGrid;

// What a workbook tells of the query beside its cells.
struct WorkbookDetails {
    QString screenCaption;  // names the sheet and is the document's title
    QString author;
    QString company;
    QDateTime queried;  // the moment the query ran
    QList<std::pair<QString, QString>> parameters;  // name and value, as the document's custom properties
};

// A result grid as a spreadsheet workbook (.xlsx) of one sheet: the header rows in bold and frozen
// with the frozen columns, the visible columns in the grid's order at the grid's widths, each data
// cell typed by SpreadsheetCell. Written row by row in the library's constant-memory mode, to a
// temporary file beside the target that replaces it only once complete.
class WorkbookExport {
public:
    // The rows a sheet holds, header rows included.
    static constexpr int SheetRows = 1048576;

    static bool IsWorkbookName(const QString& fileName);  // ends in ".xlsx", in any case
    static QString WithWorkbookSuffix(const QString& fileName);

    // The caption as a sheet name: at most 31 characters, none of []:*?/\ and no apostrophe at
    // either end; "Consulta" when nothing is left.
    static QString SheetName(const QString& caption);

    static bool FitsOneSheet(const FlexGrid& grid);

    // Writes the workbook whole, replacing an existing file, or leaves the folder as it was. False when
    // the file could not be written.
    static bool Write(const FlexGrid& grid, const WorkbookDetails& details, bool withoutAccents,
                      const QString& fileName);
};
