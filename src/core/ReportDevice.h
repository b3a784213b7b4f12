#pragma once

#include <QString>

// Where a printed report goes: pages of fixed-width text, 155 characters across, in a monospaced
// font. Lines are whole physical lines that start at column 1.
class ReportDevice {
public:
    static constexpr int Columns = 155;

    virtual ~ReportDevice() = default;

    virtual int linesPerPage() const = 0;
    // Moves the print position down by a number of line heights (fractions allowed).
    virtual void advance(double lines) = 0;
    virtual void printLine(const QString& text) = 0;
    // A horizontal rule across the text area at the print position.
    virtual void rule() = 0;
    virtual void newPage() = 0;
    // Sets the report font again (each page check does).
    virtual void setFont() = 0;
    // Ends the document: the job goes to the printer, or the file is written.
    virtual void end() = 0;
    // False after a failure of the printer or the file; the job then stops.
    virtual bool ok() const = 0;
};
