/*
 * Sets TZ to the system zone file and applies it at once.
 */
#include "LocalTimeZone.h"

#include <QFileInfo>
#include <QtGlobal>

#include <ctime>

void PinLocalTimeZone()
{
    static const char SystemZoneFile[] = "/etc/localtime";
    // Changes nothing when TZ is already set or the system has no zone file.
    if (qEnvironmentVariableIsSet("TZ") || !QFileInfo::exists(QString::fromLatin1(SystemZoneFile)))
        return;
    // The leading ":" makes TZ name a zone file rather than a zone rule.
    qputenv("TZ", QByteArray(":") + SystemZoneFile);
    // Makes the C library read the new TZ now, before any conversion.
    tzset();
}
