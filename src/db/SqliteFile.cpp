/*
 * NewOnly makes the open fail on an existing path, and the new file gets owner-only read and
 * write.
 */
#include "SqliteFile.h"

#include <QFile>

bool SqliteFile::CreateEmpty(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
