/*
 * Builds the SQL text for the per-user screen parameters. PARAMAMB holds one arrangement flag per
 * user. PARAMAMBMR holds one rescale flag per user and module. Each table has a read, an insert
 * that stores 'S' and an update of the flag.
 */
#include "TabAmbSql.h"

#include "core/SessionValues.h"
#include "core/SqlQuote.h"

namespace {

QString user(const QString& userId)
{
    return Sql::Padded(userId, 15);
}

// Every PARAMAMBMR statement uses this module's id padded to 15, the same width as the user.
QString module15()
{
    return Sql::Padded(ProgramInfo::ModuleId, 15);
}

// For example, UpdateRescale(id, false) writes RESAJUSTADA = 'N'.
QString flag(bool on)
{
    return on ? QStringLiteral("S") : QStringLiteral("N");
}

}  // namespace

QString TabAmbSql::ReadArrangement(const QString& userId)
{
    return QStringLiteral("SELECT * FROM PARAMAMB WHERE USUARIO = %1 ").arg(user(userId));
}

QString TabAmbSql::InsertArrangement(const QString& userId)
{
    return QStringLiteral("INSERT INTO PARAMAMB ( Usuario, AmbTelas ) VALUES ( %1, 'S' )").arg(user(userId));
}

QString TabAmbSql::UpdateArrangement(const QString& userId, bool cascade)
{
    return QStringLiteral("UPDATE PARAMAMB SET AMBTELAS = '%1' WHERE USUARIO = %2 ").arg(flag(cascade), user(userId));
}

QString TabAmbSql::ReadRescale(const QString& userId)
{
    return QStringLiteral("SELECT * FROM PARAMAMBMR WHERE USUARIO = %1 AND MODULO = %2 ").arg(user(userId), module15());
}

QString TabAmbSql::InsertRescale(const QString& userId)
{
    return QStringLiteral("INSERT INTO PARAMAMBMR ( Usuario, Modulo, ResAjustada ) VALUES ( %1, %2, 'S' )")
        .arg(user(userId), module15());
}

QString TabAmbSql::UpdateRescale(const QString& userId, bool rescale)
{
    return QStringLiteral("UPDATE PARAMAMBMR SET RESAJUSTADA = '%1' WHERE USUARIO = %2 AND MODULO = %3 ")
        .arg(flag(rescale), user(userId), module15());
}
