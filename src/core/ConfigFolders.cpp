/*
 * Resolves where configuration and shipped files lie. IsUsersOwnProgramFolder decides between the
 * single program folder and the three-folder list that Folders builds. List, Locate and
 * WritableFolder all read that list in its order: earlier folders win for reading, and the last
 * one receives new files.
 */
#include "ConfigFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace {

QString ProgramSubfolder(QStandardPaths::StandardLocation location)
{
    return QDir(QStandardPaths::writableLocation(location)).filePath(QStringLiteral("mirtxat"));
}

}  // namespace

QString ConfigFolders::ShippedFile(const QString& programFolder, const QString& relative)
{
    const QString beside = QDir(programFolder).filePath(relative);
    if (QFileInfo::exists(beside))
        return beside;
    // Tried only when the file is not beside the program. The path is cleaned so a message shows
    // no "../..".
    const QString shared = QDir(programFolder).filePath(QStringLiteral("../../share/mirtxat/") + relative);
    return QFileInfo::exists(shared) ? QDir::cleanPath(shared) : beside;
}

QString ConfigFolders::UserFolder()
{
    return ProgramSubfolder(QStandardPaths::GenericConfigLocation);
}

QString ConfigFolders::UserDataFolder()
{
    return ProgramSubfolder(QStandardPaths::GenericDataLocation);
}

QString ConfigFolders::SharedFolder()
{
    return QStringLiteral("/etc/mirtxat");
}

bool ConfigFolders::IsUsersOwnProgramFolder(const QString& programFolder)
{
    const QFileInfo folder(programFolder);
    // The canonical path resolves links. It is empty for a path that does not exist, and then the
    // absolute path is used.
    const QString real = folder.canonicalFilePath().isEmpty() ? folder.absoluteFilePath() : folder.canonicalFilePath();
    return folder.isWritable() && !real.startsWith(QLatin1String("/usr/"));
}

QStringList ConfigFolders::Folders(const QString& programFolder, const QString& sharedFolder, const QString& userFolder,
                                   bool usersOwnProgramFolder)
{
    if (usersOwnProgramFolder)
        return {programFolder};
    QStringList folders{programFolder};
    for (const QString& folder : {sharedFolder, userFolder}) {
        // Folders are compared as QDir, so a shared or user folder equal to one already listed is
        // not repeated, and an empty one is skipped.
        const bool known = std::any_of(folders.cbegin(), folders.cend(), [&folder](const QString& f) { return QDir(f) == QDir(folder); });
        if (!folder.isEmpty() && !known)
            folders << folder;
    }
    return folders;
}

QStringList ConfigFolders::Folders(const QString& programFolder)
{
    return Folders(programFolder, SharedFolder(), UserFolder(), IsUsersOwnProgramFolder(programFolder));
}

QString ConfigFolders::WritableFolder(const QStringList& folders)
{
    // When the program folder is the user's own, the list holds only it, and it is the writable
    // one.
    return folders.isEmpty() ? QString() : folders.constLast();
}

bool ConfigFolders::IsReadable(const QString& path)
{
    return QFileInfo(path).isReadable();
}

QList<ConfigFolders::Entry> ConfigFolders::List(const QStringList& folders, const std::function<bool(const QString&)>& readable)
{
    QList<Entry> entries;
    for (const QString& path : folders) {
        QDir folder(path);
        folder.setNameFilters({QStringLiteral("*.INI")});  // matched without regard to case
        folder.setFilter(QDir::Files);
        for (const QString& name : folder.entryList()) {
            // Names are matched exactly, so "A.INI" in a later folder is not hidden by "a.ini".
            const bool hidden = std::any_of(entries.cbegin(), entries.cend(), [&name](const Entry& e) { return e.name == name; });
            if (!hidden && readable(folder.filePath(name)))
                entries.append({name, folder.filePath(name)});
        }
    }
    // A stable sort keeps folder order among names equal without regard to case.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return entries;
}

QString ConfigFolders::Locate(const QStringList& folders, const QString& name, const std::function<bool(const QString&)>& readable)
{
    QString unreadable;
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(name);
        if (!QFileInfo::exists(path))
            continue;
        if (readable(path))
            return path;
        if (unreadable.isEmpty())
            unreadable = path;
    }
    if (!unreadable.isEmpty())
        return unreadable;
    // With no folders the bare name is returned.
    return folders.isEmpty() ? name : QDir(folders.constFirst()).filePath(name);
}
