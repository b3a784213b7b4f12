/*
 * Gives the file dialogs icons and type names worked out from a file's kind and name alone.
 */
#include "NameOnlyFileIcons.h"

#include <QFileInfo>
#include <QMimeDatabase>

QIcon NameOnlyFileIcons::icon(const QFileInfo& info) const
{
    if (info.isRoot())
        return icon(Drive);
    return icon(info.isDir() ? Folder : File);
}

QString NameOnlyFileIcons::type(const QFileInfo& info) const
{
    if (!info.isFile())
        return QFileIconProvider::type(info);  // folders and drives: nothing is opened for them
    // MatchExtension matches on the file name only, never the contents; an empty description falls
    // back to the MIME type's name.
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
}
