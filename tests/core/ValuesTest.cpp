/*
 * Tests for value helpers: parsing amounts and writing them for SQL with the database decimal
 * separator, display patterns, tax-number masks, text helpers, path checks, and elapsed business
 * days. Amounts are compared through Currency's scaled integer, which in these cases holds four
 * decimal places. For example, 1234,56 gives 12345600. Session().DecimalSeparator is global state
 * that the SQL test changes partway through; it affects the overloads that take a Currency.
 */
#include "core/SessionValues.h"
#include "core/Values.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

struct AmountCase {
    const char* text;
    const char* separator;
    std::int64_t scaled;
};

TEST(Values, ParseAmountFollowsTheDatabaseSeparator)
{
    // With separator ",", "1234.56" gives 1234560000: the dot is read as grouping, giving 123456
    // units. "0,00005" gives 1, rounded up at the fifth decimal. "12.5xyz" gives 125000, read from
    // its leading number, while "abc" and empty text give 0.
    const AmountCase cases[] = {
        {"1.234,56", ",", 12345600}, {"1.234,56", ".", 12345600}, {"1234.56", ".", 12345600},
        {"1234.56", ",", 1234560000}, {"-12,5", ",", -125000},     {" 7 ", ",", 70000},
        {"abc", ",", 0},              {"abc", ".", 0},              {"12.5xyz", ".", 125000},
        {"0,00005", ",", 1},          {"", ".", 0},
    };
    for (const AmountCase& c : cases)
        EXPECT_EQ(ParseAmount(QString::fromUtf8(c.text), QString::fromLatin1(c.separator)).scaled(), c.scaled)
            << c.text << " sep " << c.separator;
}

struct SqlAmountCase {
    const char* text;
    const char* separator;
    const char* amount;
    const char* positive;
};

TEST(Values, AmountsForSql)
{
    // The positive column clamps negatives to zero. "0,005" rounds up to 0,01. "1.234.567" with
    // separator "," becomes 1234567,00 with the grouping dots removed. Text with a trailing
    // letter, "12,3a", gives zero here.
    const SqlAmountCase cases[] = {
        {"1234,5", ",", "1234,50", "1234,50"},
        {"12.5", ".", "12.50", "12.50"},
        {"abc", ",", "0,00", "0,00"},
        {"-5", ",", "-5,00", "0,00"},
        {"-5", ".", "-5.00", "0.00"},
        {"", ".", "0.00", "0.00"},
        {"1.234,56", ".", "1234.56", "1234.56"},
        {"1.234.567", ",", "1234567,00", "1234567,00"},
        {"0,005", ",", "0,01", "0,01"},
        {"12,3a", ",", "0,00", "0,00"},
    };
    for (const SqlAmountCase& c : cases) {
        const QString sep = QString::fromLatin1(c.separator);
        EXPECT_EQ(AmountToSql(QString::fromLatin1(c.text), sep), QString::fromLatin1(c.amount)) << c.text;
        EXPECT_EQ(PositiveAmountToSql(QString::fromLatin1(c.text), sep), QString::fromLatin1(c.positive)) << c.text;
    }
    // The Currency overloads take their separator from the session, so each pair of checks sets it
    // first. 12345678 scaled is 1234.5678, which rounds to "1234.57". The separator is left as ","
    // afterwards.
    Session().DecimalSeparator = QStringLiteral(".");
    EXPECT_EQ(AmountToSql(Currency::FromScaled(12345678)), QStringLiteral("1234.57"));
    EXPECT_EQ(PositiveAmountToSql(Currency::FromScaled(-10000)), QStringLiteral("0.00"));
    Session().DecimalSeparator = QStringLiteral(",");
    EXPECT_EQ(AmountToSql(Currency::FromScaled(-5000)), QStringLiteral("-0,50"));
}

TEST(Values, DisplayPatterns)
{
    const Currency amount = Currency::FromScaled(12345049);  // 1234,5049
    EXPECT_EQ(FormatPattern(amount, QStringLiteral("#,##0.00")), QStringLiteral("1.234,50"));
    // 1234.5050 rounds up to 1.234,51, while 1234.5049 above stays at 1.234,50.
    EXPECT_EQ(FormatPattern(Currency::FromScaled(12345050), QStringLiteral("#,##0.00")), QStringLiteral("1.234,51"));
    EXPECT_EQ(FormatPattern(Currency::FromUnits(1234567), QStringLiteral("###,##0.00")), QStringLiteral("1.234.567,00"));
    EXPECT_EQ(FormatPattern(Currency(), QStringLiteral("#,##0.00")), QStringLiteral("0,00"));
    EXPECT_EQ(FormatPattern(Currency::FromUnits(1234), QStringLiteral("#,###")), QStringLiteral("1.234"));
    // Zero under a pattern with no 0 digit gives empty text, while "##,##0" keeps a single "0".
    EXPECT_EQ(FormatPattern(Currency(), QStringLiteral("#,###")), QString());
    EXPECT_EQ(FormatPattern(Currency(), QStringLiteral("##,##0")), QStringLiteral("0"));
    EXPECT_EQ(FormatPattern(Currency::FromScaled(-12345000), QStringLiteral("#########0.00")), QStringLiteral("-1234,50"));
}

TEST(Values, TaxNumbers)
{
    // The stored CNPJ has fifteen digits; the leading zero is dropped, and the remaining fourteen
    // take the mask.
    EXPECT_EQ(FormatCnpj(QStringLiteral("011111111111111")), QStringLiteral("11.111.111/1111-11"));
    EXPECT_EQ(FormatCnpj(QStringLiteral("012345678000195")), QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(FormatCpf(QStringLiteral("12345678909")), QStringLiteral("123.456.789-09"));
    // Blank or short stored numbers keep their separators, and a reused string takes the new number whole.
    EXPECT_EQ(FormatCnpj(QString()), QStringLiteral("../-"));
    // The short "0123" loses its leading zero, and the digits fill the mask only as far as they
    // go: "12.3./-".
    EXPECT_EQ(FormatCnpj(QStringLiteral("0123")), QStringLiteral("12.3./-"));
    EXPECT_EQ(FormatCpf(QStringLiteral("123")), QStringLiteral("123..-"));
    QString reused = QStringLiteral("a much longer text than any tax number");
    FormatCpfInto(reused, u"12345678909");
    EXPECT_EQ(reused, QStringLiteral("123.456.789-09"));
    FormatCnpjInto(reused, u"012345678000195");
    EXPECT_EQ(reused, QStringLiteral("12.345.678/0001-95"));
}

TEST(Values, TextHelpers)
{
    EXPECT_EQ(RemoveAccents(QStringLiteral("Ação Ângela Müller Ñandú João ÉÊ ~´^`¨")),
              QStringLiteral("Acao Angela Muller Nandu Joao EE      "));
    EXPECT_EQ(RemoveAmpersands(QStringLiteral("&Arquivo && &Sair")), QStringLiteral("Arquivo  Sair"));
    EXPECT_EQ(BlankControlChars(QStringLiteral("a\r\nb\tc")), QStringLiteral("a  b c"));
    EXPECT_EQ(TrimmedRight(u"  ab c   "), QStringView(u"  ab c"));
    EXPECT_TRUE(TrimmedRight(u"   ").isEmpty());
    // Long padding, passed over a block at a time: every length of text and of padding around a block.
    for (const qsizetype kept : {0, 1, 15, 16, 17, 40}) {
        for (const qsizetype blanks : {0, 1, 15, 16, 17, 32, 5000}) {
            // A leading blank stays: only the trailing ones go.
            const QString head = kept > 1 ? QLatin1Char(' ') + QString(kept - 1, QLatin1Char('x')) : QString(kept, QLatin1Char('x'));
            EXPECT_EQ(TrimmedRight(head + QString(blanks, QLatin1Char(' '))), head) << kept << " + " << blanks;
        }
    }
    EXPECT_EQ(TrimmedRight(u"a\tb \u00a0   "), QStringView(u"a\tb \u00a0")) << "only blanks are trimmed";
    EXPECT_EQ(DoubleBackslashes(QStringLiteral("C:\\x\\y")), QStringLiteral("C:\\\\x\\\\y"));
    // Each doubled backslash becomes one, so two then four become one then two. A single backslash
    // is left as it is.
    EXPECT_EQ(CollapseBackslashes(QStringLiteral("\\\\x\\\\\\\\")), QStringLiteral("\\x\\\\"));
    EXPECT_EQ(CollapseBackslashes(QStringLiteral("a\\b")), QStringLiteral("a\\b"));
}

// PathExists is true for a directory, with or without a trailing slash, and for a file.
// FileMissing is true for a directory, a missing name and an empty path, and false only for the
// existing file.
TEST(Values, PathsAndFiles)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("anexo.txt"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(PathExists(dir.path()));
    EXPECT_TRUE(PathExists(dir.path() + QLatin1Char('/')));
    EXPECT_TRUE(PathExists(file));
    EXPECT_FALSE(PathExists(dir.filePath(QStringLiteral("nada"))));
    EXPECT_FALSE(FileMissing(file));
    EXPECT_TRUE(FileMissing(dir.path()));
    EXPECT_TRUE(FileMissing(dir.filePath(QStringLiteral("nada"))));
    EXPECT_TRUE(FileMissing(QString()));
}

}  // namespace

#include "core/BusinessDays.h"

#include <QTimeZone>

namespace {

TEST(BusinessDays, ElapsedDaysWithoutWeekends)
{
    // 2026-12-11 is a Friday.
    const QDate friday(2026, 12, 11);
    // Each case crosses whole hour boundaries. 08:30 to 09:10 crosses one and counts as 1/24 of a
    // day, while 09:00 to 09:45 crosses none and counts 0. Monday 08:00 to Tuesday 14:00 is 30
    // hours, giving 1.25.
    const struct {
        QDateTime from, to;
        double days;
    } cases[] = {
        {{friday, {10, 0}}, {friday.addDays(3), {10, 0}}, 1.0},                 // 72 / 24 - 2
        {{friday.addDays(3), {8, 0}}, {friday.addDays(4), {14, 0}}, 1.25},      // Monday to Tuesday
        {{friday.addDays(1), {9, 0}}, {friday.addDays(1), {17, 0}}, 0.0},       // within a Saturday
        {{friday.addDays(1), {9, 0}}, {friday.addDays(3), {9, 0}}, 0.0},        // 48 / 24 - 2
        {{friday.addDays(5), {8, 30}}, {friday.addDays(5), {9, 10}}, 1.0 / 24}, // one hour boundary
        {{friday, {17, 59}}, {friday, {18, 1}}, 1.0 / 24},
        {{friday, {9, 0}}, {friday, {9, 45}}, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(BusinessDaysElapsed(c.from, c.to), c.days)
            << c.from.toString().toStdString() << " -> " << c.to.toString().toStdString();
    // A null start time gives zero days.
    EXPECT_EQ(BusinessDaysElapsed(QDateTime(), QDateTime(friday, {9, 0})), 0.0);
}

TEST(BusinessDays, HoursAreCountedOnTheClockAcrossADaylightSavingNight)
{
    // Sao Paulo's clocks went from 00:00 to 01:00 on Sunday 2018-11-04: Friday 10:00 to Monday 10:00
    // is 71 hours of time but 72 on the clock, and the count is the clock's.
    const QTimeZone saoPaulo("America/Sao_Paulo");
    if (!saoPaulo.isValid())
        GTEST_SKIP() << "no time-zone data";
    const QDateTime friday(QDate(2018, 11, 2), QTime(10, 0), saoPaulo);
    const QDateTime monday(QDate(2018, 11, 5), QTime(10, 0), saoPaulo);
    // Confirms that the zone data holds the one-hour jump, so the check that follows really spans
    // it.
    ASSERT_EQ(friday.secsTo(monday), 71 * 3600);
    EXPECT_DOUBLE_EQ(BusinessDaysElapsed(friday, monday), 1.0);
}

}  // namespace
