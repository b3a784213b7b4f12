#include "parts/PrintFrame.h"
#include "core/ReportJob.h"
#include "support/CapturingReport.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportJob, ABlockThatReachesTheLastLineGoesToANewPage)
{
    QStringList lines;
    CapturingReportDevice device(lines, 60);
    int headers = 0;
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
    EXPECT_EQ(lines.filter(QStringLiteral("<nova página>")).size(), 1);
    EXPECT_EQ(lines.first(), QStringLiteral("CABEÇALHO 1"));
}

TEST(ReportJob, TextsGoToTheirColumnsAndOverflowToTheNextLine)
{
    QStringList lines;
    CapturingReportDevice device(lines, 60);
    ReportJob job(device, {});
    job.Place(1, QStringLiteral("Cliente"));
    job.Place(10, QStringLiteral("Nome comprido demais"));
    job.Place(20, QStringLiteral("Valor"));  // the line already reaches column 20
    job.EndLine();
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Cliente  Nome comprido demais"),
                                  QString(19, QLatin1Char(' ')) + QStringLiteral("Valor")}));
    EXPECT_EQ(job.lineCount(), ReportJob::NoPageBegun + 1);  // the skipped line is not counted
}

TEST(PrintFrame, TitlePrefixAndPageHeader)
{
    EXPECT_EQ(PrintFrame::ReportTitlePrefix(QStringLiteral("10.3.1- Consulta Ocorrências")), QStringLiteral("XAT -10.3.1- "));
    EXPECT_EQ(PrintFrame::ReportTitlePrefix(QStringLiteral("10.3.5- Situação Geral de Ocorrências")),
              QStringLiteral("XAT -10.3.5- "));
    EXPECT_EQ(PrintFrame::ReportTitlePrefix(QStringLiteral("Notificações")), QStringLiteral("XAT - "));

    QStringList lines;
    CapturingReportDevice device(lines, 60);
    ReportJob job(device, {});
    const int used = PrintFrame::PrintPageHeader(job, 1, QStringLiteral("10.3.1- Consulta Ocorrências"),
                                                 QStringLiteral("RELAÇÃO"), QDateTime(QDate(2026, 12, 10), QTime(9, 5)),
                                                 [](ReportJob& j) { j.PrintLine(1, QStringLiteral("COLUNAS")); });
    EXPECT_EQ(used, 7);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], QStringLiteral("<regra>"));
    EXPECT_EQ(lines[1].left(13), QStringLiteral("XAT -10.3.1- "));
    EXPECT_EQ(lines[1].mid(138, 8), QStringLiteral("PÁGINA :"));
    EXPECT_EQ(lines[1].mid(150), QStringLiteral("    1"));  // "#,###" right-justified at 151-155
    EXPECT_EQ(lines[2].mid(132), QStringLiteral("DATA : 10/12/2026 09:05"));
    EXPECT_EQ(lines[3], QString());
    EXPECT_EQ(lines[4], QStringLiteral("COLUNAS"));
    EXPECT_EQ(lines[5], QStringLiteral("<regra>"));
}

}  // namespace
