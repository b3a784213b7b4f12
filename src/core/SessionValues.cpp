/*
 * Holds the one session-values instance, created on first use, and formats the version from
 * ProgramInfo's three numbers.
 */
#include "SessionValues.h"

SessionValues& Session()
{
    static SessionValues values;
    return values;
}

QString ProgramInfo::VersionText()
{
    return QStringLiteral("%1.%2 Rev. %3").arg(QString::number(VersionMajor), QString::number(VersionMinor),
                                                   QString::number(VersionRevision));
}
