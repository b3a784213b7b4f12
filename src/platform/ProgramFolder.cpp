/*
 * Returns the executable's folder as Qt reports it, which needs the application object to exist.
 */
#include "ProgramFolder.h"

#include <QCoreApplication>

QString ProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}
