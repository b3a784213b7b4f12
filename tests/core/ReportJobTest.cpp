/*
 * Checks page and column handling in ReportJob, which prints through a device that here captures
 * lines into a list, with 60 lines to a page. The header callback receives the job and the page
 * number, prints its own lines and returns how many it used. That number becomes the line count
 * after each page break.
 */
#include "core/ReportJob.h"
#include "support/CapturingReportDevice.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportJob, ABlockThatReachesTheLastLineGoesToANewPage)
{
    QStringList lines;
    CapturingReportDevice device(lines, 60);
    int headers = 0;
    // The callback returns 5, so counting starts at 5 below the header.
    ReportJob job(device, [&](ReportJob& j, int page) {
        ++headers;
        j.PrintLine(1, QStringLiteral("CABEÇALHO %1").arg(page));
        return 5;
    });
    job.CheckPage(3);  // no page yet: the first header, without a page break
    EXPECT_EQ(headers, 1);
    EXPECT_EQ(job.lineCount(), 5);
    while (job.lineCount() < 56)
        job.PrintLine(1, QStringLiteral("x"));
    job.CheckPage(3);  // 56 + 3 < 60: fits
    EXPECT_EQ(headers, 1);
    job.PrintLine(1, QStringLiteral("y"));
    job.CheckPage(3);  // 57 + 3 reaches 60
    EXPECT_EQ(headers, 2);
    EXPECT_EQ(job.page(), 2);
    // Exactly one page break was recorded, and the first captured line is the first header.
    EXPECT_EQ(lines.filter(QStringLiteral("<nova página>")).size(), 1);
    EXPECT_EQ(lines.first(), QStringLiteral("CABEÇALHO 1"));
}

TEST(ReportJob, TextsGoToTheirColumnsAndOverflowToTheNextLine)
{
    QStringList lines;
    CapturingReportDevice device(lines, 60);
    // An empty header callback means no header is printed.
    ReportJob job(device, {});
    job.Place(1, QStringLiteral("Cliente"));
    job.Place(10, QStringLiteral("Nome comprido demais"));
    job.Place(20, QStringLiteral("Valor"));  // the line already reaches column 20
    job.EndLine();
    // Column 10 is reached by padding Cliente with two blanks. Valor moves to a new line and is
    // padded with 19 blanks to reach column 20.
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Cliente  Nome comprido demais"),
                                  QString(19, QLatin1Char(' ')) + QStringLiteral("Valor")}));
    EXPECT_EQ(job.lineCount(), ReportJob::NoPageBegun + 1);  // the skipped line is not counted
}

}  // namespace
