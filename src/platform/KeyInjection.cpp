/*
 * Simulates an Enter press and release on a widget through the event queue.
 */
#include "KeyInjection.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

void PostEnterKey(QWidget* target)
{
    // A null target is ignored.
    if (!target)
        return;
    // Press and then release are posted in that order, so both arrive after the current handler
    // returns.
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
}
