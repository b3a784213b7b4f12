#include "ReportError.h"

#include "db/DbError.h"
#include "Services.h"
#include "SessionValues.h"

ErrorInfo ErrorInfo::From(const DbError& error)
{
    return ErrorInfo{error.number(), error.message(), error.source(), error.lostConnection()};
}

QString ReportError(const Services& services, const ErrorInfo& error, const QString& complement)
{
    QString text = QStringLiteral("Error #  %1\r").arg(error.number);
    text += QStringLiteral("    %1\r").arg(error.description);
    text += QStringLiteral("    (Origem : %1)\r").arg(error.source);
    text += QStringLiteral("  (Programa : %1)\r").arg(Session().ActiveScreenName);
    if (!complement.trimmed().isEmpty())
        text += QStringLiteral("  %1 \r").arg(complement);
    // A lost connection is told once: the calls after it (an activation reading again, the removal of
    // the connection row as the main window closes) fail the same way while the program ends.
    static quint64 toldLostConnection = 0;
    if (error.lostConnection != 0) {
        if (error.lostConnection == toldLostConnection)
            return text;
        toldLostConnection = error.lostConnection;
    }
    ShowMessage(services, text);
    return text;
}

QString ReportError(const Services& services, const DbError& error, const QString& complement)
{
    return ReportError(services, ErrorInfo::From(error), complement);
}

RunningScreen::RunningScreen(const QString& formName) : previous_(Session().ActiveScreenName)
{
    Session().ActiveScreenName = formName;
}

RunningScreen::~RunningScreen()
{
    Session().ActiveScreenName = previous_;
}

void ShowLockWarning(const Services& services)
{
    ShowMessage(services, LockWarningText, MessageIcon::Warning);
}
