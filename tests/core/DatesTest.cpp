/*
 * Checks the date and time helpers: two-digit years widen around a pivot, digit strings become
 * dates only when they name a real calendar day, a time whose minutes pass 59 carries into the
 * hour, and timestamps in the database's stored form turn into grid text, sort keys and bare
 * digits.
 */
#include "core/Dates.h"

#include <gtest/gtest.h>

namespace {

TEST(Dates, ExpandShortDate)
{
    // The pair 89 and 90 marks the pivot: "050189" becomes 2089 and "050190" becomes 1990.
    // Eight-digit input and too-short input come back unchanged.
    EXPECT_EQ(ExpandShortDate(QStringLiteral("050189")), QStringLiteral("05012089"));
    EXPECT_EQ(ExpandShortDate(QStringLiteral("050190")), QStringLiteral("05011990"));
    EXPECT_EQ(ExpandShortDate(QStringLiteral("311299")), QStringLiteral("31121999"));
    EXPECT_EQ(ExpandShortDate(QStringLiteral("05012024")), QStringLiteral("05012024"));
    EXPECT_EQ(ExpandShortDate(QStringLiteral("0501")), QStringLiteral("0501"));
}

TEST(Dates, DateFromDigitsAcceptsOnlyCalendarDates)
{
    EXPECT_EQ(DateFromDigits(QStringLiteral("29022024")), QDate(2024, 2, 29));
    EXPECT_EQ(DateFromDigits(QStringLiteral("050124")), QDate(2024, 1, 5));
    // Each refusal covers one rule: February 29 in a non-leap year, April 31, day zero, month 13,
    // empty text, letters among the digits, and nine digits.
    for (const char* bad : {"29022023", "31042024", "00012024", "01132024", "", "12ab2024", "123456789"})
        EXPECT_FALSE(DateFromDigits(QString::fromLatin1(bad)).has_value()) << bad;
}

TEST(Dates, MomentsTimesAndStoredDates)
{
    EXPECT_EQ(Moment(QStringLiteral("10032026"), QStringLiteral("1730")).addSecs(48 * 3600).toString("ddMMyyyyHHmm"),
              QStringLiteral("120320261730"));
    // "1275" reads as 12 hours and 75 minutes, and the expected 13:15 shows the extra minutes roll
    // into the next hour instead of being refused.
    EXPECT_EQ(Moment(QStringLiteral("10122026"), QStringLiteral("1275")).toString("HHmm"), QStringLiteral("1315"));
    EXPECT_FALSE(Moment(QStringLiteral("31022026"), QStringLiteral("1000")).isValid());
    EXPECT_EQ(PaddedTime(QStringLiteral("930")), QStringLiteral("0930"));
    EXPECT_TRUE(IsValidTime(QStringLiteral("2359")));
    EXPECT_FALSE(IsValidTime(QStringLiteral("2400")));

    const QString stored = QStringLiteral("2026-12-10 09:05:00");
    EXPECT_EQ(GridMoment(stored, false, true), QStringLiteral("10/12/2026 09:05"));
    EXPECT_EQ(GridMoment(stored, false, false), QStringLiteral("10/12/2026"));
    // An empty stored value with the first flag set gives ten blanks in grid form. In key form it
    // gives "00000000", so empty rows still sort.
    EXPECT_EQ(GridMoment({}, true, true), QString(10, u' '));
    EXPECT_EQ(GridMomentKey(stored, false, true), QStringLiteral("202612100905"));
    EXPECT_EQ(GridMomentKey({}, true, false), QStringLiteral("00000000"));
    EXPECT_EQ(DateDigits(stored), QStringLiteral("10122026"));
    EXPECT_EQ(TimeDigits(stored), QStringLiteral("0905"));

    // Both engines' ways of giving a day back.
    EXPECT_EQ(StoredDay(u"2026-12-10 00:00:00"), QDate(2026, 12, 10));
    // Both a dashed timestamp with a time and a slashed date without one give the same kind of
    // day.
    EXPECT_EQ(StoredDay(u"2026/01/05"), QDate(2026, 1, 5));
    EXPECT_FALSE(StoredDay(u"").isValid());
}

}  // namespace
