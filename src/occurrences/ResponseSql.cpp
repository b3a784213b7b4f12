/*
 * Builds the SQL text for the RESPOCOR rows of one occurrence: the listing, insert and update of
 * one response, and the response that records a sent e-mail. Shared formatting (long text,
 * document, concluded flag, dates by database kind, the change condition) comes from
 * OccurrenceEntrySql. InsertMailSent fills an Entry and goes through Insert, so it writes the same
 * twelve columns.
 */
#include "ResponseSql.h"

#include "core/SqlDialect.h"
#include "core/SqlQuote.h"

namespace ResponseSql {

using OccurrenceEntrySql::Concluded;

// The key's type and code go through Sql::Text as given, unlike the padding used for the number;
// REGISTRO then HORA, both descending, put the latest response of the latest date first.
QString Listing(const Key& key)
{
    return QStringLiteral("SELECT RESPOCOR.REGISTRO as Registro, RESPOCOR.HORA as Hora, RESPOCOR.RESPOSTA as Historico, "
                          "RESPOCOR.MATRICULA as Responsavel, RESPOCOR.DATARESP as DataResp, RESPOCOR.CONCLUIDO as "
                          "Concluido, RESPOCOR.CODIGOMATRICULA as CodMatricula, RESPOCOR.DATAATUAL as DataAtu, "
                          "RESPOCOR.DOCUMENTO as Documento FROM RESPOCOR WHERE RESPOCOR.TipoEmpresa = %1 AND "
                          "RESPOCOR.CodigoEmpresa = %2 AND RESPOCOR.Ocorrencia = %3 ORDER BY RESPOCOR.REGISTRO DESC, "
                          "RESPOCOR.HORA DESC ")
        .arg(Sql::Text(key.type), Sql::Text(key.code), Sql::Padded(key.number, 10));
}

// The twelve values are filled in two pieces: nine in the first template, then CONCLUIDO,
// DATAATUAL and CODIGOMATRICULA in the appended one, whose own %1 to %3 are substituted before
// concatenation, so text already placed in the first piece is not scanned again.
QString Insert(const Entry& e, const QString& dbKind)
{
    return QStringLiteral("INSERT INTO RESPOCOR( TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, REGISTRO, HORA, MATRICULA, "
                          "DATARESP, RESPOSTA, DOCUMENTO, CONCLUIDO, DATAATUAL, CODIGOMATRICULA) VALUES ( %1, %2, %3, "
                          "%4, %5, %6, %7, %8, %9, ")
               .arg(Sql::Text(e.key.type), Sql::Text(e.key.code), Sql::Padded(e.key.number, 10),
                    SqlDate(e.date, dbKind), Sql::Padded(e.time, 4), Sql::Padded(e.responsible, 15),
                    SqlDate(e.delivery, dbKind), OccurrenceEntrySql::LongText(e.response, dbKind),
                    OccurrenceEntrySql::Document(e.document, dbKind)) +
           QStringLiteral("%1, %2, %3) ").arg(Concluded(e.concluded), SqlDate(e.today, dbKind), Sql::Padded(e.userId, 15));
}

// REGISTRO and HORA are not in the SET: they stay as stored and, with the key, feed ChangeWhere,
// which picks the row being changed.
QString Update(const Entry& e, const QString& dbKind)
{
    return QStringLiteral("UPDATE RESPOCOR SET MATRICULA = %1, RESPOSTA = %2, DATARESP = %3, DOCUMENTO = %4, CONCLUIDO = "
                          "%5, DATAATUAL = %6, CODIGOMATRICULA = %7 ")
               .arg(Sql::Padded(e.responsible, 15), OccurrenceEntrySql::LongText(e.response, dbKind),
                    SqlDate(e.delivery, dbKind), OccurrenceEntrySql::Document(e.document, dbKind),
                    Concluded(e.concluded), SqlDate(e.today, dbKind), Sql::Padded(e.userId, 15)) +
           OccurrenceEntrySql::ChangeWhere(e.key, e.date, e.time, dbKind);
}

QString InsertMailSent(const Key& key, const MailSending& sending, const QString& dbKind)
{
    // MailSentEntry gives the starting entry; the lines below then make the sender both the
    // responsible and the last writer, use the sending date as the delivery date, and put a fixed
    // prefix before the subject.
    Entry e = OccurrenceEntrySql::MailSentEntry<Entry>(key, sending);
    e.responsible = sending.userId;
    e.delivery = sending.date;
    e.response = QStringLiteral("ENVIO DE RESPOSTA POR EMAIL ") + sending.subject;
    e.userId = sending.userId;
    return Insert(e, dbKind);
}

}  // namespace ResponseSql
