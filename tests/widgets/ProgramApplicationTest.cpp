/*
 * Checks that a failure escaping an event handler is shown once through the message service and
 * that shown windows are closed. The test swaps a recording message service into AppServices and
 * restores the saved services at the end. It covers both a database error and a plain standard
 * exception.
 */
#include "support/RecordingMessageService.h"
#include "core/Services.h"
#include "db/DbError.h"
#include "widgets/ProgramApplication.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <stdexcept>

namespace {

// What escapes an event handler is told once, and the program's windows are asked to close in order.
TEST(ProgramApplication, AnEscapedFailureIsReportedAndTheWindowsClose)
{
    RecordingMessageService messages;
    // The whole services value is copied so the assignment at the end puts back every member, not
    // only messages.
    const Services saved = AppServices();
    AppServices().messages = &messages;

    QWidget window;
    window.show();
    ASSERT_TRUE(ProgramApplication::ReportEscaped(std::make_exception_ptr(
        DbError(DbErrorNumber::OdbcCallFailed, QStringLiteral("42P01"), 7, QStringLiteral("tabela inexistente"), {}))));
    ASSERT_EQ(messages.shown.size(), 1);
    // A database error's message starts with its error number and then its description, each
    // ending in CR.
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("Error #  3146\r    tabela inexistente\r")));
    // The window is only checked after pending events run, because closing goes through the event
    // loop.
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible());

    window.show();
    // Any other exception is reported too, with its own text carried into the message.
    EXPECT_TRUE(ProgramApplication::ReportEscaped(std::make_exception_ptr(std::runtime_error("sem memória"))));
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_TRUE(messages.shown[1].text.contains(QStringLiteral("sem memória")));
    AppServices() = saved;
}

}  // namespace
