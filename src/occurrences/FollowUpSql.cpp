/*
 * Builds the SQL text for the follow-up entries kept in HISTOCOR: the listing of an occurrence's
 * entries with their status names, the status lookups, and the insert and change of one entry.
 * Values go in already quoted or padded by the Sql and OccurrenceEntrySql helpers, with dates
 * formed for the given dbKind. InsertMailSent fills an Entry and hands it to Insert, so both
 * writes share one column list.
 */
#include "FollowUpSql.h"

#include "core/SqlDialect.h"
#include "core/SqlQuote.h"

namespace FollowUpSql {

using OccurrenceEntrySql::Concluded;

namespace {

// The amount as a bare number: only digits, one separator and a sign pass.
QString Amount(const QString& value)
{
    // Every character other than a digit, '.', ',' or '-' is dropped wherever it stands, so "R$
    // 1.234,50" gives "1.234,50". Empty text, or text with none of those characters, gives "0", so
    // the statement never gets an empty value.
    QString out;
    for (QChar c : value)
        if (c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char(',') || c == QLatin1Char('-'))
            out += c;
    return out.isEmpty() ? QStringLiteral("0") : out;
}

}  // namespace

QString Listing(const Key& key)
{
    // This is an inner join on the status code, so an entry whose STATUS has no STATUSHOCOR row is
    // not listed. The occurrence number goes through Sql::Padded with width ten, as in every other
    // statement here.
    return QStringLiteral("SELECT HISTOCOR.REGISTRO as Registro, HISTOCOR.HORA as Hora, HISTOCOR.STATUS as Status, "
                          "HISTOCOR.VALOR as Valor, HISTOCOR.CONTATO as Contato, HISTOCOR.ASSUNTO as Assunto, "
                          "HISTOCOR.HISTORICO as Historico, HISTOCOR.CONCLUIDO as Concluido, HISTOCOR.MATRICULA as "
                          "Matricula, HISTOCOR.DATAATUAL as DataAtu, HISTOCOR.DOCUMENTO as Documento, "
                          "STATUSHOCOR.DESCRICAO as NomeStatus FROM HISTOCOR, STATUSHOCOR WHERE HISTOCOR.TipoEmpresa = "
                          "%1 AND HISTOCOR.CodigoEmpresa = %2 AND HISTOCOR.Ocorrencia = %3 AND HISTOCOR.STATUS = "
                          "STATUSHOCOR.CODIGO ORDER BY HISTOCOR.REGISTRO DESC, HISTOCOR.HORA DESC ")
        .arg(Sql::Text(key.type), Sql::Text(key.code), Sql::Padded(key.number, 10));
}

QString Status(const QString& code)
{
    return QStringLiteral("SELECT * FROM STATUSHOCOR WHERE CODIGO = %1 ").arg(Sql::Padded(code, 2));
}

QString StatusList()
{
    return QStringLiteral("SELECT Codigo AS CODIGO, Descricao AS NOME FROM STATUSHOCOR ORDER BY CODIGO ");
}

QString Insert(const Entry& e, const QString& dbKind)
{
    // The first half takes nine values in %1 to %9, and the second half's placeholders start again
    // at %1 for the last five. Each half is filled before the two are joined, so a value
    // containing "%1" is never substituted a second time.
    return QStringLiteral("INSERT INTO HISTOCOR( TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, REGISTRO, HORA, STATUS, "
                          "MATRICULA, CONTATO, ASSUNTO, VALOR, HISTORICO, DOCUMENTO, CONCLUIDO, DATAATUAL) VALUES ( "
                          "%1, %2, %3, %4, %5, %6, %7, %8, %9, ")
               .arg(Sql::Text(e.key.type), Sql::Text(e.key.code), Sql::Padded(e.key.number, 10),
                    SqlDate(e.date, dbKind), Sql::Padded(e.time, 4), Sql::Padded(e.status, 2), Sql::Padded(e.userId, 15),
                    Sql::Padded(e.contact, ContactCharacters), Sql::Padded(e.subject, SubjectCharacters)) +
           QStringLiteral("%1, %2, %3, %4, %5)")
               .arg(Amount(e.value), OccurrenceEntrySql::LongText(e.history, dbKind),
                    OccurrenceEntrySql::Document(e.document, dbKind), Concluded(e.concluded), SqlDate(e.today, dbKind));
}

QString Update(const Entry& e, const QString& dbKind)
{
    // The row is found by ChangeWhere from the entry's key, date and time, so those columns are
    // not among the ones set. MATRICULA is overwritten with the user making the change.
    return QStringLiteral("UPDATE HISTOCOR SET ASSUNTO = %1, HISTORICO = %2, CONTATO = %3, STATUS = %4, VALOR = %5, "
                          "DOCUMENTO = %6, CONCLUIDO = %7, DATAATUAL = %8, MATRICULA = %9 ")
               .arg(Sql::Padded(e.subject, SubjectCharacters), OccurrenceEntrySql::LongText(e.history, dbKind),
                    Sql::Padded(e.contact, ContactCharacters), Sql::Padded(e.status, 2), Sql::Text(Amount(e.value)),
                    OccurrenceEntrySql::Document(e.document, dbKind), Concluded(e.concluded), SqlDate(e.today, dbKind),
                    Sql::Padded(e.userId, 15)) +
           OccurrenceEntrySql::ChangeWhere(e.key, e.date, e.time, dbKind);
}

QString InsertMailSent(const Key& key, const MailSending& sending, const QString& dbKind)
{
    // Starts from the shared mail-sent entry, then sets the status, writer, fixed contact text,
    // subject and a zero amount before the normal insert.
    Entry e = OccurrenceEntrySql::MailSentEntry<Entry>(key, sending);
    e.status = sending.status;
    e.userId = sending.userId;
    e.contact = QStringLiteral("ENVIO OCORRENCIA POR EMAIL");
    e.subject = sending.subject;
    e.value = QStringLiteral("0");
    return Insert(e, dbKind);
}

}  // namespace FollowUpSql
