/*
 * Builds the SQL text of the general situation statistics and returns it as strings, so nothing
 * here touches a database. The per-moment statements share one pending base and one grouping;
 * InFollowUp puts its extra condition between the two. The per-day statements wrap a column in
 * DayExpression, chosen by the product kind, and compare against a `nowLiteral` the caller has
 * already formatted. The per-client and per-contract totals share one grouped template. ClientName
 * is the only statement that takes outside values, and it passes them through Sql::Text.
 */
#include "StatisticsSql.h"

#include "core/DbKind.h"
#include "core/SqlQuote.h"

namespace StatisticsSql {

namespace {

// Ends inside the WHERE clause, so a caller may append further "AND ..." conditions before
// PendingGrouping.
const QString PendingBase = QStringLiteral(
    " SELECT CADOCOR.CADASTRO AS CADASTRO,         CADOCOR.PREVISTA AS PREVISTA,        COUNT(*) AS NUMREG  "
    "FROM  CADOCOR  WHERE CADOCOR.CONCLUSAO IS NULL ");

// Grouping by registration moment and forecast gives one row per distinct pair, with NUMREG as
// that pair's count.
const QString PendingGrouping = QStringLiteral(" GROUP BY CADOCOR.CADASTRO,           CADOCOR.PREVISTA  ORDER BY 1 ");

}  // namespace

QString Registered()
{
    return QStringLiteral(
        " SELECT CADOCOR.CADASTRO AS CADASTRO,         COUNT(*) AS NUMREG  FROM  CADOCOR  GROUP BY CADOCOR.CADASTRO  "
        "ORDER BY 1 ");
}

QString Pending()
{
    return PendingBase + PendingGrouping;
}

QString InFollowUp()
{
    // The EXISTS condition has to come before PendingGrouping: appended after it, it would land
    // after ORDER BY and the statement would no longer parse. An occurrence with several RESPOCOR
    // or HISTOCOR rows is still counted once, because EXISTS only tests whether a row is there.
    return PendingBase +
           QStringLiteral(
               " AND (EXISTS (SELECT * FROM RESPOCOR  WHERE RESPOCOR.TIPOEMPRESA   = CADOCOR.TIPOEMPRESA   AND  "
               "RESPOCOR.CODIGOEMPRESA = CADOCOR.CODIGOEMPRESA   AND  RESPOCOR.OCORRENCIA    = CADOCOR.OCORRENCIA)   "
               "OR   EXISTS (SELECT * FROM HISTOCOR  WHERE HISTOCOR.TIPOEMPRESA   = CADOCOR.TIPOEMPRESA   AND  "
               "HISTOCOR.CODIGOEMPRESA = CADOCOR.CODIGOEMPRESA   AND  HISTOCOR.OCORRENCIA    = CADOCOR.OCORRENCIA)) ") +
           PendingGrouping;
}

QString Concluded()
{
    // The first column is the conclusion moment, not the registration moment, so ORDER BY 1 sorts
    // by conclusion.
    return QStringLiteral(
        " SELECT CADOCOR.CONCLUSAO AS CONCLUSAO,         CADOCOR.PREVISTA  AS PREVISTA,        COUNT(*) AS NUMREG  "
        "FROM  CADOCOR  WHERE CADOCOR.CONCLUSAO IS NOT NULL  GROUP BY CADOCOR.CONCLUSAO,           CADOCOR.PREVISTA  "
        "ORDER BY 1 ");
}

QString ByClient()
{
    // Forecast and conclusion are grouped with the client, so the reader can tell pending and late
    // occurrences apart from each row without a second statement.
    return QStringLiteral(
        " SELECT CADOCOR.TIPOEMPRESA   AS TIPOEMPRESA,         CADOCOR.CODIGOEMPRESA AS CODIGOEMPRESA,        "
        "CADOCOR.PREVISTA      AS PREVISTA,        CADOCOR.CONCLUSAO     AS CONCLUSAO,        COUNT(*)              "
        "AS NUMREG  FROM  CADOCOR  GROUP BY CADOCOR.TIPOEMPRESA,           CADOCOR.CODIGOEMPRESA,          "
        "CADOCOR.PREVISTA,          CADOCOR.CONCLUSAO  ORDER BY 1,2 ");
}

QString ByContract()
{
    return QStringLiteral(
        " SELECT CADOCOR.APLICACAO AS APLICACAO,        CADOCOR.PREVISTA  AS PREVISTA,        CADOCOR.CONCLUSAO AS "
        "CONCLUSAO,        COUNT(*)          AS NUMREG  FROM  CADOCOR  GROUP BY CADOCOR.APLICACAO,           "
        "CADOCOR.PREVISTA,          CADOCOR.CONCLUSAO  ORDER BY 1 ");
}

QString ClientName(const QString& type, const QString& code)
{
    // Both values go through Sql::Text before they enter the text, and %1/%2 are filled in one arg
    // call.
    return QStringLiteral(" SELECT AEMPR_RAZAO_SOCIAL as NOME  FROM SUPAEMPR  WHERE AEMPR_TIPO   = %1   AND  AEMPR_CODIGO = %2 ")
        .arg(Sql::Text(type), Sql::Text(code));
}

QString DayExpression(const QString& column, const QString& dbKind)
{
    // Each branch cuts a date-time to its day in the product's own syntax. For SQLite the first
    // ten characters are kept, so "YYYY-MM-DD HH:MM:SS" becomes "YYYY-MM-DD".
    if (dbKind == DbKind::Sqlite)
        return QStringLiteral("SUBSTR(%1,1,10)").arg(column);
    if (dbKind == DbKind::Postgresql)
        return QStringLiteral("CAST(%1 AS DATE)").arg(column);
    if (DbKind::isTransactSql(dbKind))
        return QStringLiteral("CONVERT(CHAR(10), %1, 120)").arg(column);
    if (dbKind == DbKind::Oracle)
        return QStringLiteral("TO_CHAR(%1,'YYYY-MM-DD')").arg(column);
    if (dbKind == DbKind::SybaseAny)
        return QStringLiteral("DATEFORMAT(%1,'YYYY-MM-DD')").arg(column);
    // Any other product gets an empty expression, which is the signal that it has no per-day
    // reading.
    return {};
}

QString RegisteredPerDay(const QString& dbKind)
{
    return QStringLiteral("SELECT DIA, COUNT(*) AS NUMREG FROM (SELECT %1 AS DIA FROM CADOCOR) T GROUP BY DIA")
        .arg(DayExpression(QStringLiteral("CADOCOR.CADASTRO"), dbKind));
}

QString PendingPerDay(const QString& dbKind, const QString& nowLiteral)
{
    // DIA falls back to the registration moment when there is no forecast, so every pending
    // occurrence lands on some day. A NULL forecast makes "PREVISTA < now" unknown rather than
    // true, so the CASE gives 'N' and the occurrence is not late.
    return QStringLiteral(
               "SELECT DIA, ATRASO, ACOMP, COUNT(*) AS NUMREG FROM (SELECT %1 AS DIA, CASE WHEN CADOCOR.PREVISTA < %2 "
               "THEN 'S' ELSE 'N' END AS ATRASO, CASE WHEN EXISTS (SELECT * FROM RESPOCOR WHERE RESPOCOR.TIPOEMPRESA = "
               "CADOCOR.TIPOEMPRESA AND RESPOCOR.CODIGOEMPRESA = CADOCOR.CODIGOEMPRESA AND RESPOCOR.OCORRENCIA = "
               "CADOCOR.OCORRENCIA) OR EXISTS (SELECT * FROM HISTOCOR WHERE HISTOCOR.TIPOEMPRESA = CADOCOR.TIPOEMPRESA "
               "AND HISTOCOR.CODIGOEMPRESA = CADOCOR.CODIGOEMPRESA AND HISTOCOR.OCORRENCIA = CADOCOR.OCORRENCIA) THEN "
               "'S' ELSE 'N' END AS ACOMP FROM CADOCOR WHERE CADOCOR.CONCLUSAO IS NULL) T GROUP BY DIA, ATRASO, ACOMP")
        .arg(DayExpression(QStringLiteral("COALESCE(CADOCOR.PREVISTA, CADOCOR.CADASTRO)"), dbKind), nowLiteral);
}

QString ConcludedPerDay(const QString& dbKind)
{
    // Lateness here is measured against the conclusion itself, not the run's moment. A forecast
    // earlier than the conclusion gives 'S'; a NULL forecast gives 'N'.
    return QStringLiteral(
               "SELECT DIA, ATRASO, COUNT(*) AS NUMREG FROM (SELECT %1 AS DIA, CASE WHEN CADOCOR.PREVISTA < "
               "CADOCOR.CONCLUSAO THEN 'S' ELSE 'N' END AS ATRASO FROM CADOCOR WHERE CADOCOR.CONCLUSAO IS NOT NULL) T "
               "GROUP BY DIA, ATRASO")
        .arg(DayExpression(QStringLiteral("CADOCOR.CONCLUSAO"), dbKind));
}

namespace {

QString Totals(const QString& key, const QString& nowLiteral)
{
    // arg replaces every %1, so the key lands in SELECT, GROUP BY and ORDER BY alike. Example: a
    // client with three rows, two without a conclusion and one of those two forecast before now,
    // gives TOTAL 3, PENDENTES 2, ATRASADAS 1.
    return QStringLiteral(
               "SELECT %1, COUNT(*) AS TOTAL, SUM(CASE WHEN CADOCOR.CONCLUSAO IS NULL THEN 1 ELSE 0 END) AS PENDENTES, "
               "SUM(CASE WHEN CADOCOR.CONCLUSAO IS NULL AND CADOCOR.PREVISTA < %2 THEN 1 ELSE 0 END) AS ATRASADAS FROM "
               "CADOCOR GROUP BY %1 ORDER BY %1")
        .arg(key, nowLiteral);
}

}  // namespace

QString TotalsPerClient(const QString& nowLiteral)
{
    return Totals(QStringLiteral("CADOCOR.TIPOEMPRESA, CADOCOR.CODIGOEMPRESA"), nowLiteral);
}

QString TotalsPerContract(const QString& nowLiteral)
{
    return Totals(QStringLiteral("CADOCOR.APLICACAO"), nowLiteral);
}

QString NamesOfClients()
{
    // The EXISTS limits the read to companies that have occurrences, so one statement brings every
    // name the totals need.
    return QStringLiteral(
        "SELECT AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL FROM SUPAEMPR WHERE EXISTS (SELECT * FROM CADOCOR WHERE "
        "CADOCOR.TIPOEMPRESA = SUPAEMPR.AEMPR_TIPO AND CADOCOR.CODIGOEMPRESA = SUPAEMPR.AEMPR_CODIGO)");
}

QString DescriptionsOfContracts()
{
    return QStringLiteral(
        "SELECT AAPLC_CODIGO, AAPLC_DESCRICAO FROM GRLAAPLC WHERE EXISTS (SELECT * FROM CADOCOR WHERE "
        "CADOCOR.APLICACAO = GRLAAPLC.AAPLC_CODIGO)");
}

}  // namespace StatisticsSql
