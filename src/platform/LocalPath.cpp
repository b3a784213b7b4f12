/*
 * Turns a backslash-separated path into a slash-separated one when only the slashed form exists on
 * disk.
 */
#include "LocalPath.h"

#include <QFileInfo>

QString LocalPath(const QString& path)
{
    // Empty paths, paths that already exist and paths without "\" are returned unchanged.
    if (path.isEmpty() || QFileInfo::exists(path) || !path.contains(QLatin1Char('\\')))
        return path;
    QString slashed = path;
    slashed.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // E.g. "dados\rel.txt" becomes "dados/rel.txt" if that file exists; otherwise the input is
    // returned as given.
    return QFileInfo::exists(slashed) ? slashed : path;
}
