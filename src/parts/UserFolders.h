#pragma once

#include <QString>

struct Services;

// The per-user default folders (PARAMIMPINT): the folder of the last grid export and the attachment
// folders of the follow-up and response screens, in the services' database. Options are the constants
// of UserFoldersSql.h.

// The stored folder of the session's company, the user and the option, backslashes collapsed and
// trailing blanks removed; "" when there is none or the read failed (the error is shown).
QString ReadUserFolder(const Services& services, const QString& user, const QString& option);

// Stores the folder for the session's company, the user and the option, in a transaction of its own.
// False when it was not stored: the errors 3146, 3156 and 3158 quietly, any other one after the
// standard error message.
bool SaveUserFolder(const Services& services, const QString& user, const QString& option, const QString& folder);

// ReadUserFolder when that folder is a full path that exists on this workstation, otherwise "".
QString ReadUsableUserFolder(const Services& services, const QString& user, const QString& option);

// The folder part of a path (without its last separator) when it exists, otherwise the program's folder.
QString FolderOfPath(const Services& services, const QString& path);

// True when the folder part of the path does not exist (a bare file name has none).
bool IsFolderInvalid(const QString& path);
