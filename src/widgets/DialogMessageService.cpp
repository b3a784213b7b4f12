/*
 * Puts a MessageService message on screen as a modal QMessageBox. The text's line breaks are
 * turned into "\n", the icon and button set are mapped to Qt's, and the box runs over the active
 * window. The button pressed is then mapped back to a MessageAnswer.
 */
#include "DialogMessageService.h"

#include <QApplication>
#include <QMessageBox>

MessageAnswer DialogMessageService::show(const QString& text, MessageIcon icon, MessageButtons buttons,
                                         const QString& title)
{
    // activeWindow() may be null, and then the box has no parent.
    QMessageBox box(QApplication::activeWindow());
    // In the text below, the two-character pairs are replaced before lone CRs, so "a\r\nb" gives
    // one line break, not two.
    box.setWindowTitle(title);
    // Lines of the suite's messages end with CR alone.
    box.setText(QString(text)
                    .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                    .replace(QStringLiteral("\n\r"), QStringLiteral("\n"))
                    .replace(QLatin1Char('\r'), QLatin1Char('\n')));
    switch (icon) {
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    switch (buttons) {
    case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // A box shown during a busy step gets the ordinary pointer back while it waits for the user.
    const bool busy = QApplication::overrideCursor() != nullptr;
    // setOverrideCursor pushes onto Qt's cursor stack, so the restoreOverrideCursor after exec
    // brings the busy cursor back.
    if (busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    // exec blocks in a nested event loop until the user answers and returns the
    // QMessageBox::StandardButton pressed.
    const int answer = box.exec();
    if (busy)
        QApplication::restoreOverrideCursor();
    switch (answer) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    // Ok, and any code not listed above, comes back as Ok.
    default: return MessageAnswer::Ok;
    }
}
