/*
 * Asks the database for its current date and time with a per-product statement and falls back to
 * the workstation clock whenever the product has no statement, the connection is closed, no row
 * comes back, the value cannot be read or a DbError is thrown.
 */
#include "ServerNow.h"

#include "db/Database.h"
#include "db/DbError.h"
#include "Dates.h"
#include "DbKind.h"
#include "Services.h"
#include "SessionValues.h"

namespace {

QString serverNowStatement(const QString& dbKind)
{
    if (dbKind == DbKind::Oracle)
        return QStringLiteral("SELECT DISTINCT SYSDATE as Agora FROM Empresa ");
    if (DbKind::isTransactSql(dbKind))
        return QStringLiteral("SELECT DISTINCT GETDATE() as Agora FROM Empresa ");
    if (dbKind == DbKind::SybaseAny)
        return QStringLiteral("SELECT DISTINCT NOW(*) as Agora FROM Empresa ");
    return {};
}

}  // namespace

QDateTime ServerNow(Database& db, const QString& dbKind, const Clock* clock)
{
    // Read up front so every early return shares one fallback value.
    const QDateTime workstation = WorkstationNow(clock);
    const QString sql = serverNowStatement(dbKind);
    if (sql.isEmpty() || !db.isOpen())
        return workstation;
    try {
        const ResultSet rows = db.read(sql);
        if (rows.isEmpty())
            return workstation;
        return StoredMoment(rows.value(0, u"Agora")).value_or(workstation);
    } catch (const DbError&) {
        return workstation;
    }
}

QDateTime ServerNow(const Services& services)
{
    return ServerNow(DatabaseOf(services), Session().DbKind, services.clock);
}

Database& SessionDatabase()
{
    // Created on first call.
    static Database db;
    return db;
}
