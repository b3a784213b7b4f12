#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Where the connection configuration files lie. They lie in the program folder; an installed program
// whose folder the user cannot write to also finds them in the user's own configuration folder, where
// the user (or the demo builder) can put new ones.
namespace ConfigFolders {

// The user's configuration folder of the program: "mirtxat" in the desktop's configuration folder
// ($XDG_CONFIG_HOME, by default ~/.config).
QString UserFolder();

// The folders that hold configuration files, in order of precedence: the program folder, then the
// user's folder when the program folder cannot be written.
QStringList Folders(const QString& programFolder, const QString& userFolder, bool programFolderWritable);
// The same, with the program folder's writability and the user's folder of this process.
QStringList Folders(const QString& programFolder);

// The folder a new configuration file goes to: the last of `folders` (the one the user can write).
QString WritableFolder(const QStringList& folders);

struct Entry {
    QString name;  // the file name the login window lists
    QString path;
};

// The "*.INI" files (extension in any case) of the folders, sorted by name without regard to case; a
// name found in an earlier folder hides the same name in a later one.
QList<Entry> List(const QStringList& folders);

// The path of the configuration file `name` (relative to a folder): in the first folder that holds
// it, or in the first folder when none does (so that a missing file is told by its program-folder path).
QString Locate(const QStringList& folders, const QString& name);

}  // namespace ConfigFolders
