/*
 * Holds what every modal dialog shares: a one-time rescale, the active-screen session values,
 * database steps whose fatal errors close the dialog and signal the main window, and Enter
 * pressing the focused button.
 */
#include "SuiteDialog.h"

#include "ButtonFocus.h"
#include "RescaleScreen.h"
#include "core/ReportError.h"
#include "core/ServerNow.h"
#include "core/Services.h"
#include "core/SessionValues.h"

#include <QKeyEvent>

SuiteDialog::SuiteDialog(Services& services, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), GivenServices(services)
{
}

bool SuiteDialog::RescaleOnce()
{
    // rescaled_ stays false while RescaleScreen answers no, so a later call tries again; without a
    // desktop service nothing is tried.
    if (!rescaled_ && services_.desktop)
        rescaled_ = RescaleScreen(this, services_.desktop->screenSize(), Session().AdjustedResolution);
    return rescaled_;
}

void SuiteDialog::MarkActive(const QString& formName)
{
    Session().ActiveScreenName = formName;
    // The caption is taken from the window title at the moment of the call, so the title must be
    // set first.
    Session().ActiveScreenCaption = windowTitle();
}

DbStep SuiteDialog::RunDbStep(const std::function<void()>& step, DbStepRules rules)
{
    return RunDatabaseStep(services_, step,
                           [this] {
                               emit mainWindowCloseRequested();
                               reject();
                           },
                           rules);
}

void SuiteDialog::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && PressIfEnabledButton(focusWidget()))
        return;
    QDialog::keyPressEvent(event);
}
