#include "CompanyEmailRules.h"

#include "db/Database.h"
#include "db/DbError.h"

namespace CompanyEmailRules {

bool CompanyKindAllowed(Database& db, const QString& user, const QString& kind)
{
    const QString sql = CompanyEmailSql::KindRight(user, kind);
    if (sql.isEmpty())
        return false;
    const ResultSet rows = db.readFirst(sql);
    return !rows.isEmpty() && rows.value(0, 0) == QLatin1String("1");
}

Saving Save(Database& db, const CompanyEmailSql::AddressRow& row, bool inserting, const QDate& today,
            const QString& user, const QString& dbKind)
{
    Transaction transaction(db);
    const bool stored = !db.readFirst(CompanyEmailSql::Address(row.kind, row.code, row.address)).isEmpty();
    if (inserting && stored)
        return Saving::AlreadyStored;
    if (!inserting && !stored)
        return Saving::Missing;
    db.execute(inserting ? CompanyEmailSql::Insert(row, today, user, dbKind)
                         : CompanyEmailSql::Update(row, today, user, dbKind));
    transaction.commit();
    return Saving::Saved;
}

}  // namespace CompanyEmailRules
