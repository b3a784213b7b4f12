#include "SessionValues.h"

SessionValues& Session()
{
    static SessionValues values;
    return values;
}

QString ProgramInfo::VersionText()
{
    return QStringLiteral("%1.%2 Rev. %3").arg(VersionMajor).arg(VersionMinor).arg(VersionRevision);
}
