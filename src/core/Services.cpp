#include "Services.h"

#include "SessionValues.h"

Services& AppServices()
{
    static SystemClock systemClock;
    static Services services{nullptr, &systemClock};
    return services;
}

MessageAnswer ShowMessage(const QString& text, MessageIcon icon, MessageButtons buttons, const QString& title)
{
    MessageService* messages = AppServices().messages;
    if (!messages)
        return MessageAnswer::Ok;
    return messages->show(text, icon, buttons, title.isEmpty() ? ProgramInfo::ApplicationTitle : title);
}
