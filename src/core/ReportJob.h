#pragma once

#include <QString>

#include <functional>

class ReportDevice;

// The pagination of a report: lines made of texts placed at columns, a line counter, and the page
// check that begins a new page with its header before a block that would not fit.
class ReportJob {
public:
    static constexpr int NoPageBegun = 9999;

    // The header prints the page's first lines (it receives the page number) and returns how many
    // lines it used.
    using Header = std::function<int(ReportJob& job, int page)>;

    ReportJob(ReportDevice& device, Header header);

    // Before a block of `lines` lines: when the counter plus the block reaches the lines per page,
    // a new page (unless none was begun yet) and its header.
    void CheckPage(int lines);

    // Places a text at a column (1-based) of the current line; when the line already reaches that
    // column, the line is printed and the text starts the next one at the same column.
    void Place(int column, const QString& text);
    // Prints the current line and counts it.
    void EndLine();
    // A whole line in one go.
    void PrintLine(int column, const QString& text);

    void Rule();
    void Advance(double lines);

    int lineCount() const { return lines_; }
    int page() const { return page_; }
    ReportDevice& device() { return device_; }

private:
    void flush();

    ReportDevice& device_;
    Header header_;
    QString line_;
    int lines_ = NoPageBegun;
    int page_ = 0;
};
