/*
 * Builds the SQL of the follow-up by occurrence query. ListedOccurrences holds the occurrence
 * filters in one place, so Occurrences and the subquery of ListedChildren select the same
 * occurrences. Children and ListedChildren both go through ChildrenStatement, which unites one
 * follow-up branch with up to two response branches. ChildrenOf says whether the statement names
 * one occurrence or every listed one, and whether it adds the occurrence number as a 15th column.
 * Each date filter, box pair and text filter adds an AND clause only when it narrows the result.
 */
#include "FollowUpQuerySql.h"

#include "core/DbKind.h"
#include "core/SqlDialect.h"
#include "core/SqlQuote.h"

namespace FollowUpQuerySql {

namespace {

// " AND {column} >= {start}" and " AND {column} <= {end}" for the dates given.
QString DateRange(const QString& column, const QString& from, const QString& to, const QString& dbKind)
{
    // A date "DDMMYYYY" becomes "DDMMYYYY000000" as a lower bound and "DDMMYYYY235959" as an upper
    // bound, so both end days are included whole; an empty date adds no bound.
    QString sql;
    if (!from.isEmpty())
        sql += QStringLiteral(" AND %1 >= %2").arg(column, SqlDateTime(from + QStringLiteral("000000"), dbKind));
    if (!to.isEmpty())
        sql += QStringLiteral(" AND %1 <= %2").arg(column, SqlDateTime(to + QStringLiteral("235959"), dbKind));
    return sql;
}

// Only one of a pair of boxes: its condition; both (or neither): none.
QString OneOf(bool first, bool second, const QString& whenFirst, const QString& whenSecond)
{
    if (first && !second)
        return whenFirst;
    if (second && !first)
        return whenSecond;
    return {};
}

QString Like(const QString& column, const QString& value, const QString& dbKind)
{
    // A blank or all-space value adds no condition; the match itself is whatever SqlDialect::Like
    // builds for the product.
    return value.trimmed().isEmpty() ? QString() : QStringLiteral(" AND ") + SqlDialect::Like(dbKind, column, value);
}

// "FROM ... WHERE ..." of the occurrences the query lists.
QString ListedOccurrences(const Filters& f, const QString& dbKind)
{
    const QString conditions =
        OneOf(f.occurrenceActive, f.occurrenceInactive, QStringLiteral(" AND STATUSOCOR.ATIVO = 'S'"),
              QStringLiteral(" AND STATUSOCOR.ATIVO = 'N'")) +
        OneOf(f.occurrenceOpen, f.occurrenceConcluded, QStringLiteral(" AND CADOCOR.Conclusao IS NULL"),
              QStringLiteral(" AND CADOCOR.Conclusao IS NOT NULL")) +
        DateRange(QStringLiteral("CADOCOR.Cadastro"), f.occurrenceFrom, f.occurrenceTo, dbKind);
    // Every code goes through Sql::Text, and each clause in `conditions` already begins with " AND
    // ".
    return QStringLiteral(
               "FROM CADOCOR, STATUSOCOR, TIPOOCOR WHERE CADOCOR.TIPOEMPRESA = %1 AND CADOCOR.CODIGOEMPRESA = %2 AND "
               "CADOCOR.STATUS >= %3 AND CADOCOR.STATUS <= %4 AND CADOCOR.TIPOOCOR = TIPOOCOR.CODIGO AND "
               "CADOCOR.STATUS = STATUSOCOR.CODIGO%5")
        .arg(Sql::Text(f.companyType), Sql::Text(f.companyCode), Sql::Text(f.occurrenceStatusFrom),
             Sql::Text(f.occurrenceStatusTo), conditions);
}

// Which occurrences' entries a statement reads, and how it gives them.
struct ChildrenOf {
    QString number;       // the condition on the table's OCORRENCIA column, after it
    QString numberColumn; // a last column with the occurrence number, when the statement has several
    // Appended after the last union branch.
    QString orderBy;
};

QString ChildrenStatement(const Filters& f, const ChildrenOf& of, const QString& dbKind);

}  // namespace

QString CompanyName(const QString& type, const QString& code)
{
    return QStringLiteral("SELECT AEMPR_RAZAO_SOCIAL FROM SUPAEMPR WHERE AEMPR_TIPO = %1 AND AEMPR_CODIGO = %2 ")
        .arg(Sql::Text(type), Sql::Text(code));
}

QString TimeExpression(const QString& table, const QString& dbKind)
{
    const QString hour = table + QStringLiteral(".HORA");
    // T-SQL joins strings with + and spells the function SUBSTRING, while the other products use
    // || and SUBSTR. A stored "0930" shows as "09:30".
    if (DbKind::isTransactSql(dbKind))
        return QStringLiteral("SUBSTRING(%1,1,2)+':'+SUBSTRING(%1,3,2)").arg(hour);
    return QStringLiteral("SUBSTR(%1,1,2)||':'||SUBSTR(%1,3,2)").arg(hour);
}

QString Occurrences(const Filters& f, const QString& dbKind)
{
    // ORDER BY 1 DESC, 2 DESC sorts by occurrence number and then by registration date, both
    // newest first.
    return QStringLiteral(
               "SELECT CADOCOR.OCORRENCIA AS OCORRENCIA, CADOCOR.Cadastro as Cadastro, CADOCOR.DESCRICAO AS "
               "DESCOCORRENCIA, CADOCOR.STATUS AS STATUSOCOR, CADOCOR.Prevista as Prevista, CADOCOR.Conclusao as "
               "Conclusao, CADOCOR.APLICACAO as APLICACAO, CADOCOR.TIPOOCOR as TIPOOCOR, TIPOOCOR.DESCRICAO as "
               "NomeTipo, STATUSOCOR.DESCRICAO as Status, CADOCOR.RespOcor as RespOcor, STATUSOCOR.ATIVO as ATIVO ") +
           ListedOccurrences(f, dbKind) + QStringLiteral(" ORDER BY 1 DESC, 2 DESC ");
}

bool ChildrenInOneStatement(const QString& dbKind)
{
    // Only SQLite and PostgreSQL take the single statement; every other kind reads one occurrence
    // at a time.
    return dbKind == DbKind::Sqlite || dbKind == DbKind::Postgresql;
}

QString Children(const Filters& f, const QString& occurrence, const QString& dbKind)
{
    // ORDER BY 3,4 sorts by REGISTRO and then by the stored HHMM in HORA1, not by the formatted
    // Hora.
    return ChildrenStatement(f, {QStringLiteral("= ") + Sql::Text(occurrence), {}, QStringLiteral(" ORDER BY 3,4 ")},
                             dbKind);
}

QString ListedChildren(const Filters& f, const QString& dbKind)
{
    // The subquery reuses ListedOccurrences, so it yields exactly the occurrence numbers
    // Occurrences lists for the same filters.
    const QString listed = QStringLiteral("IN (SELECT CADOCOR.OCORRENCIA ") + ListedOccurrences(f, dbKind) +
                           QStringLiteral(")");
    // The %1 in the number column becomes HISTOCOR or RESPOCOR in each branch. ORDER BY 15,3,4
    // groups rows by that number before date and time.
    return ChildrenStatement(f, {listed, QStringLiteral(", %1.OCORRENCIA AS NUMERO"), QStringLiteral(" ORDER BY 15,3,4 ")},
                             dbKind);
}

namespace {

QString ChildrenStatement(const Filters& f, const ChildrenOf& of, const QString& dbKind)
{
    const QString type = Sql::Text(f.companyType), code = Sql::Text(f.companyCode);
    // Empty for Children, so its statements have fourteen columns.
    const auto numberColumn = [&](const char* table) {
        return of.numberColumn.isEmpty() ? QString() : of.numberColumn.arg(QLatin1String(table));
    };
    // The status, concluded, date and text filters apply to follow-ups only; responses are
    // filtered just by their concluded flag and their date range.
    const QString followUpConditions =
        OneOf(f.followUpActive, f.followUpInactive, QStringLiteral(" AND STATUSHOCOR.ATIVO = 'S'"),
              QStringLiteral(" AND STATUSHOCOR.ATIVO = 'N'")) +
        OneOf(f.followUpOpen, f.followUpConcluded, QStringLiteral(" AND HISTOCOR.CONCLUIDO = 'N'"),
              QStringLiteral(" AND HISTOCOR.CONCLUIDO = 'S'")) +
        DateRange(QStringLiteral("HISTOCOR.REGISTRO"), f.followUpFrom, f.followUpTo, dbKind) +
        Like(QStringLiteral("HISTOCOR.CONTATO"), f.contact, dbKind) +
        Like(QStringLiteral("HISTOCOR.ASSUNTO"), f.subject, dbKind) + Like(QStringLiteral("HISTOCOR.HISTORICO"), f.text, dbKind);
    // FollowUpQueryRules reads this column order by position: Sequencia is '1' for follow-ups,
    // REGISTRO is 3rd, HORA1 4th and Hora 5th, then CONTATO through DATAATU follow, and NUMERO
    // comes 15th when present.
    QString sql =
        QStringLiteral(
            "SELECT '1' as Sequencia, 'HISTORICO' AS TipoSequencia, HISTOCOR.REGISTRO AS REGISTRO, HISTOCOR.HORA AS "
            "HORA1, %1 as Hora, HISTOCOR.CONTATO AS CONTATO, HISTOCOR.ASSUNTO AS ASSUNTO, HISTOCOR.HISTORICO AS "
            "HISTORICO, HISTOCOR.DOCUMENTO AS DOCUMENTO, STATUSHOCOR.DESCRICAO AS STATUS, STATUSHOCOR.ATIVO AS ATIVO, "
            "HISTOCOR.MATRICULA AS MATRICULA, HISTOCOR.CONCLUIDO AS CONCLUIDO, HISTOCOR.DATAATUAL AS DATAATU%8 FROM "
            "HISTOCOR, STATUSHOCOR WHERE HISTOCOR.TIPOEMPRESA = %2 AND HISTOCOR.CODIGOEMPRESA = %3 AND "
            "HISTOCOR.OCORRENCIA %4 AND HISTOCOR.STATUS >= %5 AND HISTOCOR.STATUS <= %6 AND HISTOCOR.STATUS = "
            "STATUSHOCOR.CODIGO%7")
            .arg(TimeExpression(QStringLiteral("HISTOCOR"), dbKind), type, code, of.number, Sql::Text(f.followUpStatusFrom),
                 Sql::Text(f.followUpStatusTo), followUpConditions, numberColumn("HISTOCOR"));
    // A concluded response is dated by its delivery and sorts as at 00:00 of that day; an open one by its
    // registration and stored time.
    const auto responses = [&](bool concluded) {
        const QString date = concluded ? QStringLiteral("RESPOCOR.DataResp") : QStringLiteral("RESPOCOR.REGISTRO");
        // Responses fill CONTATO, ASSUNTO, STATUS and ATIVO with a blank, so the branch has the
        // same column count as the follow-up branch for UNION ALL; Hora still shows the stored
        // time.
        return QStringLiteral(
                   " UNION ALL SELECT '2' as Sequencia, 'RESPOSTA' as TipoSequencia, %1 as REGISTRO, %2 AS HORA1, %3 "
                   "as Hora, ' ' AS CONTATO, ' ' AS ASSUNTO, RESPOCOR.RESPOSTA as HISTORICO, RESPOCOR.Documento as "
                   "DOCUMENTO, ' ' AS STATUS, ' ' AS ATIVO, RESPOCOR.MATRICULA AS MATRICULA, RESPOCOR.CONCLUIDO AS "
                   "CONCLUIDO, RESPOCOR.DATAATUAL AS DATAATU%9 FROM RESPOCOR WHERE RESPOCOR.TIPOEMPRESA = %4 AND "
                   "RESPOCOR.CODIGOEMPRESA = %5 AND RESPOCOR.OCORRENCIA %6 AND RESPOCOR.CONCLUIDO = %7%8")
            .arg(date, concluded ? QStringLiteral("'0000'") : QStringLiteral("RESPOCOR.Hora"),
                 TimeExpression(QStringLiteral("RESPOCOR"), dbKind), type, code, of.number,
                 concluded ? QStringLiteral("'S'") : QStringLiteral("'N'"),
                 DateRange(date, f.responseFrom, f.responseTo, dbKind), numberColumn("RESPOCOR"));
    };
    // With both response boxes unchecked, the statement holds follow-ups only. With both checked,
    // concluded responses get their own branch before the open ones.
    if (f.responseConcluded)
        sql += responses(true);
    if (f.responseOpen)
        sql += responses(false);
    // The ORDER BY comes after every branch, so it sorts the whole union.
    return sql + of.orderBy;
}

}  // namespace

QString OccurrenceStatusLookup()
{
    // Both status lookups list code and description, ordered by code.
    return QStringLiteral("SELECT  Codigo, DESCRICAO as Nome FROM STATUSOCOR ORDER BY CODIGO ");
}

QString FollowUpStatusLookup()
{
    return QStringLiteral("SELECT  Codigo, DESCRICAO as Nome FROM STATUSHOCOR ORDER BY CODIGO ");
}

QString CompaniesWithOccurrencesLookup()
{
    // DISTINCT keeps one row per code and name of the companies that have occurrences, ordered by
    // name.
    return QStringLiteral(
        "SELECT DISTINCT CADOCOR.CodigoEmpresa AS CODIGO , aempr_razao_social as Nome FROM CADOCOR, SUPAEMPR WHERE "
        "AEMPR_TIPO = CADOCOR.TIPOEMPRESA AND AEMPR_CODIGO = CADOCOR.CODIGOEMPRESA ORDER BY 2 ");
}

}  // namespace FollowUpQuerySql
