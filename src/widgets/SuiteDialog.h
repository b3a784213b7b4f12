#pragma once

#include "core/DatabaseStep.h"
#include "GivenServices.h"
#include "ScreenControlsFwd.h"
#include "core/Services.h"

#include <QDialog>

class Database;
class QKeyEvent;
class DbError;
struct ErrorInfo;

// The base of the module's modal dialogs: what they are given (the services), the one-time rescale and,
// for the dialogs the standard error message names, the active-screen values. Each dialog places
// itself as its own description says.
class SuiteDialog : public QDialog, public GivenServices {
    Q_OBJECT

public:
    SuiteDialog(Services& services, QWidget* parent, Qt::WindowFlags flags);

signals:
    // The dialog met an error after which the program cannot go on.
    void mainWindowCloseRequested();

protected:
    // Rescales the dialog the first time it is shown, when the desktop is known; answers whether the
    // dialog has been rescaled.
    bool RescaleOnce();
    // The dialog becomes the active screen that the standard error message names.
    void MarkActive(const QString& formName);

    // The module's error policy for a database step of the dialog (see DatabaseStep.h): when the error
    // ends the program, the dialog closes and asks the main window to close.
    DbStep RunDbStep(const std::function<void()>& step, DbStepRules rules = {});

    // Enter on a button presses it, as on the screens.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool rescaled_ = false;
};
