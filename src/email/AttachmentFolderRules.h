#pragma once

#include <QString>

class Database;

// The e-mail attachment folders: the one stored row, the check of a folder and the writes. No widgets;
// database errors are thrown (DbError).
namespace AttachmentFolderRules {

struct Folders {
    bool stored = false;  // the table has its row
    QString first;        // as shown: doubled backslashes collapsed, trailing blanks kept
    QString second;
};

Folders Load(Database& db);

// A folder is valid when it is the absolute path of a folder that exists on this workstation (trailing
// blanks of the stored column ignored).
bool FolderValid(const QString& folder);

enum class Saving { Saved, AlreadyStored, Missing };

// Inserts the row, or rewrites it, in one transaction. The table keeps one row: an insert while a row
// exists answers AlreadyStored, an update without a row Missing, and nothing is written then.
Saving Save(Database& db, const QString& first, const QString& second, bool inserting, const QString& dbKind);

}  // namespace AttachmentFolderRules
