/*
 * Builds the SQL text for each queue step; nothing here runs against the database. Pending is the
 * filter shared by the SQLite lock and the claim select. Claim and DropClaim write the claim rows.
 * Both mark statements go through StillClaimed, so an outcome lands only on a row that is still
 * pending and still holds the sender, recipients and subject read at claim time.
 */
#include "MailQueueSql.h"

#include "core/Characters.h"
#include "core/SqlDialect.h"
#include "core/SqlQuote.h"
#include "db/ResultSet.h"

namespace MailQueueSql {

namespace {

// The row address as a literal: a number for SQLite, a tuple text cast to tid for PostgreSQL. The
// addresses come from the database itself, yet are quoted all the same.
QString Address(Engine engine, const QString& row)
{
    // On SQLite the address is read again as an integer, so only a number reaches the SQL.
    if (engine == Engine::Sqlite)
        return QString::number(row.toLongLong());
    return Sql::Text(row) + QStringLiteral("::tid");
}

QString AddressColumn(Engine engine)
{
    return engine == Engine::Sqlite ? QStringLiteral("g.rowid") : QStringLiteral("g.ctid");
}

QString Moment(Engine engine, const QDateTime& at)
{
    // The moment goes to SqlDateTime as fourteen digits, day first, together with the engine's
    // name.
    return SqlDateTime(at.toString(QStringLiteral("ddMMyyyyHHmmss")),
                       engine == Engine::Sqlite ? QStringLiteral("SQLITE") : QStringLiteral("POSTGRESQL"));
}

QString Pending(Engine engine, const QStringList& skipped, const QDateTime& claimsExpireBefore)
{
    // NULL-safe equality on every column that tells one queued mail from another.
    const QString same = engine == Engine::Sqlite ? QStringLiteral(" IS ") : QStringLiteral(" IS NOT DISTINCT FROM ");
    QString givenUp;
    // A row counts as given up when XAEVMLFALHA holds a copy equal on all nine columns; DENOME is
    // not among them, and NULL matches NULL.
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
    // A claim hides the row only while its DATACLAIM is at or after the expiry moment; the address
    // is compared in text form, as Claim stored it.
    const QString notClaimed = QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM MIRTXATMAILCLAIM c WHERE c.LINHA = ") +
                               (engine == Engine::Sqlite ? QStringLiteral("CAST(g.rowid AS TEXT)") : QStringLiteral("g.ctid::text")) +
                               QStringLiteral(" AND c.DATACLAIM >= ") + Moment(engine, claimsExpireBefore) + QLatin1Char(')');
    // Rows with DATAEFE set are finished; among the others, the earliest DATAENVIO comes first,
    // one row at a time.
    return QStringLiteral("FROM GRLAEVML g WHERE g.DATAEFE IS NULL AND NOT EXISTS (SELECT 1 FROM XAEVMLFALHA f WHERE 1 = 1") + givenUp +
           QLatin1Char(')') + notClaimed + notSkipped + QStringLiteral(" ORDER BY g.DATAENVIO LIMIT 1");
}

// The row at the address, still pending and still holding the mail that was claimed there.
QString StillClaimed(Engine engine, const QString& row, const ClaimedMail& mail)
{
    const QString same = engine == Engine::Sqlite ? QStringLiteral(" IS ") : QStringLiteral(" IS NOT DISTINCT FROM ");
    // The row is matched by address, then by its pending state and the three columns read at claim
    // time, using the same NULL-safe equality as Pending.
    QString sql = (engine == Engine::Sqlite ? QStringLiteral("rowid = ") : QStringLiteral("ctid = ")) + Address(engine, row) +
                  QStringLiteral(" AND DATAEFE IS NULL");
    const std::pair<const char*, const std::optional<QString>&> columns[] = {
        {"DE", mail.from}, {"PARA", mail.to}, {"ASSUNTO", mail.subject}};
    for (const auto& [column, value] : columns)
        sql += QStringLiteral(" AND ") + QLatin1String(column) + same +
               (value ? Sql::Verbatim(*value) : QStringLiteral("NULL"));
    return sql;
}

}  // namespace

QString CreateClaimTable(Engine engine)
{
    // LINHA holds the address as text of up to 40 characters, which serves both a SQLite rowid and
    // a PostgreSQL ctid.
    return QStringLiteral("CREATE TABLE IF NOT EXISTS MIRTXATMAILCLAIM (LINHA VARCHAR(40) NOT NULL PRIMARY KEY, "
                          "PROCESSO VARCHAR(80) NOT NULL, DATACLAIM ") +
           (engine == Engine::Sqlite ? QStringLiteral("VARCHAR(19)") : QStringLiteral("TIMESTAMP(0)")) + QStringLiteral(" NOT NULL)");
}

QString ProbeClaimTable()
{
    return QStringLiteral("SELECT COUNT(*) FROM MIRTXATMAILCLAIM WHERE 1 = 0");
}

QString LockOldestPending(Engine engine, const QStringList& skipped, const QDateTime& claimsExpireBefore)
{
    if (engine != Engine::Sqlite)
        return {};
    // Setting DATAEFE to NULL on a row whose DATAEFE is already NULL changes no value, but the
    // update makes SQLite take its write lock.
    return QStringLiteral("UPDATE GRLAEVML SET DATAEFE = NULL WHERE rowid = (SELECT g.rowid ") + Pending(engine, skipped, claimsExpireBefore) +
           QLatin1Char(')');
}

QString ClaimOldestPending(Engine engine, const QStringList& skipped, const QDateTime& claimsExpireBefore)
{
    const QString select = QStringLiteral("SELECT ") + (engine == Engine::Sqlite ? QStringLiteral("g.rowid") : QStringLiteral("g.ctid::text")) +
                           QStringLiteral(" AS LINHA, g.DE, g.DENOME, g.PARA, g.COPIA, g.COPIAESC, g.ASSUNTO, g.MENSAGEM, g.ANEXO1, g.ANEXO2, "
                                          "g.DATAENVIO ") +
                           Pending(engine, skipped, claimsExpireBefore);
    // SKIP LOCKED passes over rows that another transaction holds with FOR UPDATE instead of
    // waiting for them.
    return engine == Engine::Sqlite ? select : select + QStringLiteral(" FOR UPDATE OF g SKIP LOCKED");
}

QString Claim(Engine engine, const QString& row, const QString& process, const QDateTime& at, const QDateTime& claimsExpireBefore)
{
    // Under a 300 s expiry, a claim 600 s old has a DATACLAIM before the expiry moment and is
    // taken over; a claim 100 s old fails the WHERE, so no row is written.
    return QStringLiteral("INSERT INTO MIRTXATMAILCLAIM (LINHA, PROCESSO, DATACLAIM) VALUES (%1, %2, %3) ON CONFLICT (LINHA) DO UPDATE "
                          "SET PROCESSO = excluded.PROCESSO, DATACLAIM = excluded.DATACLAIM WHERE MIRTXATMAILCLAIM.DATACLAIM < %4")
        .arg(Sql::Text(row), Sql::Text(process), Moment(engine, at), Moment(engine, claimsExpireBefore));
}

QString ClaimHolder(const QString& row)
{
    return QStringLiteral("SELECT PROCESSO FROM MIRTXATMAILCLAIM WHERE LINHA = %1").arg(Sql::Text(row));
}

QString DropClaim(const QString& row, const QString& process)
{
    return QStringLiteral("DELETE FROM MIRTXATMAILCLAIM WHERE LINHA = %1 AND PROCESSO = %2").arg(Sql::Text(row), Sql::Text(process));
}

ClaimedMail Claimed(const ResultSet& row)
{
    const auto value = [&row](QStringView column) -> std::optional<QString> {
        const int c = row.columnIndex(column);
        // Only the first row of the result is read; a NULL column becomes an empty optional, which
        // StillClaimed writes as NULL.
        if (row.isNull(0, c))
            return std::nullopt;
        return row.value(0, c);
    };
    return {value(u"DE"), value(u"PARA"), value(u"ASSUNTO")};
}

QString MarkDelivered(Engine engine, const QString& row, const ClaimedMail& mail, const QDateTime& at)
{
    // When the row no longer matches, the update changes no row and the mail stays pending.
    return QStringLiteral("UPDATE GRLAEVML SET DATAEFE = %1 WHERE %2")
        .arg(Moment(engine, at), StillClaimed(engine, row, mail));
}

QString MarkGivenUp(Engine engine, const QString& row, const ClaimedMail& mail, const QDateTime& at, const QString& reason)
{
    // INSERT ... SELECT copies the row as it stands; when StillClaimed matches nothing, no record
    // is inserted. The reason is first cut to ReasonWidth with Characters::Left.
    return QStringLiteral("INSERT INTO XAEVMLFALHA (DE, DENOME, PARA, COPIA, COPIAESC, ASSUNTO, MENSAGEM, ANEXO1, ANEXO2, DATAENVIO, "
                          "DATAFALHA, MOTIVO) SELECT DE, DENOME, PARA, COPIA, COPIAESC, ASSUNTO, MENSAGEM, ANEXO1, ANEXO2, DATAENVIO, "
                          "%1, %2 FROM GRLAEVML WHERE %3")
        .arg(Moment(engine, at), Sql::Text(Characters::Left(reason, ReasonWidth)), StillClaimed(engine, row, mail));
}

}  // namespace MailQueueSql
