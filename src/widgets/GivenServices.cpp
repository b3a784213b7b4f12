/*
 * Each method passes the screen's own services to the matching module routine, so that a screen
 * only ever reaches what it was given.
 */
#include "GivenServices.h"

#include "core/ReportError.h"
#include "core/ServerNow.h"

Database& GivenServices::database() const
{
    return DatabaseOf(services_);
}

MessageAnswer GivenServices::message(const QString& text, MessageIcon icon, MessageButtons buttons) const
{
    return ShowMessage(services_, text, icon, buttons);
}

QDateTime GivenServices::serverNow() const
{
    return ServerNow(services_);
}

QString GivenServices::reportError(const DbError& error, const QString& complement) const
{
    return ReportError(services_, error, complement);
}

// This overload takes an ErrorInfo instead of a DbError and, like it, returns ReportError's string
// unchanged.
QString GivenServices::reportError(const ErrorInfo& error, const QString& complement) const
{
    return ReportError(services_, error, complement);
}

void GivenServices::lockWarning() const
{
    ShowLockWarning(services_);
}
