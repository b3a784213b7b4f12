/*
 * Builds the SQL text of the occurrence register as strings, one function per statement. Every
 * value goes in through Sql::Text or Sql::Padded, and dates through SqlDate or SqlDateTime for the
 * given dbKind. Most statements name the occurrence through KeyFilter or the same three key
 * columns. The write builders return either one statement or a list of them, in the order they
 * must run. OccurrenceRules runs these strings, and the lists for F2 and F3 alias their columns as
 * Codigo and Nome so that every list shares the same two columns.
 */
#include "OccurrenceSql.h"

#include "core/Dates.h"
#include "core/DbKind.h"
#include "core/SqlDialect.h"
#include "core/SqlQuote.h"

namespace OccurrenceSql {

namespace {

// The occurrence as every statement of the register addresses it.
QString KeyFilter(const Key& key)
{
    // The number goes in through Sql::Text, not padded. Every statement using this filter
    // therefore relies on the key already holding ten characters.
    return QStringLiteral(" WHERE TipoEmpresa   = %1  AND  CodigoEmpresa = %2  AND  Ocorrencia    = %3")
        .arg(Sql::Text(key.type), Sql::Text(key.code), Sql::Text(key.number));
}

QString DateTimeLiteral(const QDateTime& moment, const QString& dbKind)
{
    // The seconds are appended as "00", so Cadastro and Prevista are always stored with zero
    // seconds, whatever the moment holds.
    return SqlDateTime(moment.toString(DateFormat::FieldMoment) + QStringLiteral("00"), dbKind);
}

QString ConclusionLiteral(const Record& record, const QString& dbKind)
{
    // A blank conclusion, including one of spaces only, is written as NULL. NULL is what the
    // counters read as an open occurrence.
    return record.conclusion.trimmed().isEmpty() ? QStringLiteral("NULL") : SqlDate(record.conclusion, dbKind);
}

}  // namespace

QString Company(const QString& type, const QString& code)
{
    // Both key parts are passed through Sql::Text unpadded, so they must already be the
    // one-character type and five-digit code.
    return QStringLiteral("SELECT * FROM SUPAEMPR WHERE  AEMPR_TIPO = %1 AND  AEMPR_CODIGO = %2")
        .arg(Sql::Text(type), Sql::Text(code));
}

QString RepresentativeName(const QString& representative)
{
    // The representative is looked up as a company of type 'R' under its trimmed code.
    return QStringLiteral("SELECT AEMPR_NOME_ABREV FROM SUPAEMPR WHERE AEMPR_TIPO = 'R'  AND  AEMPR_CODIGO = %1 ORDER BY 1 ")
        .arg(Sql::Text(representative.trimmed()));
}

QString LastOrder(const QString& type, const QString& code)
{
    // Orders are grouped per company with their latest date. Sorting by that date descending puts
    // the company with the most recent order in the first row.
    return QStringLiteral("SELECT APECD_EMPRESA AS EMPRESA, MAX(APECD_DATA_CADAST) AS DATA_CADAST FROM VNDAPECD WHERE "
                          "APECD_TIPO_CLI = %1  AND  APECD_CLIENTE = %2 GROUP BY APECD_EMPRESA ORDER BY 2 DESC ")
        .arg(Sql::Text(type), Sql::Text(code));
}

QString LastInvoice(const QString& code)
{
    // Dates stored as '00000000' are excluded, so an invoice with an empty date never becomes the
    // latest.
    return QStringLiteral("SELECT ANFCD_EMPRESA AS EMPRESA, MAX(ANFCD_DATA_EMISSAO) AS DATA_CADAST FROM VNDANFCD WHERE "
                          "ANFCD_TIPO_NOTA = 'S'  AND  ANFCD_DATA_EMISSAO <> '00000000'  AND  ANFCD_CLIENTE = %1 GROUP "
                          "BY ANFCD_EMPRESA ORDER BY 2 DESC ")
        .arg(Sql::Text(code));
}

QString CompanyStatus(const QString& status)
{
    return QStringLiteral("SELECT ASTEM_DESCRICAO FROM GRLASTEM WHERE ASTEM_CODIGO = %1 ORDER BY ASTEM_CODIGO ")
        .arg(Sql::Padded(status, 2));
}

QString ActiveCommercialActions(const QString& type, const QString& code, const QString& todayYmd)
{
    // The action counts when today lies within its start and end dates, both ends included.
    // todayYmd is compared as text.
    return QStringLiteral("SELECT count(*) AS ACOES FROM  VNDAACOM  WHERE VNDAACOM.TIPO_EMPRESA = %1   AND  "
                          "VNDAACOM.COD_EMPRESA  = %2   AND  DT_ACAO_COMER_INI    <= %3   AND  DT_ACAO_COMER_FIN    "
                          ">= %3  ORDER BY 1 ")
        .arg(Sql::Text(type), Sql::Text(code), Sql::Text(todayYmd));
}

QString Count(Counter counter, const QString& type, const QString& code, const QString& nowSql)
{
    // The base counts every occurrence of the client. Each counter adds its own condition; Total
    // adds none.
    QString sql = QStringLiteral("SELECT COUNT(*) AS NumTotal FROM CADOCOR  WHERE TipoEmpresa   = %1  AND  "
                                 "CodigoEmpresa = %2")
                      .arg(Sql::Text(type), Sql::Text(code));
    switch (counter) {
    case Counter::Total:
        break;
    case Counter::Pending:
        sql += QStringLiteral("  AND  CONCLUSAO IS NULL ");
        break;
    case Counter::Late:
        // Late is a subset of Pending: the occurrence is still open and its forecast lies before
        // nowSql.
        sql += QStringLiteral("  AND  CONCLUSAO IS NULL   AND  PREVISTA  <   ") + nowSql;
        break;
    case Counter::Concluded:
        sql += QStringLiteral("  AND  CONCLUSAO IS NOT NULL ");
        break;
    }
    return sql;
}

QString Counts(const QString& type, const QString& code, const QString& nowSql)
{
    // A CASE with no ELSE yields NULL where its condition fails. COUNT skips NULLs, so each column
    // counts only matching rows while the table is scanned once.
    return QStringLiteral("SELECT COUNT(*) AS NumTotal, COUNT(CASE WHEN CONCLUSAO IS NULL THEN 1 END) AS NumPendentes, "
                          "COUNT(CASE WHEN CONCLUSAO IS NULL AND PREVISTA < %3 THEN 1 END) AS NumAtrasadas, "
                          "COUNT(CASE WHEN CONCLUSAO IS NOT NULL THEN 1 END) AS NumConcluidas FROM CADOCOR WHERE "
                          "TipoEmpresa = %1 AND CodigoEmpresa = %2")
        .arg(Sql::Text(type), Sql::Text(code), nowSql);
}

QString Listing(const QString& type, const QString& code)
{
    // Column 3 is Ocorrencia, so the grid lists the client's occurrences by ascending number.
    return QStringLiteral("SELECT TipoEmpresa, CodigoEmpresa, Ocorrencia, Descricao, RespOcor, CodigoEmp, Unidade, "
                          "Aplicacao, TIPOOCOR, Status, Cadastro, Prevista, Conclusao, Responsavel, MatrCad, MatrConc, "
                          "DataAtual, CodigoMatricula  FROM  CADOCOR  WHERE TIPOEMPRESA = %1    AND  CODIGOEMPRESA = "
                          "%2   ORDER BY 3 ASC")
        .arg(Sql::Text(type), Sql::Text(code));
}

QString Neighbour(Direction direction, const QString& dbKind, const QString& type, const QString& code)
{
    const QStringList columns{QStringLiteral("TIPOEMPRESA"), QStringLiteral("CODIGOEMPRESA")};
    // The rows are sorted by type, code and number. Next therefore starts with the lowest-numbered
    // occurrence of the following company. Previous, sorted descending throughout, starts with the
    // highest-numbered occurrence of the preceding one.
    return direction == Direction::Next
               ? QStringLiteral("SELECT * FROM CADOCOR WHERE %1 ORDER BY TIPOEMPRESA, CODIGOEMPRESA, Ocorrencia ASC ")
                     .arg(SqlDialect::KeyBeyond(dbKind, SqlDialect::KeySide::After, columns, {type, code}))
               : QStringLiteral("SELECT * FROM CADOCOR WHERE %1 ORDER BY TIPOEMPRESA DESC, CODIGOEMPRESA DESC, "
                                "Ocorrencia DESC ")
                     .arg(SqlDialect::KeyBeyond(dbKind, SqlDialect::KeySide::Before, columns, {type, code}));
}

QString Find(const Key& key)
{
    // Unlike KeyFilter, the number is padded to ten characters here. A shorter number typed in a
    // field still finds its stored row.
    return QStringLiteral("SELECT * FROM CADOCOR  WHERE TIPOEMPRESA   = %1    AND  CODIGOEMPRESA = %2    AND  "
                          "Ocorrencia    = %3  ")
        .arg(Sql::Text(key.type), Sql::Text(key.code), Sql::Padded(key.number, 10));
}

QString HighestNumber(const QString& type, const QString& code)
{
    // MAX compares text, which orders correctly only because every number has ten characters. For
    // example, "0000000041" beats "0000000007". The all-zero number is left out by the strict
    // lower bound.
    return QStringLiteral("SELECT MAX(Ocorrencia) AS NUMEROCOD FROM CADOCOR  WHERE TIPOEMPRESA   = %1    AND  "
                          "CODIGOEMPRESA = %2    AND  Ocorrencia    >  '0000000000'   AND  Ocorrencia    <= '9999999999' ")
        .arg(Sql::Text(type), Sql::Text(code));
}

QString NumberingLock(const QString& dbKind, const QString& type, const QString& code)
{
    // Only PostgreSQL gets a statement. The empty string tells Insert to skip the lock.
    if (dbKind != DbKind::Postgresql)
        return {};
    // pg_advisory_xact_lock is held until the transaction ends. Its second key hashes type and
    // code together, so type C with code 00123 locks hashtext('C00123') under the table's key.
    return QStringLiteral("SELECT pg_advisory_xact_lock(hashtext('CADOCOR'), hashtext(%1))").arg(Sql::Text(type + code));
}

QString Observations(const Key& key)
{
    // LINHA sets the order in which Observation joins the lines.
    return QStringLiteral("SELECT OBSERVACAO FROM OBSOCOR  WHERE TipoEmpresa   = %1  AND  CodigoEmpresa = %2  AND  "
                          "Ocorrencia = %3 ORDER BY LINHA ")
        .arg(Sql::Text(key.type), Sql::Text(key.code), Sql::Text(key.number));
}

QString TimeEntries(const Key& key, EntryDate kind, const QString& dateSql)
{
    // Any adds no date condition, so dateSql is not used for it.
    QString sql = QStringLiteral("SELECT COUNT(*) AS NumTotal FROM HORASRECOCOR ") + KeyFilter(key);
    if (kind == EntryDate::BeforeRegistration)
        sql += QStringLiteral("  AND DataIni   < ") + dateSql;
    else if (kind == EntryDate::AfterConclusion)
        sql += QStringLiteral("  AND DataIni   > ") + dateSql;
    return sql;
}

QString ResponseCount(const Key& key)
{
    return QStringLiteral("SELECT count(*) AS TITULOS FROM RESPOCOR ") + KeyFilter(key);
}

QString ResponseHours(const QString& application, const QString& occurrenceType)
{
    // Both values are padded to their stored widths, 15 and 10, to match the stored text.
    return QStringLiteral("SELECT * FROM APLTIPOOCOR WHERE APLICACAO = %1 AND TIPOOCOR = %2")
        .arg(Sql::Padded(application, 15), Sql::Padded(occurrenceType, 10));
}

QString ServingCompany(const QString& company)
{
    return QStringLiteral("SELECT Codigo, NomeAbrev FROM Empresa WHERE Codigo = %1 ").arg(Sql::Padded(company, 2));
}

QString OccurrenceType(const QString& type)
{
    return QStringLiteral("SELECT * FROM TIPOOCOR WHERE CODIGO = %1 ").arg(Sql::Padded(type, 10));
}

QString Status(const QString& status)
{
    return QStringLiteral("SELECT * FROM STATUSOCOR WHERE CODIGO = %1 ").arg(Sql::Padded(status, 2));
}

QString ActiveUser(const QString& user)
{
    return QStringLiteral("SELECT * FROM GRLAMATR  WHERE AMATR_MATRICULA = %1   AND  AMATR_STS_ATIVA = 'S' ")
        .arg(Sql::Padded(user, 15));
}

QString ApplicationWithContract(const QString& servingCompany)
{
    // The fragment begins with AND, so it must be appended to a WHERE clause. It correlates on
    // AAPLC_CODIGO, which the outer query must provide.
    return QStringLiteral(" AND EXISTS (SELECT * FROM INFOCONTR WHERE INFOCONTR.CODIGOEMP = %1 "
                          "AND INFOCONTR.APLICACAO = AAPLC_CODIGO) ")
        .arg(Sql::Text(servingCompany));
}

QString UnitAllowsApplication(const QString& unit)
{
    // The unit is padded to its stored width of 8, unlike servingCompany above, which goes in as
    // given.
    return QStringLiteral(" AND AAPDT_UNIDADE = %1 AND AAPDT_PERMITE_CRB = 'S' ").arg(Sql::Padded(unit, 8));
}

QString Insert(const Record& r, const QString& dbKind)
{
    const bool concluded = !r.conclusion.trimmed().isEmpty();
    // Each half fills its own %1 to %9 before the two are joined. Values placed by the first half
    // are never scanned by the second half's placeholders.
    return QStringLiteral("INSERT INTO CADOCOR( TipoEmpresa, CodigoEmpresa, Ocorrencia, Descricao, RespOcor, TipoOcor, "
                          "Status, Cadastro, Prevista, Conclusao, Responsavel, Aplicacao, CodigoEmp, Unidade, MatrCad, "
                          "MatrConc, DataAtual, CodigoMatricula)VALUES ( %1, %2, %3, %4, %5, %6, %7, %8, %9, ")
               .arg(Sql::Text(r.key.type), Sql::Text(r.key.code), Sql::Text(r.key.number), Sql::Padded(r.description, 80),
                    Sql::Padded(r.clientContact, 20), Sql::Padded(r.occurrenceType, 10), Sql::Padded(r.status, 2),
                    DateTimeLiteral(r.registration, dbKind), DateTimeLiteral(r.forecast, dbKind)) +
           QStringLiteral("%1, %2, %3, %4, %5, %6, %7, %8, %9) ")
               .arg(ConclusionLiteral(r, dbKind), Sql::Padded(r.responsible, 15), Sql::Padded(r.application, 15),
                    Sql::Padded(r.servingCompany, 2), Sql::Padded(r.unit, 8), Sql::Text(r.userId),
                    concluded ? Sql::Text(r.userId) : Sql::Padded(QString(), 15), SqlDate(r.today, dbKind),
                    Sql::Text(r.userId));
}

QString Update(const Record& r, bool withApplication, const QString& dbKind)
{
    // Each fragment ends with ", " except the last. The SET list stays well formed whichever of
    // the optional fragments are added.
    QString sql = QStringLiteral("UPDATE CADOCOR SET Descricao = %1, RespOcor = %2, TIPOOCOR = %3, Status = %4, ")
                      .arg(Sql::Padded(r.description, 80), Sql::Padded(r.clientContact, 20),
                           Sql::Padded(r.occurrenceType, 10), Sql::Padded(r.status, 2));
    // When withApplication is false, Aplicacao is not in the statement and keeps its stored value.
    if (withApplication)
        sql += QStringLiteral("Aplicacao = %1, ").arg(Sql::Padded(r.application, 15));
    sql += QStringLiteral("CodigoEmp = %1, Unidade = %2, Cadastro = %3, Prevista = %4, ")
               .arg(Sql::Padded(r.servingCompany, 2), Sql::Padded(r.unit, 8), DateTimeLiteral(r.registration, dbKind),
                    DateTimeLiteral(r.forecast, dbKind));
    // Without a conclusion, the Conclusao and MatrConc columns are left out entirely. This
    // statement never clears a stored conclusion.
    if (!r.conclusion.trimmed().isEmpty())
        sql += QStringLiteral("Conclusao = %1, MatrConc = %2, ").arg(ConclusionLiteral(r, dbKind), Sql::Text(r.userId));
    sql += QStringLiteral("Responsavel = %1, DataAtual = %2, CodigoMatricula = %3 ")
               .arg(Sql::Padded(r.responsible, 15), SqlDate(r.today, dbKind), Sql::Text(r.userId));
    return sql + KeyFilter(r.key);
}

QString DeleteObservations(const Key& key)
{
    return QStringLiteral(" DELETE FROM OBSOCOR") + KeyFilter(key);
}

QStringList InsertObservations(const Key& key, const QStringList& pieces)
{
    QStringList statements;
    // Lines are numbered from 1 in two digits and written as quoted text. The first piece is line
    // '01' and the tenth is line '10'.
    for (int i = 0; i < pieces.size(); ++i)
        statements << QStringLiteral("INSERT INTO OBSOCOR( TipoEmpresa,CodigoEmpresa,Ocorrencia,Linha, Observacao )VALUES "
                                     "( %1, %2, %3, '%4', %5 ) ")
                          .arg(Sql::Text(key.type), Sql::Text(key.code), Sql::Text(key.number),
                               QString::number(i + 1).rightJustified(2, QLatin1Char('0')), Sql::Text(pieces[i]));
    return statements;
}

QStringList DeleteOccurrence(const Key& key)
{
    const QString filter = KeyFilter(key);
    // Observation lines, time entries and history go before the CADOCOR row, so no child row
    // outlives its occurrence within the run.
    return {QStringLiteral(" DELETE FROM OBSOCOR") + filter, QStringLiteral(" DELETE FROM HORASRECOCOR ") + filter,
            QStringLiteral(" DELETE FROM HISTOCOR") + filter, QStringLiteral(" DELETE FROM CADOCOR ") + filter};
}

QString NumberList(const QString& type, const QString& code)
{
    // Ocorrencia and Descricao are aliased to Codigo and Nome, the two columns every list here
    // returns.
    return QStringLiteral("SELECT Ocorrencia as Codigo, Descricao as Nome FROM CADOCOR WHERE TIPOEMPRESA  = %1 AND "
                          "CODIGOEMPRESA  = %2 ORDER BY 1 ")
        .arg(Sql::Text(type), Sql::Text(code));
}

QString ServingCompanyList() { return QStringLiteral("SELECT Codigo, Nome FROM EMPRESA ORDER BY CODIGO"); }

QString UnitList(const QString& servingCompany)
{
    return QStringLiteral("SELECT Codigo, Nome FROM UNIDADE WHERE CodigoEmp = %1 ORDER BY CODIGO")
        .arg(Sql::Text(servingCompany));
}

QString StatusList() { return QStringLiteral("SELECT Codigo, DESCRICAO AS Nome FROM STATUSOCOR ORDER BY CODIGO"); }

QString TypeList() { return QStringLiteral("SELECT Codigo, Descricao AS Nome FROM TIPOOCOR ORDER BY CODIGO"); }

QString UserList()
{
    // Only active users are listed, ordered by name (column 2) rather than by code.
    return QStringLiteral("SELECT AMATR_MATRICULA AS Codigo, AMATR_NOME AS Nome FROM GRLAMATR WHERE AMATR_STS_ATIVA = "
                          "'S' ORDER BY 2 ");
}

QString OpenApplicationsOfClient(const QString& type, const QString& code)
{
    // DISTINCT collapses repeated applications into one line, and applications marked 'S' in
    // AAPLC_ENCERRADA are left out.
    return QStringLiteral("SELECT distinct AAPLC_CODIGO as Codigo, AAPLC_DESCRICAO as Nome FROM GRLAAPLC WHERE "
                          "AAPLC_TIPO_EMPR = %1 AND AAPLC_COD_EMPR = %2 AND AAPLC_ENCERRADA <> 'S' ORDER BY 2 ")
        .arg(Sql::Text(type), Sql::Text(code));
}

}  // namespace OccurrenceSql
