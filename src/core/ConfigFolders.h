#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Where the connection configuration files lie. A program built in a folder of the user's keeps them
// in its own folder. An installed program (its folder under /usr, which nobody but the package writes
// to) finds them in its folder, in the workstation's shared folder /etc/mirtxat and in the user's own
// configuration folder, where the user (or the demo builder) puts new ones.
namespace ConfigFolders {

// A file the program ships (the key file, "schema/..."): in the program folder, or, for an installed
// program, among the package's architecture-independent data, share/mirtxat beside lib/mirtxat. The
// program folder's path when neither holds it, so that a message names where it was looked for.
QString ShippedFile(const QString& programFolder, const QString& relative);

// The user's configuration folder of the program: "mirtxat" in the desktop's configuration folder
// ($XDG_CONFIG_HOME, by default ~/.config).
QString UserFolder();
// The user's data folder of the program (databases, attachment folders of the demo): "mirtxat" in the
// desktop's data folder ($XDG_DATA_HOME, by default ~/.local/share).
QString UserDataFolder();
// The configuration files every user of the workstation shares, written by an administrator.
QString SharedFolder();

// True for a program folder the user keeps (a build of the program): one the user can write to and
// that is not an installed program's, under /usr.
bool IsUsersOwnProgramFolder(const QString& programFolder);

// The folders that hold configuration files, in order of precedence: the program folder alone when it
// is the user's own; else the program folder, the shared folder and the user's folder.
QStringList Folders(const QString& programFolder, const QString& sharedFolder, const QString& userFolder,
                    bool usersOwnProgramFolder);
// The same, for this process and this user.
QStringList Folders(const QString& programFolder);

// The folder a new configuration file goes to: the last of `folders` (the one the user can write).
QString WritableFolder(const QStringList& folders);

struct Entry {
    QString name;  // the file name the login window lists
    QString path;
};

// Whether this process may read the file.
bool IsReadable(const QString& path);

// The "*.INI" files (extension in any case) of the folders, sorted by name without regard to case; a
// name found in an earlier folder hides the same name in a later one. A file the user cannot read (an
// administrator's own) is passed over, so that it hides nothing.
QList<Entry> List(const QStringList& folders, const std::function<bool(const QString&)>& readable = IsReadable);

// The path of the configuration file `name` (relative to a folder): in the first folder that holds it
// readable; else where it lies unreadable, so that the message names it; else in the first folder (so
// that a missing file is told by its program-folder path).
QString Locate(const QStringList& folders, const QString& name,
               const std::function<bool(const QString&)>& readable = IsReadable);

}  // namespace ConfigFolders
