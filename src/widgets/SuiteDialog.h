#pragma once

#include <QDialog>

struct Services;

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

    Services& services_;

private:
    bool rescaled_ = false;
};
