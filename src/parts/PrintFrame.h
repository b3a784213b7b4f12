#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

class QPrinter;
struct Services;
class ReportJob;

// The shared pieces of every printed report.
namespace PrintFrame {

enum Orientation { Portrait = 1, Landscape = 2, Either = 3 };

// Checks the orientation chosen in the print dialog against the report's; asks before printing a
// landscape report in portrait (or the reverse). The orientation itself is never changed.
bool PreparePrinter(const Services& services, QPrinter& printer, int wanted);

// "XAT -" followed by the caption up to its first "-" and a blank: "XAT -10.3.1- ".
QString ReportTitlePrefix(const QString& menuCaption);

// The page header of the query reports: a rule; the title prefix and company with the page number;
// the report title with the workstation's date and time; an empty line; then the screen's own lines
// (parameters, headings); a second rule. Returns the lines the page check counts for it: the lines
// printed and three for the top margin and the two rules.
int PrintPageHeader(ReportJob& job, int page, const QString& menuCaption, const QString& title,
                    const QDateTime& now, const std::function<void(ReportJob&)>& screenLines);

inline const QString InterruptedLine =
    QStringLiteral("RELATÓRIO FOI INTERROMPIDO PELO USUÁRIO ANTES DO TÉRMINO NORMAL");

}  // namespace PrintFrame
