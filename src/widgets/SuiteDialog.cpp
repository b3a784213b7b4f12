#include "SuiteDialog.h"

#include "RescaleScreen.h"
#include "core/ReportError.h"
#include "core/ServerNow.h"
#include "core/Services.h"
#include "core/SessionValues.h"

SuiteDialog::SuiteDialog(Services& services, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), services_(services)
{
}

bool SuiteDialog::RescaleOnce()
{
    if (!rescaled_ && services_.desktop)
        rescaled_ = RescaleScreen(this, services_.desktop->screenSize(), Session().AdjustedResolution);
    return rescaled_;
}

void SuiteDialog::MarkActive(const QString& formName)
{
    Session().ActiveScreenName = formName;
    Session().ActiveScreenCaption = windowTitle();
}

Database& SuiteDialog::database() const
{
    return DatabaseOf(services_);
}

MessageAnswer SuiteDialog::message(const QString& text, MessageIcon icon, MessageButtons buttons) const
{
    return ShowMessage(services_, text, icon, buttons);
}

QDateTime SuiteDialog::serverNow() const
{
    return ServerNow(services_);
}

QString SuiteDialog::reportError(const DbError& error, const QString& complement) const
{
    return ReportError(services_, error, complement);
}

QString SuiteDialog::reportError(const ErrorInfo& error, const QString& complement) const
{
    return ReportError(services_, error, complement);
}

void SuiteDialog::lockWarning() const
{
    ShowLockWarning(services_);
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
