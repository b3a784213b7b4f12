#include "platform/LocalTimeZone.h"
#include <gtest/gtest.h>

#include <QApplication>

// Screen tests need an application object; they run on the offscreen platform.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PinLocalTimeZone();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
