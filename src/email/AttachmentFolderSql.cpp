/*
 * Builds the SQL text for the PARAMIMPEMAIL table. Folders go in as padded literals, with
 * backslashes doubled for SYBASEANY, and are collapsed back to single backslashes when read.
 */
#include "AttachmentFolderSql.h"

#include "core/DbKind.h"
#include "core/SqlQuote.h"
#include "core/Values.h"

namespace AttachmentFolderSql {

// A folder names a place on disk: it is stored as it is, apostrophes too.
QString Stored(const QString& folder, const QString& dbKind)
{
    // For example, C:\mail becomes C:\\mail on SYBASEANY before being padded or cut to 80
    // characters; other kinds keep it as it is.
    return Sql::PaddedVerbatim(dbKind == DbKind::SybaseAny ? DoubleBackslashes(folder) : folder, FolderWidth);
}

QString Shown(const QString& stored)
{
    return CollapseBackslashes(stored);
}

QString Load()
{
    return QStringLiteral("SELECT * FROM PARAMIMPEMAIL  ");
}

QString Count()
{
    return QStringLiteral("SELECT COUNT(*) FROM PARAMIMPEMAIL ");
}

QString Insert(const QString& first, const QString& second, const QString& dbKind)
{
    return QStringLiteral("INSERT INTO PARAMIMPEMAIL (             LOCALEMAIL,             LOCALANEXO ) VALUES ( %1, %2) ")
        .arg(Stored(first, dbKind), Stored(second, dbKind));
}

QString Update(const QString& first, const QString& second, const QString& dbKind)
{
    // There is no WHERE clause, so the update rewrites every row, which is the table's one row.
    return QStringLiteral("UPDATE PARAMIMPEMAIL SET  LOCALEMAIL    = %1,  LOCALANEXO    = %2 ")
        .arg(Stored(first, dbKind), Stored(second, dbKind));
}

QString Delete()
{
    return QStringLiteral("DELETE FROM PARAMIMPEMAIL ");
}

}  // namespace AttachmentFolderSql
