/*
 * Holds report helpers: an orientation check before printing, a title prefix built from the menu
 * caption, and the page header each query report prints through a ReportJob. The header returns
 * the lines it used so the caller can count them against the page.
 */
#include "PrintFrame.h"

#include "core/Dates.h"
#include "core/ReportJob.h"
#include "core/Currency.h"
#include "core/Services.h"
#include "core/SessionValues.h"
#include "core/Values.h"

#include <QPrinter>

bool PrintFrame::PreparePrinter(const Services& services, QPrinter& printer, int wanted)
{
    if (wanted == Either)
        return true;
    // Only landscape maps to Landscape; every other printer orientation counts as Portrait.
    const int current = printer.pageLayout().orientation() == QPageLayout::Landscape ? Landscape : Portrait;
    if (current == wanted)
        return true;
    // The question depends only on the printer's current orientation.
    const QString text = current == Portrait
                             ? QStringLiteral("A impressora esta configurada para imprimir no modo retrato.\n\r"
                                              "No entanto é necessário imprimir este relatorio no modo paisagem.\n\r"
                                              "Deseja prosseguir?")
                             : QStringLiteral("A impressora esta configurada para imprimir no modo paisagem.\n\r"
                                              "No entanto é possível imprimir este relatorio no modo retrato.\n\r"
                                              "Deseja prosseguir?");
    return ShowMessage(services, text, MessageIcon::Warning, MessageButtons::YesNo, QStringLiteral("ATENÇÃO!")) ==
           MessageAnswer::Yes;
}

QString PrintFrame::ReportTitlePrefix(const QString& menuCaption)
{
    const QString module = ProgramInfo::ModuleId.mid(4, 3);  // "XAT"
    const qsizetype dash = menuCaption.indexOf(QLatin1Char('-'));
    // "10.3.1- Consulta" has its dash at index 6, so left(7) gives "10.3.1-" and the result is
    // "XAT -10.3.1- ". A caption without a dash gives the module, " -" and a blank.
    return module + QStringLiteral(" -") + (dash >= 0 ? menuCaption.left(dash + 1) : QString()) + QLatin1Char(' ');
}

int PrintFrame::PrintPageHeader(ReportJob& job, int page, const QString& menuCaption, const QString& title,
                                const QDateTime& now, const std::function<void(ReportJob&)>& screenLines)
{
    const int before = job.lineCount();
    job.Advance(1);
    job.Rule();
    job.Advance(0.1);
    job.Place(1, ReportTitlePrefix(menuCaption) + Session().CompanyName);
    job.Place(139, QStringLiteral("PÁGINA :"));
    // Page 1234 prints as "1,234", right-aligned in five characters after the label.
    job.Place(151, FormatPattern(Currency::FromUnits(page), QStringLiteral("#,###")).rightJustified(5));
    job.EndLine();
    job.Place(1, title);
    job.Place(133, QStringLiteral("DATA :"));
    job.Place(140, now.toString(DateFormat::ShownMinutes));
    job.EndLine();
    job.EndLine();
    if (screenLines)
        screenLines(job);
    job.Rule();
    job.Advance(0.1);
    // The count comes from the job's line count before and after, so the screen's own lines are
    // included however many there are.
    return job.lineCount() - before + 3;
}
