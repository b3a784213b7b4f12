#include "UserFoldersSql.h"

#include "core/DbKind.h"
#include "core/SqlQuote.h"
#include "core/Values.h"

namespace {

// The company code goes in as it is: it is empty during a session of this module, and the rows
// other modules of the suite wrote for the same user carry it that way.
QString Key(const QString& companyCode, const QString& user, const QString& option)
{
    return QStringLiteral("WHERE CodigoEmp = %1 AND CodigoMatricula = %2 AND OPCAO = %3")
        .arg(Sql::Text(companyCode), Sql::Padded(user, 15), Sql::Padded(option, 10));
}

QString StoredFolder(const QString& folder, const QString& dbKind)
{
    const QString text = dbKind == DbKind::SybaseAny ? DoubleBackslashes(folder) : folder;
    return Sql::PaddedVerbatim(text, UserFoldersSql::FolderWidth);  // a folder is stored as it is named
}

}  // namespace

QString UserFoldersSql::Read(const QString& companyCode, const QString& user, const QString& option)
{
    return QStringLiteral("SELECT LocalAnexo FROM PARAMIMPINT ") + Key(companyCode, user, option);
}

QString UserFoldersSql::Find(const QString& companyCode, const QString& user, const QString& option)
{
    return QStringLiteral("SELECT * FROM PARAMIMPINT ") + Key(companyCode, user, option);
}

QString UserFoldersSql::Update(const QString& companyCode, const QString& user, const QString& option,
                               const QString& folder, const QString& dbKind)
{
    return QStringLiteral("UPDATE PARAMIMPINT SET LOCALANEXO = %1 ").arg(StoredFolder(folder, dbKind)) +
           Key(companyCode, user, option);
}

QString UserFoldersSql::Insert(const QString& companyCode, const QString& user, const QString& option,
                               const QString& folder, const QString& dbKind)
{
    return QStringLiteral("INSERT INTO PARAMIMPINT ( CodigoEmp, CodigoMatricula, OPCAO, LOCALANEXO ) VALUES ( %1, %2, "
                          "%3, %4) ")
        .arg(Sql::Text(companyCode), Sql::Padded(user, 15), Sql::Padded(option, 10), StoredFolder(folder, dbKind));
}
