#include <gtest/gtest.h>

#include <QCoreApplication>

// The tests start processes (the SMTP server, the mailer itself): they need an application object.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
