#pragma once

#include <QByteArray>
#include <QString>

class FlexGrid;

// A result grid as a text file: every row, the header rows too, one line each, of the columns that are
// not hidden. The cells are either followed by a delimiter or placed in fixed widths by their
// alignment. Lines end with CR LF; the file is in Windows-1252, the code page of the suite's text files,
// so that the spreadsheets and programs of the users' workstations read the accents right (a character
// the code page lacks is written as "?"). The grid is only read: its current cell stays where it was.
class GridExport {
public:
    struct Options {
        bool delimited = false;
        QString delimiter;            // after every cell, the last one of a line too, when delimited
        bool withoutAccents = false;  // texts through RemoveAccents
    };

    // One row as exported, without its line end.
    static QString Line(const FlexGrid& grid, int row, const Options& options);

    // The whole file. A delimited file whose name contains ".csv" (in any case) begins with the line
    // "sep=" and the delimiter, which tells spreadsheets the delimiter.
    static QByteArray Bytes(const FlexGrid& grid, const Options& options, const QString& fileName);

    // Writes the file whole, replacing an existing one, or leaves the folder as it was. False when the
    // file could not be written.
    static bool Write(const FlexGrid& grid, const Options& options, const QString& fileName);
};
