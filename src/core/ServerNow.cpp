#include "ServerNow.h"

#include "db/Database.h"
#include "db/DbError.h"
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

QDateTime parseServerDateTime(const QString& text)
{
    const QString t = text.trimmed().left(19).replace(QLatin1Char('T'), QLatin1Char(' '));
    for (const char* format : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd", "yyyy/MM/dd HH:mm:ss"}) {
        const QDateTime dt = QDateTime::fromString(t, QLatin1String(format));
        if (dt.isValid())
            return dt;
    }
    return {};
}

}  // namespace

QDateTime ServerNow(Database& db, const QString& dbKind, const Clock* clock)
{
    const QDateTime workstation = clock ? clock->now() : QDateTime::currentDateTime();
    const QString sql = serverNowStatement(dbKind);
    if (sql.isEmpty() || !db.isOpen())
        return workstation;
    try {
        const ResultSet rows = db.read(sql);
        if (rows.isEmpty())
            return workstation;
        const QDateTime server = parseServerDateTime(rows.value(0, u"Agora"));
        return server.isValid() ? server : workstation;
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
    static Database db;
    return db;
}
