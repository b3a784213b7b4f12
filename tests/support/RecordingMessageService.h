/*
 * Test doubles for two program services: a message service that records each box and replays
 * queued answers, and a clock frozen at a moment the test can move with set().
 */
#pragma once

#include "core/Services.h"

#include <QList>
#include <QString>

#include <deque>

// Records every message box instead of showing it; answers from a queue (Ok when empty).
class RecordingMessageService : public MessageService {
public:
    struct Shown {
        QString text;
        MessageIcon icon;
        MessageButtons buttons;
        QString title;
    };

    MessageAnswer show(const QString& text, MessageIcon icon, MessageButtons buttons, const QString& title) override
    {
        shown.append({text, icon, buttons, title});
        // With nothing queued, a Yes/No or Yes/No/Cancel box is answered Yes and any other Ok, so
        // a confirmation goes ahead.
        if (answers.empty())
            return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? MessageAnswer::Yes
                                                                                               : MessageAnswer::Ok;
        const MessageAnswer a = answers.front();
        answers.pop_front();
        return a;
    }

    QList<Shown> shown;
    std::deque<MessageAnswer> answers;
};

class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime at) : at_(std::move(at)) {}
    QDateTime now() const override { return at_; }
    void set(QDateTime at) { at_ = std::move(at); }

private:
    QDateTime at_;
};
