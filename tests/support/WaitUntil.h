#pragma once

#include <QDeadlineTimer>
#include <QTest>

#include <functional>

// Lets the event loop run until the condition holds or the time is up; answers whether it held.
// (Qt's QTRY_ macros report to Qt Test, which a GoogleTest run does not see.)
inline bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 5000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}
