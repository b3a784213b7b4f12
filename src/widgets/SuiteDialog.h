#pragma once

#include "core/Services.h"

#include <QDialog>

class Database;

// The base of the module's modal dialogs: what they are given (the services), the one-time rescale and,
// for the dialogs the standard error message names, the active-screen values. Each dialog places
// itself as its own description says.
class SuiteDialog : public QDialog {
    Q_OBJECT

public:
    SuiteDialog(Services& services, QWidget* parent, Qt::WindowFlags flags);

protected:
    // Rescales the dialog the first time it is shown, when the desktop is known; answers whether the
    // dialog has been rescaled.
    bool RescaleOnce();
    // The dialog becomes the active screen that the standard error message names.
    void MarkActive(const QString& formName);
    // The session's database and the message boxes, as the dialog was given them.
    Database& database() const;
    MessageAnswer message(const QString& text, MessageIcon icon = MessageIcon::None,
                          MessageButtons buttons = MessageButtons::Ok) const;

    Services& services_;

private:
    bool rescaled_ = false;
};
