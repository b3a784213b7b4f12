/*
 * Builds the SQL text behind the time-entry screen as plain strings, keeping each entry in two
 * tables: HORASRECOCOR, keyed by the client company and occurrence, and APONTAMENTO, the suite's
 * table keyed by the serving company and application. The lookups feed TimeEntryRules' field
 * checks, the start and end conditions feed its overlap checks, and Insert, Update and Delete each
 * return one statement per table, HORASRECOCOR first, in the order TimeEntryRules runs them. Dates
 * and expressions that differ by database kind are chosen through SqlDialect and DbKind. The lists
 * for the pickers sit at the end.
 */
#include "TimeEntrySql.h"

#include "core/DbKind.h"
#include "core/SqlDialect.h"
#include "core/SqlQuote.h"

namespace TimeEntrySql {

namespace {

QString ActivityName(const QString& dbKind)
{
    // For the kinds isTransactSql accepts, text is joined with + and PERCENTUALHE is cast to CHAR,
    // keeping its first six characters; the other kinds join with ||. The ' %' is literal text,
    // and arg substitutes in one pass, so it is never taken as a placeholder.
    if (DbKind::isTransactSql(dbKind))
        return QStringLiteral("(DESCRICAO + ' Hora Extra: ' + SUBSTRING(CAST(PERCENTUALHE AS CHAR),1,6) + ' %' ) as Nome");
    return QStringLiteral("(DESCRICAO||' Hora Extra: '||PERCENTUALHE||' %' ) as Nome");
}

// A quantity entry (blank end) stores BlankEnd in FIM; a range stores its end padded to four
// characters.
QString End(const Entry& e) { return IsTimeRange(e) ? Sql::Padded(e.end, 4) : Sql::Text(BlankEnd); }

// The rows of a table that hold the start: one starting there, or a range around it. Ranges are
// compared by their stored ends; a quantity entry (blank end) holds only its own start.
QString StartCondition(const Entry& e)
{
    // Starts are four-digit strings, so string order is clock order. For example, a typed 0900
    // matches a row starting at 0900 and a row 0800–1000, because 0800 <= 0900 and 1000 >= 0900.
    return QStringLiteral(" AND ((INICIO   = %1)  OR   (INICIO  <= %1  AND   FIM  >= %1)) ").arg(Sql::Padded(e.start, 4));
}

}  // namespace

bool IsTimeRange(const Entry& entry)
{
    // An end that is empty or only blanks makes a quantity entry; anything else is a time range.
    return !entry.end.trimmed().isEmpty();
}

QString Application(const QString& application)
{
    return QStringLiteral(" SELECT AAPLC_DESCRICAO, AAPLC_DATA_INI, AAPLC_DATA_ENC, AAPLC_ENCERRADA FROM GRLAAPLC  "
                          "WHERE  AAPLC_CODIGO  = %1 ")
        .arg(Sql::Padded(application, 15));
}

// The occurrence is found by number and application alone; FindOccurrence reads its Cadastro,
// CodigoEmp, client columns, Descricao and Conclusao from the whole row.
QString Occurrence(const QString& number, const QString& application)
{
    return QStringLiteral(" SELECT * FROM CADOCOR  WHERE Ocorrencia = %1   AND  APLICACAO  = %2 ")
        .arg(Sql::Padded(number, 10), Sql::Padded(application, 15));
}

QString ClientShortName(const QString& type, const QString& code)
{
    return QStringLiteral(" SELECT AEMPR_NOME_ABREV as NOME  FROM SUPAEMPR  WHERE AEMPR_TIPO   = %1   AND  "
                          "AEMPR_CODIGO = %2 ")
        .arg(Sql::Padded(type, 1), Sql::ZeroPadded(code, 5));
}

QString Resource(const QString& servingCompany, const QString& resource)
{
    // Only resources flagged for time recording (APONTAMENTO = 'S') and not inactive are found, so
    // FindResource rejects the others.
    return QStringLiteral("SELECT * FROM CADRECURSOS WHERE CODIGOEMP = %1 AND RECURSO = %2 AND APONTAMENTO = 'S' AND "
                          "INATIVO = 'N' ")
        .arg(Sql::Padded(servingCompany, 2), Sql::Padded(resource, 10));
}

QString ResourceUnit(const QString& servingCompany, const QString& group)
{
    // The group code is passed through Sql::Text as read from CADRECURSOS, without padding.
    return QStringLiteral("SELECT UNIDMEDIDA FROM GRUPORECURSO WHERE CODIGOEMP = %1 AND CODIGO = %2 ")
        .arg(Sql::Padded(servingCompany, 2), Sql::Text(group));
}

QString Activity(const QString& activity, const QString& dbKind)
{
    // Puts the code first and the built name second, the column layout ActivityDescription relies
    // on.
    return QStringLiteral("SELECT ATIVIDADE as Codigo, %1 FROM CADATIVIDADE WHERE ATIVIDADE = %2 ORDER BY ATIVIDADE ")
        .arg(ActivityName(dbKind), Sql::Padded(activity, 3));
}

QString Find(const Entry& e, const QString& dbKind)
{
    // The key is client, resource, date and start, without the occurrence number: the same columns
    // the HORASRECOCOR Update and Delete statements use.
    return QStringLiteral("SELECT * FROM HORASRECOCOR WHERE TIPOEMPRESA = %1 AND CODIGOEMPRESA = %2 AND RECURSO = %3 AND "
                          "DATAINI = %4 AND INICIO = %5 ")
        .arg(Sql::Padded(e.clientType, 1), Sql::ZeroPadded(e.clientCode, 5), Sql::Padded(e.resource, 10),
             SqlDate(e.date, dbKind), Sql::Padded(e.start, 4));
}

QString StartInSuite(const Entry& e, const QString& dbKind)
{
    // Rows of the suite's table for the same serving company, application, resource and day,
    // whatever their ORIGEM, so entries from other origins also count.
    return QStringLiteral("SELECT * FROM APONTAMENTO WHERE CODIGOEMP = %1  AND  APLICACAO = %2  AND  RECURSO   = %3  "
                          "AND  DATAINI   =  %4 ")
               .arg(Sql::Padded(e.servingCompany, 2), Sql::Padded(e.application, 15), Sql::Padded(e.resource, 10),
                    SqlDate(e.date, dbKind)) +
           StartCondition(e);
}

QString StartInOccurrence(const Entry& e, const QString& dbKind)
{
    // Narrowed to this occurrence and resource on that day, so OccurrenceEntryAtStart sees only
    // the occurrence's own rows.
    return QStringLiteral("SELECT * FROM HORASRECOCOR WHERE TIPOEMPRESA   = %1  AND  CODIGOEMPRESA = %2  AND  "
                          "OCORRENCIA    = %3  AND  RECURSO       = %4  AND  DATAINI       =  %5 ")
               .arg(Sql::Padded(e.clientType, 1), Sql::ZeroPadded(e.clientCode, 5), Sql::Padded(e.number, 10),
                    Sql::Padded(e.resource, 10), SqlDate(e.date, dbKind)) +
           StartCondition(e);
}

// Example with typed 0900–1100: it matches a row ending at 1100, a row 1030–1200 holding 1100, and
// a row 0930–1000 starting inside. A row 0900–1000 is not matched here, because INICIO > 0900 is
// strict; the start checks catch that one.
QString EndInSuite(const Entry& e, const QString& dbKind)
{
    // Besides a range ending at the typed end or holding it, a range that starts inside the typed one
    // lies within it or crosses its end: either way the two share time.
    return QStringLiteral("SELECT * FROM APONTAMENTO WHERE CODIGOEMP = %1  AND  APLICACAO = %2  AND  RECURSO   = %3  "
                          "AND  DATAINI   =  %4  AND ((FIM      = %5)  OR  (INICIO   <= %5  AND  FIM      >= %5)  OR  "
                          "(INICIO   >  %6  AND  INICIO   <  %5  AND  FIM      <> %7)) ")
        .arg(Sql::Padded(e.servingCompany, 2), Sql::Padded(e.application, 15), Sql::Padded(e.resource, 10),
             SqlDate(e.date, dbKind), Sql::Padded(e.end, 4), Sql::Padded(e.start, 4), Sql::Text(BlankEnd));
}

QString Listing(const QString& application, const QString& number)
{
    // Inner joins with CADOCOR, CADATIVIDADE and CADRECURSOS, so an entry whose activity or
    // resource has no row there is left out. The rows are ordered newest day first, then latest
    // start.
    return QStringLiteral(
               "SELECT HORASRECOCOR.DATAINI AS DATAINI, HORASRECOCOR.INICIO AS INICIO, HORASRECOCOR.FIM AS FIM, "
               "HORASRECOCOR.QUANTIDADE AS QUANTIDADE, HORASRECOCOR.UNIDMEDIDA AS UNIDMEDIDA, HORASRECOCOR.ATIVIDADE AS "
               "ATIVIDADE, CADATIVIDADE.DESCRICAO AS DESCATIV, CADOCOR.CODIGOEMP AS CODIGOEMP, HORASRECOCOR.RECURSO AS "
               "RECURSO, CADRECURSOS.DESCRICAO AS DESCRECURSO, HORASRECOCOR.DESCRICAO AS DESCRICAO, "
               "HORASRECOCOR.DATAATUAL AS DATAATUAL, HORASRECOCOR.MATRICULA AS MATRICULA FROM HORASRECOCOR, CADOCOR, "
               "CADATIVIDADE, CADRECURSOS WHERE CADOCOR.TIPOEMPRESA = HORASRECOCOR.TIPOEMPRESA AND "
               "CADOCOR.CODIGOEMPRESA = HORASRECOCOR.CODIGOEMPRESA AND CADOCOR.OCORRENCIA = HORASRECOCOR.OCORRENCIA AND "
               "CADOCOR.APLICACAO = %1 AND HORASRECOCOR.OCORRENCIA = %2 AND HORASRECOCOR.ATIVIDADE = "
               "CADATIVIDADE.ATIVIDADE AND CADOCOR.CODIGOEMP = CADRECURSOS.CODIGOEMP AND HORASRECOCOR.RECURSO = "
               "CADRECURSOS.RECURSO ORDER BY DATAINI DESC, INICIO DESC ")
        .arg(Sql::Padded(application, 15), Sql::Padded(number, 10));
}

QString Neighbour(Direction direction, const QString& dbKind, const QString& application, const QString& resource)
{
    // %1 is the application and resource joined by SqlDialect::Concat, %2 the strict comparison,
    // %3 the 25-character key and %4 the sort direction. Ascending with > or descending with <
    // puts the nearest entry first, the row readFirst takes.
    const bool next = direction == Direction::Next;
    const QString order = next ? QStringLiteral("ASC") : QStringLiteral("DESC");
    return QStringLiteral(
               " SELECT  HORASRECOCOR.TipoEmpresa AS TipoEmpresa, HORASRECOCOR.CodigoEmpresa AS CodigoEmpresa, "
               "CADOCOR.Aplicacao AS Aplicacao, HORASRECOCOR.Ocorrencia AS Ocorrencia, CADOCOR.CodigoEmp AS CodigoEmp, "
               "HORASRECOCOR.Recurso AS Recurso, HORASRECOCOR.Descricao AS Descricao, HORASRECOCOR.Atividade AS "
               "Atividade, HORASRECOCOR.Dataini AS Dataini, HORASRECOCOR.Inicio AS Inicio, HORASRECOCOR.Fim AS Fim, "
               "HORASRECOCOR.Quantidade AS Quantidade, HORASRECOCOR.UnidMedida AS UnidMedida  FROM HORASRECOCOR, "
               "CADOCOR  WHERE CADOCOR.TIPOEMPRESA    = HORASRECOCOR.TIPOEMPRESA   AND  CADOCOR.CODIGOEMPRESA  = "
               "HORASRECOCOR.CODIGOEMPRESA   AND  CADOCOR.OCORRENCIA     = HORASRECOCOR.OCORRENCIA AND %1 %2 %3 ORDER "
               "BY CADOCOR.APLICACAO %4, HORASRECOCOR.OCORRENCIA %4, CADOCOR.CODIGOEMP %4, HORASRECOCOR.RECURSO %4, "
               "HORASRECOCOR.DATAINI %4, HORASRECOCOR.INICIO %4 ")
        .arg(SqlDialect::Concat(dbKind, QStringLiteral("CADOCOR.APLICACAO"), QStringLiteral("HORASRECOCOR.RECURSO")),
             next ? QStringLiteral(">") : QStringLiteral("<"),
             Sql::Text(Sql::PadRight(application, 15) + Sql::PadRight(resource, 10)), order);
}

QStringList Insert(const Entry& e, const QString& dbKind)
{
    // The nine shared values from RECURSO to DATAATUAL, in column order. quantitySql goes in as it
    // stands, already SQL text from the caller.
    const QString values =
        QStringLiteral("%1, %2, %3, %4, %5, %6, %7, %8, %9")
            .arg(Sql::Padded(e.resource, 10), SqlDate(e.date, dbKind), Sql::Padded(e.start, 4), End(e), e.quantitySql,
                 Sql::Padded(e.unit, 4), Sql::Padded(e.activity, 3), Sql::Padded(e.description, 55),
                 SqlDate(e.today, dbKind));
    // arg substitutes in one pass, so text inside the shared values is not scanned again for
    // placeholders.
    return {QStringLiteral("INSERT INTO HORASRECOCOR( TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, RECURSO, DATAINI, INICIO, "
                           "FIM, QUANTIDADE, UNIDMEDIDA, ATIVIDADE, DESCRICAO, DATAATUAL, MATRICULA ) VALUES ( %1, %2, "
                           "%3, %4, %5 )")
                .arg(Sql::Padded(e.clientType, 1), Sql::ZeroPadded(e.clientCode, 5), Sql::Padded(e.number, 10), values,
                     Sql::Padded(e.userId, 15)),
            QStringLiteral("INSERT INTO APONTAMENTO( CODIGOEMP, APLICACAO, RECURSO, DATAINI, INICIO, FIM, QUANTIDADE, "
                           "UNIDMEDIDA, ATIVIDADE, DESCRICAO, ORIGEM, DATAATUAL, MATRICULA ) VALUES ( %1, %2, %3, %4, "
                           "%5, %6, %7, %8, %9, %10, 'XAT', %11, %12 )")
                .arg(Sql::Padded(e.servingCompany, 2), Sql::Padded(e.application, 15), Sql::Padded(e.resource, 10),
                     SqlDate(e.date, dbKind), Sql::Padded(e.start, 4), End(e), e.quantitySql, Sql::Padded(e.unit, 4),
                     Sql::Padded(e.activity, 3), Sql::Padded(e.description, 55), SqlDate(e.today, dbKind),
                     Sql::Padded(e.userId, 15))};
}

QStringList Update(const Entry& e, const QString& dbKind)
{
    // One SET text serves both tables. Resource, date and start are never set, so Update cannot
    // move an entry: they only pick the rows to change.
    const QString set = QStringLiteral("DESCRICAO = %1, ATIVIDADE = %2, FIM = %3, QUANTIDADE = %4, UNIDMEDIDA = %5, ")
                            .arg(Sql::Padded(e.description, 55), Sql::Padded(e.activity, 3), End(e), e.quantitySql,
                                 Sql::Padded(e.unit, 4));
    return {QStringLiteral("UPDATE HORASRECOCOR SET %1DATAATUAL = %2, MATRICULA = %3 WHERE TIPOEMPRESA = %4 AND "
                           "CODIGOEMPRESA = %5 AND RECURSO = %6 AND DATAINI = %7 AND INICIO = %8 ")
                .arg(set, SqlDate(e.today, dbKind), Sql::Padded(e.userId, 15), Sql::Padded(e.clientType, 1),
                     Sql::ZeroPadded(e.clientCode, 5), Sql::Padded(e.resource, 10), SqlDate(e.date, dbKind),
                     Sql::Padded(e.start, 4)),
            QStringLiteral("UPDATE APONTAMENTO SET %1ORIGEM = 'XAT', DATAATUAL = %2, MATRICULA = %3 WHERE CODIGOEMP = "
                           "%4 AND APLICACAO = %5 AND RECURSO = %6 AND DATAINI = %7 AND INICIO = %8 ")
                .arg(set, SqlDate(e.today, dbKind), Sql::Padded(e.userId, 15), Sql::Padded(e.servingCompany, 2),
                     Sql::Padded(e.application, 15), Sql::Padded(e.resource, 10), SqlDate(e.date, dbKind),
                     Sql::Padded(e.start, 4))};
}

QStringList Delete(const Entry& e, const QString& dbKind)
{
    // The HORASRECOCOR row goes by client, resource, date and start. The APONTAMENTO row goes only
    // when ORIGEM is 'XAT', so suite rows written elsewhere at the same start stay.
    return {QStringLiteral("DELETE FROM HORASRECOCOR  WHERE TIPOEMPRESA   = %1   AND  CODIGOEMPRESA = %2   AND  "
                           "RECURSO       = %3     AND  DATAINI       = %4   AND  INICIO        = %5 ")
                .arg(Sql::Padded(e.clientType, 1), Sql::ZeroPadded(e.clientCode, 5), Sql::Padded(e.resource, 10),
                     SqlDate(e.date, dbKind), Sql::Padded(e.start, 4)),
            QStringLiteral("DELETE FROM APONTAMENTO  WHERE CODIGOEMP = %1   AND  APLICACAO = %2   AND  RECURSO   = %3  "
                           " AND  DATAINI   = %4   AND  INICIO    = %5   AND  ORIGEM    = 'XAT' ")
                .arg(Sql::Padded(e.servingCompany, 2), Sql::Padded(e.application, 15), Sql::Padded(e.resource, 10),
                     SqlDate(e.date, dbKind), Sql::Padded(e.start, 4))};
}

QString ApplicationsWithOccurrences()
{
    // Closed applications are left out; a NULL AAPLC_ENCERRADA is left out too, since <> against
    // NULL is not true. Ordered by name (column 2).
    return QStringLiteral("SELECT distinct CADOCOR.APLICACAO as Codigo, AAPLC_DESCRICAO as Nome FROM CADOCOR, GRLAAPLC "
                          "WHERE CADOCOR.APLICACAO = GRLAAPLC.AAPLC_CODIGO AND GRLAAPLC.AAPLC_ENCERRADA <> 'S' ORDER BY 2 ");
}

QString ApplicationsWithEntries()
{
    // Closed applications are kept here; EXISTS admits only applications with at least one time
    // entry on one of their occurrences.
    return QStringLiteral(
        "SELECT distinct CADOCOR.APLICACAO as Codigo, AAPLC_DESCRICAO as Nome  FROM CADOCOR, GRLAAPLC  WHERE "
        "CADOCOR.APLICACAO = GRLAAPLC.AAPLC_CODIGO   AND  EXISTS (SELECT * FROM HORASRECOCOR  WHERE CADOCOR.TIPOEMPRESA = "
        "HORASRECOCOR.TIPOEMPRESA   AND  CADOCOR.CODIGOEMPRESA = HORASRECOCOR.CODIGOEMPRESA   AND  CADOCOR.OCORRENCIA = "
        "HORASRECOCOR.OCORRENCIA)  ORDER BY 2 ");
}

QString OpenOccurrences(const QString& application)
{
    // Only occurrences with no conclusion can be picked, in number order.
    return QStringLiteral("SELECT distinct CADOCOR.OCORRENCIA as Codigo, CADOCOR.DESCRICAO as Nome FROM CADOCOR WHERE "
                          "CADOCOR.Aplicacao = %1 AND CADOCOR.CONCLUSAO IS NULL ORDER BY 1 ")
        .arg(Sql::Padded(application, 15));
}

QString Resources(const QString& servingCompany)
{
    // Unlike Resource, this list does not filter on APONTAMENTO or INATIVO, so it also offers
    // resources the field check would reject.
    return QStringLiteral("SELECT DISTINCT RECURSO as Codigo, DESCRICAO as Nome FROM CADRECURSOS WHERE CODIGOEMP = %1 "
                          "ORDER BY RECURSO ")
        .arg(Sql::Padded(servingCompany, 2));
}

QString Activities(const QString& dbKind)
{
    // Ordered by the built name, which starts with the description.
    return QStringLiteral("SELECT ATIVIDADE as Codigo, %1 FROM CADATIVIDADE  ORDER BY 2 ").arg(ActivityName(dbKind));
}

}  // namespace TimeEntrySql
