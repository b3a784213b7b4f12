#pragma once

#include <QDateTime>
#include <QString>

// What the program asks of the desktop, behind interfaces with a real and a test implementation.

enum class MessageIcon { None, Information, Warning, Critical, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows a message box and returns the button chosen. Lines of `text` may end with CR.
    virtual MessageAnswer show(const QString& text, MessageIcon icon, MessageButtons buttons,
                               const QString& title) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// The services the program runs with; installed at start, replaced by tests.
struct Services {
    MessageService* messages = nullptr;
    Clock* clock = nullptr;
};

Services& AppServices();
