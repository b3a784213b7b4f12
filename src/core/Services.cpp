/*
 * Supplies the process-wide services, with the system clock and session database installed once,
 * and the fallbacks used when a Services value leaves the message service, database or clock
 * unset.
 */
#include "Services.h"

#include "ServerNow.h"
#include "SessionValues.h"

Services& AppServices()
{
    static SystemClock systemClock;
    // The lambda runs once, at the first call; later calls return the same instance.
    static Services services = [] {
        Services installed;
        installed.clock = &systemClock;
        installed.database = &SessionDatabase();
        return installed;
    }();
    return services;
}

MessageAnswer ShowMessage(const Services& services, const QString& text, MessageIcon icon, MessageButtons buttons,
                          const QString& title)
{
    MessageService* messages = services.messages;
    if (!messages)
        return MessageAnswer::Ok;
    return messages->show(text, icon, buttons, title.isEmpty() ? ProgramInfo::ApplicationTitle : title);
}

Database& DatabaseOf(const Services& services)
{
    return services.database ? *services.database : SessionDatabase();
}

QDateTime WorkstationNow(const Clock* clock)
{
    return clock ? clock->now() : QDateTime::currentDateTime();
}
