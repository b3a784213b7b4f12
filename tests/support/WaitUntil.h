#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

#include <functional>
#include <memory>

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

// Lets the event loop deliver every event posted before the call (the Enter a lookup posts to the field
// that opened it, say), so that a test may then check that nothing came of them. Posted events arrive
// in order, so a call queued now runs after them all.
inline bool WaitForPostedEvents()
{
    const auto delivered = std::make_shared<bool>(false);  // outlives a wait that gives up
    QMetaObject::invokeMethod(QCoreApplication::instance(), [delivered] { *delivered = true; }, Qt::QueuedConnection);
    return WaitUntil([&] { return *delivered; });
}
