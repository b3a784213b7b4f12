#pragma once

#include <QString>

// The program never creates a database by connecting to it (a misspelt file name would otherwise
// become an empty database). The tools that do build one create its file here first: empty, which
// SQLite takes as a new database, and readable by its owner only, since it will hold the users'
// password ciphers. The journal files SQLite adds take the same permissions.
namespace SqliteFile {

// False when the file exists already or cannot be created.
bool CreateEmpty(const QString& path);

}  // namespace SqliteFile
