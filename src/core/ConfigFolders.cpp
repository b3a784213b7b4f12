#include "ConfigFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

QString ConfigFolders::UserFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(QStringLiteral("mirtxat"));
}

QStringList ConfigFolders::Folders(const QString& programFolder, const QString& userFolder, bool programFolderWritable)
{
    if (programFolderWritable || userFolder.isEmpty() || QDir(userFolder) == QDir(programFolder))
        return {programFolder};
    return {programFolder, userFolder};
}

QStringList ConfigFolders::Folders(const QString& programFolder)
{
    return Folders(programFolder, UserFolder(), QFileInfo(programFolder).isWritable());
}

QString ConfigFolders::WritableFolder(const QStringList& folders)
{
    return folders.isEmpty() ? QString() : folders.constLast();
}

QList<ConfigFolders::Entry> ConfigFolders::List(const QStringList& folders)
{
    QList<Entry> entries;
    for (const QString& path : folders) {
        QDir folder(path);
        folder.setNameFilters({QStringLiteral("*.INI")});  // matched without regard to case
        folder.setFilter(QDir::Files);
        for (const QString& name : folder.entryList()) {
            const bool hidden = std::any_of(entries.cbegin(), entries.cend(), [&name](const Entry& e) { return e.name == name; });
            if (!hidden)
                entries.append({name, folder.filePath(name)});
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return entries;
}

QString ConfigFolders::Locate(const QStringList& folders, const QString& name)
{
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo::exists(path))
            return path;
    }
    return folders.isEmpty() ? name : QDir(folders.constFirst()).filePath(name);
}
