#include "MailQueueSql.h"

#include "core/Characters.h"
#include "core/SqlDialect.h"
#include "core/SqlQuote.h"

namespace MailQueueSql {

namespace {

// The row address as a literal: a number for SQLite, a tuple text cast to tid for PostgreSQL. The
// addresses come from the database itself, yet are quoted all the same.
QString Address(Engine engine, const QString& row)
{
    if (engine == Engine::Sqlite)
        return QString::number(row.toLongLong());
    return Sql::Text(row) + QStringLiteral("::tid");
}

QString AddressColumn(Engine engine)
{
    return engine == Engine::Sqlite ? QStringLiteral("g.rowid") : QStringLiteral("g.ctid");
}

QString Pending(Engine engine, const QStringList& skipped)
{
    // NULL-safe equality on every column that tells one queued mail from another.
    const QString same = engine == Engine::Sqlite ? QStringLiteral(" IS ") : QStringLiteral(" IS NOT DISTINCT FROM ");
    QString givenUp;
    for (const char* column : {"DE", "PARA", "COPIA", "COPIAESC", "ASSUNTO", "DATAENVIO", "ANEXO1", "ANEXO2", "MENSAGEM"}) {
        const QString c = QLatin1String(column);
        givenUp += QStringLiteral(" AND f.") + c + same + QStringLiteral("g.") + c;
    }
    QString notSkipped;
    if (!skipped.isEmpty()) {
        QStringList addresses;
        for (const QString& row : skipped)
            addresses << Address(engine, row);
        notSkipped = QStringLiteral(" AND ") + AddressColumn(engine) + QStringLiteral(" NOT IN (") + addresses.join(QStringLiteral(", ")) +
                     QLatin1Char(')');
    }
    return QStringLiteral("FROM GRLAEVML g WHERE g.DATAEFE IS NULL AND NOT EXISTS (SELECT 1 FROM XAEVMLFALHA f WHERE 1 = 1") + givenUp +
           QLatin1Char(')') + notSkipped + QStringLiteral(" ORDER BY g.DATAENVIO LIMIT 1");
}

QString Moment(Engine engine, const QDateTime& at)
{
    return SqlDateTime(at.toString(QStringLiteral("ddMMyyyyHHmmss")),
                       engine == Engine::Sqlite ? QStringLiteral("SQLITE") : QStringLiteral("POSTGRESQL"));
}

}  // namespace

QString LockOldestPending(Engine engine, const QStringList& skipped)
{
    if (engine != Engine::Sqlite)
        return {};
    return QStringLiteral("UPDATE GRLAEVML SET DATAEFE = NULL WHERE rowid = (SELECT g.rowid ") + Pending(engine, skipped) + QLatin1Char(')');
}

QString ClaimOldestPending(Engine engine, const QStringList& skipped)
{
    const QString select = QStringLiteral("SELECT ") + (engine == Engine::Sqlite ? QStringLiteral("g.rowid") : QStringLiteral("g.ctid::text")) +
                           QStringLiteral(" AS LINHA, g.DE, g.DENOME, g.PARA, g.COPIA, g.COPIAESC, g.ASSUNTO, g.MENSAGEM, g.ANEXO1, g.ANEXO2, "
                                          "g.DATAENVIO ") +
                           Pending(engine, skipped);
    return engine == Engine::Sqlite ? select : select + QStringLiteral(" FOR UPDATE OF g SKIP LOCKED");
}

QString MarkDelivered(Engine engine, const QString& row, const QDateTime& at)
{
    return QStringLiteral("UPDATE GRLAEVML SET DATAEFE = %1 WHERE %2 = %3")
        .arg(Moment(engine, at), engine == Engine::Sqlite ? QStringLiteral("rowid") : QStringLiteral("ctid"), Address(engine, row));
}

QString MarkGivenUp(Engine engine, const QString& row, const QDateTime& at, const QString& reason)
{
    return QStringLiteral("INSERT INTO XAEVMLFALHA (DE, DENOME, PARA, COPIA, COPIAESC, ASSUNTO, MENSAGEM, ANEXO1, ANEXO2, DATAENVIO, "
                          "DATAFALHA, MOTIVO) SELECT DE, DENOME, PARA, COPIA, COPIAESC, ASSUNTO, MENSAGEM, ANEXO1, ANEXO2, DATAENVIO, "
                          "%1, %2 FROM GRLAEVML WHERE %3 = %4")
        .arg(Moment(engine, at), Sql::Text(Characters::Left(reason, ReasonWidth)),
             engine == Engine::Sqlite ? QStringLiteral("rowid") : QStringLiteral("ctid"), Address(engine, row));
}

}  // namespace MailQueueSql
