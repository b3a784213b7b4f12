/*
 * Loads, checks and saves the single attachment-folder row, with statements built by
 * AttachmentFolderSql and run through Database. Save checks the row count inside its transaction
 * before it writes.
 */
#include "AttachmentFolderRules.h"

#include "AttachmentFolderSql.h"
#include "core/Values.h"
#include "db/Database.h"

#include <QDir>
#include <QFileInfo>

namespace AttachmentFolderRules {

Folders Load(Database& db)
{
    Folders folders;
    const ResultSet rows = db.readFirst(AttachmentFolderSql::Load());
    // When there is no row, stored stays false and both folders stay empty.
    if (rows.isEmpty())
        return folders;
    folders.stored = true;
    folders.first = AttachmentFolderSql::Shown(rows.value(0, u"LOCALEMAIL"));
    folders.second = AttachmentFolderSql::Shown(rows.value(0, u"LOCALANEXO"));
    return folders;
}

bool FolderValid(const QString& folder)
{
    // Trailing blanks are cut first, so a padded value like "/data   " is tested as "/data", and
    // an all-blank folder is invalid.
    const QString path = TrimmedRight(folder).toString();
    return !path.trimmed().isEmpty() && QDir::isAbsolutePath(path) && PathExists(path) && QFileInfo(path).isDir();
}

Saving Save(Database& db, const QString& first, const QString& second, bool inserting, const QString& dbKind)
{
    Transaction transaction(db);
    const ResultSet count = db.read(AttachmentFolderSql::Count());
    // A count result with no row is taken as no stored row.
    const bool stored = !count.isEmpty() && count.value(0, 0).toLongLong() > 0;
    if (inserting && stored)
        return Saving::AlreadyStored;
    if (!inserting && !stored)
        return Saving::Missing;
    db.execute(inserting ? AttachmentFolderSql::Insert(first, second, dbKind)
                         : AttachmentFolderSql::Update(first, second, dbKind));
    transaction.commit();
    return Saving::Saved;
}

}  // namespace AttachmentFolderRules
