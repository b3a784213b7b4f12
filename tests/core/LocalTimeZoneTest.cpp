/*
 * Checks that PinLocalTimeZone points TZ at ":/etc/localtime" when TZ is unset, without moving any
 * local time, and that it leaves a zone the user set unchanged. The fixture saves TZ first and
 * restores it afterwards, so one case cannot change the zone seen by the next.
 */
#include "platform/LocalTimeZone.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QFileInfo>
#include <QTimeZone>

#include <ctime>
#include <optional>

namespace {

// Restores the process's TZ after each case.
class LocalTimeZoneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An empty saved_ means TZ was unset, so TearDown unsets it rather than setting it to
        // empty text.
        if (qEnvironmentVariableIsSet("TZ"))
            saved_ = qgetenv("TZ");
    }
    void TearDown() override
    {
        if (saved_)
            qputenv("TZ", *saved_);
        else
            qunsetenv("TZ");
        // tzset makes the C library reread the restored TZ.
        tzset();
    }
    std::optional<QByteArray> saved_;
};

TEST_F(LocalTimeZoneTest, AnUnsetZoneNamesTheSystemFileAndKeepsTheSameLocalTimes)
{
    if (!QFileInfo::exists(QStringLiteral("/etc/localtime")))
        GTEST_SKIP() << "no system zone file";
    qunsetenv("TZ");
    // The baseline is taken with TZ unset. January and July dates cover both standard and daylight
    // offsets.
    tzset();
    const QDateTime winter(QDate(2026, 1, 15), QTime(12, 0));
    const QDateTime summer(QDate(2026, 7, 15), QTime(12, 0));
    const qint64 winterEpoch = winter.toMSecsSinceEpoch(), summerEpoch = summer.toMSecsSinceEpoch();

    PinLocalTimeZone();
    EXPECT_EQ(qgetenv("TZ"), QByteArray(":/etc/localtime"));
    EXPECT_EQ(QDateTime(QDate(2026, 1, 15), QTime(12, 0)).toMSecsSinceEpoch(), winterEpoch);
    EXPECT_EQ(QDateTime(QDate(2026, 7, 15), QTime(12, 0)).toMSecsSinceEpoch(), summerEpoch);
}

TEST_F(LocalTimeZoneTest, AZoneTheUserSetIsLeftAlone)
{
    qputenv("TZ", "America/Sao_Paulo");
    PinLocalTimeZone();
    EXPECT_EQ(qgetenv("TZ"), QByteArray("America/Sao_Paulo"));
}

}  // namespace
