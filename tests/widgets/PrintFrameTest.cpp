/*
 * Tests the report frame's title prefix and its page header. The header is printed through a
 * ReportJob onto a CapturingReportDevice, which records each printed line as text. The prefix is
 * built from the leading number of a screen title, and "XAT - " is used when the title has none.
 * The header test checks the returned line count and the position of each field within the
 * captured lines.
 */
#include "core/ReportJob.h"
#include "parts/PrintFrame.h"
#include "support/CapturingReportDevice.h"

#include <gtest/gtest.h>

namespace {

// The report frame is part of the library with the print support, hence a test of this suite.
TEST(PrintFrame, TitlePrefixAndPageHeader)
{
    // The prefix keeps the title's number up to and including "- ", so both numbered titles give
    // "XAT -" followed by that number.
    EXPECT_EQ(PrintFrame::ReportTitlePrefix(QStringLiteral("10.3.1- Consulta Ocorrências")), QStringLiteral("XAT -10.3.1- "));
    EXPECT_EQ(PrintFrame::ReportTitlePrefix(QStringLiteral("10.3.5- Situação Geral de Ocorrências")),
              QStringLiteral("XAT -10.3.5- "));
    EXPECT_EQ(PrintFrame::ReportTitlePrefix(QStringLiteral("Notificações")), QStringLiteral("XAT - "));

    QStringList lines;
    CapturingReportDevice device(lines, 60);
    ReportJob job(device, {});
    // The callback prints the column headings between the page and date lines and the closing
    // rule.
    const int used = PrintFrame::PrintPageHeader(job, 1, QStringLiteral("10.3.1- Consulta Ocorrências"),
                                                 QStringLiteral("RELAÇÃO"), QDateTime(QDate(2026, 12, 10), QTime(9, 5)),
                                                 [](ReportJob& j) { j.PrintLine(1, QStringLiteral("COLUNAS")); });
    // The returned count and the captured lines are checked separately: 7 against 6.
    EXPECT_EQ(used, 7);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], QStringLiteral("<regra>"));
    EXPECT_EQ(lines[1].left(13), QStringLiteral("XAT -10.3.1- "));
    // Offsets are zero-based, so "PÁGINA :" starts at index 138.
    EXPECT_EQ(lines[1].mid(138, 8), QStringLiteral("PÁGINA :"));
    EXPECT_EQ(lines[1].mid(150), QStringLiteral("    1"));  // "#,###" right-justified at 151-155
    // The date is day first, with a zero-padded hour and minute.
    EXPECT_EQ(lines[2].mid(132), QStringLiteral("DATA : 10/12/2026 09:05"));
    EXPECT_EQ(lines[3], QString());
    EXPECT_EQ(lines[4], QStringLiteral("COLUNAS"));
    EXPECT_EQ(lines[5], QStringLiteral("<regra>"));
}

}  // namespace
