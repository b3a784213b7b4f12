#pragma once

#include "WaitUntil.h"

#include <QApplication>
#include <QTimer>

#include <functional>

// Runs `open`, which shows a modal dialog of type T and waits in it, and `drive` on that dialog once it
// is the active modal window and `ready` holds. A dialog that `drive` leaves open is rejected, and one
// that never gets ready is closed, so that the test never hangs. Answers whether `drive` ran.
template <typename T>
bool DriveModal(const std::function<void()>& open, const std::function<void(T&)>& drive,
                const std::function<bool(T&)>& ready = [](T&) { return true; })
{
    bool driven = false;
    QTimer::singleShot(0, [&] {
        T* dialog = nullptr;
        const bool shown = WaitUntil([&] {
            dialog = qobject_cast<T*>(QApplication::activeModalWidget());
            return dialog && ready(*dialog);
        });
        if (!shown) {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            return;
        }
        drive(*dialog);
        driven = true;
        if (dialog->isVisible())
            dialog->reject();
    });
    open();
    return driven;
}
