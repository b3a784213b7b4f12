#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

// Types the text into the widget as a user does: one key event per character, a character beyond the
// Basic Multilingual Plane being one event with both halves of its pair. (QTest::keyClicks aborts on
// text that is not ASCII.)
inline void TypeText(QWidget* widget, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::KeyAction::Click, widget, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}
