/*
 * Builds the SQL text of the e-mail query. Statement unions up to four SELECT blocks over
 * GRLAEVML, sent or received crossed with delivered (DATAEFE set) or waiting (DATAEFE null), each
 * giving the same fifteen columns so RowCells in EmailQueryRules can read them by position. Block
 * chooses the date column and the user condition, Conditions adds the date bounds and text
 * filters, and Body later finds one mail again by comparing every stored column with the values
 * the grid kept. The date helpers turn a stored date-time into the grid's shown text, sort key and
 * delivery key.
 */
#include "EmailQuerySql.h"

#include "core/Dates.h"
#include "core/DbKind.h"
#include "core/SqlDialect.h"
#include "core/SqlQuote.h"
#include "core/Values.h"

namespace EmailQuerySql {

namespace {

// The delivery date, shown and filtered on in delivered blocks; Queued is the one used in waiting
// blocks.
const QString Delivered = QStringLiteral("DATAEFE");
const QString Queued = QStringLiteral("DATAENVIO");

// A filter condition: the column upper-cased against the pattern (the dialect drops the column's padding,
// so a text typed whole, without %, is compared with the value and not with the value and its padding).
QString Like(const QString& column, const QString& pattern, const QString& dbKind)
{
    // Only the pattern is upper-cased here; the column side is left to the dialect.
    return SqlDialect::UpperLike(dbKind, column, pattern.toUpper());
}

QString Conditions(const Filter& filter, bool sent, bool waiting, const QString& dbKind)
{
    // The date bounds go on the block's own date column: DATAENVIO for waiting mails, DATAEFE for
    // delivered ones.
    QString sql = DateBounds(waiting ? Queued : Delivered, filter, dbKind);
    // The recipient filter applies to sent blocks only: waiting ones search PARA, COPIA and
    // COPIAESC, delivered ones only PARA. The sender filter applies to received blocks only;
    // subject and body apply to all.
    if (sent && !filter.to.trimmed().isEmpty()) {
        const QString& p = filter.to;
        if (waiting)
            sql += QStringLiteral("  AND  (") + Like(QStringLiteral("PARA"), p, dbKind) + QStringLiteral(" OR ") +
                   Like(QStringLiteral("COPIA"), p, dbKind) + QStringLiteral(" OR ") +
                   Like(QStringLiteral("COPIAESC"), p, dbKind) + QStringLiteral(") ");
        else
            sql += QStringLiteral("  AND  ") + Like(QStringLiteral("PARA"), p, dbKind) + QLatin1Char(' ');
    }
    if (!sent && !filter.from.trimmed().isEmpty())
        sql += QStringLiteral("  AND  ") + Like(QStringLiteral("DE"), filter.from, dbKind) + QLatin1Char(' ');
    if (!filter.subject.trimmed().isEmpty())
        sql += QStringLiteral("  AND  ") + Like(QStringLiteral("ASSUNTO"), filter.subject, dbKind) + QLatin1Char(' ');
    if (!filter.body.trimmed().isEmpty())
        sql += QStringLiteral("  AND  ") + Like(QStringLiteral("MENSAGEM"), filter.body, dbKind) + QLatin1Char(' ');
    return sql;
}

// The user's address anywhere in the recipient lists (the screen keeps only the mails that name it
// as one of their addresses).
QString AddressGroup(const QString& address, const QString& dbKind)
{
    // Upper-cased to match the upper-cased column of Like.
    const QString e = StripQuotes(address).trimmed().toUpper();
    QStringList tests;
    // Three patterns (at the start, anywhere, at the end) for each of the three recipient columns,
    // nine tests joined with OR.
    for (const char* column : {"PARA", "COPIA", "COPIAESC"})
        for (const QString& p : {e + QLatin1Char('%'), QLatin1Char('%') + e + QLatin1Char('%'), QLatin1Char('%') + e})
            tests << Like(QString::fromLatin1(column), p, dbKind);
    return QLatin1Char('(') + tests.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QString Block(bool sent, bool waiting, const Filter& filter, const QString& address, const QString& dbKind)
{
    const QString date = waiting ? Queued : Delivered;
    const QString other = waiting ? Delivered : Queued;
    QString sql = QStringLiteral("SELECT ");
    // Sent and received blocks put DE, PARA and COPIAESC in different slots (PARAM1, PARAM2,
    // chave1); RowCells puts them back in order. chave4 marks the block's kind and chave5 holds
    // the other date.
    if (sent)
        sql += QStringLiteral("'EN' AS PARAM, PARA AS PARAM1, ASSUNTO, ") + date +
               QStringLiteral(" AS DATA, DOCUMENTO, NUMERO, COPIAESC AS PARAM2, COPIA, ANEXO1, ANEXO2, DE AS chave1, ");
    else
        sql += QStringLiteral("'RE' AS PARAM, DE AS PARAM1, ASSUNTO, ") + date +
               QStringLiteral(" AS DATA, DOCUMENTO, NUMERO, PARA AS PARAM2, COPIA, ANEXO1, ANEXO2, COPIAESC AS chave1, ");
    sql += QStringLiteral("DENOME AS chave2, PARANOME AS chave3, ") +
           (waiting ? QStringLiteral("'ENV'") : QStringLiteral("'EFE'")) + QStringLiteral(" AS chave4, ") + other +
           QStringLiteral(" AS chave5 FROM GRLAEVML WHERE ");
    // Sent mails match the sender column exactly, the address padded to the 50 characters it is
    // stored with; received mails match any recipient list.
    if (sent)
        sql += SqlDialect::Upper(dbKind, QStringLiteral("DE")) + QStringLiteral(" = ") +
               Sql::Padded(StripQuotes(address).trimmed().toUpper(), AddressWidth);
    else
        sql += AddressGroup(address, dbKind);
    // This condition alone separates delivered from waiting blocks, so for one direction each row
    // falls in exactly one of them.
    sql += waiting ? QStringLiteral(" AND DATAEFE IS NULL ") : QStringLiteral(" AND DATAEFE IS NOT NULL ");
    return sql + Conditions(filter, sent, waiting, dbKind);
}

std::optional<QDateTime> MomentOf(QStringView stored)
{
    return StoredMoment(stored);
}

}  // namespace

QString UserAddress(const QString& userId)
{
    // The user id is padded to the 15-character register column.
    return QStringLiteral("SELECT AMATR_EMAIL FROM GRLAMATR WHERE AMATR_MATRICULA = ") +
           Sql::Padded(userId, UserWidth) + QStringLiteral(" ORDER BY AMATR_MATRICULA ");
}

QString DateBounds(const QString& column, const Filter& filter, const QString& dbKind)
{
    QString sql;
    // Example: fromDate "05012024" with no hour gives the bound "05012024000000"; toDate
    // "05012024" with hour "1730" gives "05012024173059". Both bounds include their moment.
    if (!filter.fromDate.isEmpty())
        sql += QStringLiteral("  AND  ") + column + QStringLiteral(" >= ") +
               SqlDateTime(filter.fromDate + (filter.fromHour.isEmpty() ? QStringLiteral("0000") : filter.fromHour) +
                               QStringLiteral("00"),
                           dbKind) +
               QLatin1Char(' ');
    if (!filter.toDate.isEmpty())
        sql += QStringLiteral("  AND  ") + column + QStringLiteral(" <= ") +
               SqlDateTime(filter.toDate + (filter.toHour.isEmpty() ? QStringLiteral("2359") : filter.toHour) +
                               QStringLiteral("59"),
                           dbKind) +
               QLatin1Char(' ');
    return sql;
}

QString Statement(const Filter& filter, const QString& address, const QString& dbKind)
{
    QStringList blocks;
    if (filter.sent) {
        blocks << Block(true, false, filter, address, dbKind);
        blocks << Block(true, true, filter, address, dbKind);
    }
    if (filter.received) {
        blocks << Block(false, false, filter, address, dbKind);
        blocks << Block(false, true, filter, address, dbKind);
    }
    // Column 4 is DATA, the block's own date, so delivered and waiting mails sort together newest
    // first.
    return blocks.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 4 DESC ");
}

QString Headings(bool sent, bool received)
{
    // Ten entries, one per shown column 0 to 9, separated by '|'.
    if (sent && !received)
        return QStringLiteral("<|<Para|<Assunto|^Enviado em|<Documento|<Número|<Copia Oculta|<Copia|<Anexo|<Anexo");
    if (received && !sent)
        return QStringLiteral("<|<De|<Assunto|^Recebido em|<Documento|<Número|<Para|<Copia|<Anexo|<Anexo");
    return QStringLiteral(
        "<|<De/Para|<Assunto|^Enviado/Recebido em|<Documento|<Número|<Copia Oculta/Para|<Copia|<Anexo|<Anexo");
}

QString Body(const QStringList& keys, const QString& dbKind)
{
    // The row is found by what is stored (another module may keep an apostrophe in a subject, a name
    // or a path): the values are compared as they are, backslashes written doubled where the product
    // reads them as escapes.
    const auto key = [&](int column) {
        // Column n of the grid is keys[n - 11]; a missing key gives an empty string.
        const QString value = keys.value(column - 11);
        return Sql::Verbatim(dbKind == DbKind::SybaseAny ? DoubleBackslashes(value) : value);
    };
    QString sql = QStringLiteral("SELECT MENSAGEM AS OBSERVACAO FROM GRLAEVML  WHERE DE        = ") + key(11) +
                  QStringLiteral("  AND  DENOME    = ") + key(12) + QStringLiteral("  AND  ASSUNTO   = ") + key(13) +
                  QStringLiteral("  AND  DOCUMENTO = ") + key(14) + QStringLiteral("  AND  NUMERO    = ") + key(15);
    // Cell 22 holds DATAEFE; NotDelivered or an empty key means a waiting mail, matched by IS NULL
    // since equality with NULL never holds.
    const QString delivered = keys.value(22 - 11);
    if (delivered == NotDelivered || delivered.isEmpty())
        sql += QStringLiteral("  AND  DATAEFE IS NULL");
    else
        sql += QStringLiteral("  AND  DATAEFE   =  ") + SqlDateTime(delivered, dbKind) + QLatin1Char(' ');
    sql += QStringLiteral("  AND  PARA      = ") + key(16) + QStringLiteral("  AND  PARANOME  = ") + key(17) +
           QStringLiteral("  AND  COPIA     = ") + key(18) + QStringLiteral("  AND  COPIAESC  = ") + key(19) +
           QStringLiteral("  AND  ANEXO1    = ") + key(20) + QStringLiteral("  AND  ANEXO2    = ") + key(21);
    return sql;
}

QString ShownMoment(QStringView stored)
{
    // An empty or unreadable stored value gives an empty text here and in SortKey, and
    // NotDelivered in DeliveryKey, which Body then reads as a waiting mail.
    const std::optional<QDateTime> dt = MomentOf(stored);
    return dt ? dt->toString(DateFormat::ShownMinutes) : QString();
}

QString SortKey(QStringView stored)
{
    const std::optional<QDateTime> dt = MomentOf(stored);
    // Year first, so the key sorts as text in time order, unlike the shown "DD/MM/YYYY".
    return dt ? dt->toString(QStringLiteral("yyyyMMddHHmm")) : QString();
}

QString DeliveryKey(QStringView stored)
{
    const std::optional<QDateTime> dt = MomentOf(stored);
    return dt ? dt->toString(DateFormat::FieldMomentSeconds) : NotDelivered;
}

}  // namespace EmailQuerySql
