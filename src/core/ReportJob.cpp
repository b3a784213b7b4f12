/*
 * Builds report lines from texts placed at columns, sends them to the device and counts them, so
 * CheckPage can begin a page and run the header before a block that would not fit.
 */
#include "ReportJob.h"

#include "ReportDevice.h"

ReportJob::ReportJob(ReportDevice& device, Header header) : device_(device), header_(std::move(header)) {}

void ReportJob::CheckPage(int lines)
{
    // With 60 lines per page, 55 counted and a block of 6, the sum 61 reaches 60, so a page
    // begins.
    if (lines_ + lines < device_.linesPerPage())
        return;
    device_.setFont();
    if (lines_ != NoPageBegun)
        device_.newPage();
    ++page_;
    lines_ = 0;
    lines_ = header_ ? header_(*this, page_) : 0;
}

void ReportJob::Place(int column, const QString& text)
{
    const int start = std::max(column, 1) - 1;
    if (line_.size() > start) {
        flush();  // the skipped line is not counted
    }
    line_ = line_.leftJustified(start, QLatin1Char(' ')) + text;
}

void ReportJob::flush()
{
    device_.printLine(line_);
    line_.clear();
}

void ReportJob::EndLine()
{
    flush();
    ++lines_;
}

void ReportJob::PrintLine(int column, const QString& text)
{
    Place(column, text);
    EndLine();
}

void ReportJob::Rule()
{
    device_.rule();
}

void ReportJob::Advance(double lines)
{
    device_.advance(lines);
}
