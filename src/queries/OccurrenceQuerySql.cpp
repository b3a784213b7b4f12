/*
 * Builds the SQL text of the occurrence query, the situation query and the small reads behind the
 * printed reports and lookup lists; nothing here runs a statement or keeps state. Every typed
 * value passes through q, and conditions collect in string lists that are joined with AND.
 * leadingRanges supplies the company and occurrence bounds both statements begin with, queryRanges
 * adds the rest of the occurrence-query ranges and the situation boxes, and queryTail adds the
 * in-progress and status filters. OccurrenceQuery unions occurrences, responses and follow-ups
 * through the same 21 aliases. Its child selects repeat every parent filter through the EXISTS
 * subquery of parentPasses.
 */
#include "OccurrenceQuerySql.h"

#include "core/Dates.h"
#include "core/DbKind.h"
#include "core/SqlDialect.h"
#include "core/SqlQuote.h"

namespace OccurrenceQuerySql {

namespace {

// Every typed value reaches the statement through this quoting, so no caller embeds a raw value.
QString q(const QString& value)
{
    return Sql::Text(value);
}

// Uses the filter's moment rather than the clock, so the situation conditions compare against the
// instant the run was started.
QString nowDigits(const QDateTime& now)
{
    return now.toString(DateFormat::FieldMomentSeconds);
}

// A bound of the client key of CADOCOR, type and code compared together. The other products keep the
// joined text as they always had it (Sybase Anywhere with ||, not SqlDialect::Concat's casts).
QString companyBound(const QString& dbKind, bool lower, const QString& type, const QString& code)
{
    // On these two engines the type and code are compared as a two-column key by
    // SqlDialect::KeyBeyond; the lower bound takes AtOrAfter and the upper bound AtOrBefore.
    if (dbKind == DbKind::Sqlite || dbKind == DbKind::Postgresql)
        return SqlDialect::KeyBeyond(dbKind, lower ? SqlDialect::KeySide::AtOrAfter : SqlDialect::KeySide::AtOrBefore,
                                     {QStringLiteral("CADOCOR.TipoEmpresa"), QStringLiteral("CADOCOR.CodigoEmpresa")},
                                     {type, code});
    // Transact-SQL engines join text with +, the others with ||.
    const QString key = DbKind::isTransactSql(dbKind) ? QStringLiteral("CADOCOR.TipoEmpresa+CADOCOR.CodigoEmpresa")
                                                      : QStringLiteral("CADOCOR.TipoEmpresa||CADOCOR.CodigoEmpresa");
    // With type "C" and code "00000" as lower bound this gives the joined key >= the quoted
    // "C00000"; the comparison is only meaningful because codes arrive zero-padded to a fixed
    // width.
    return key + (lower ? QStringLiteral(" >= ") : QStringLiteral(" <= ")) + q(type + code);
}

// CADOCOR.DESCRICAO
constexpr int StoredDescriptionWidth = 80;

// Both ends are inclusive and are added as two separate entries, so the caller's join puts an AND
// between them.
void addRange(QStringList& where, const QString& column, const QString& ini, const QString& fin)
{
    where << column + QStringLiteral(" >= ") + q(ini) << column + QStringLiteral(" <= ") + q(fin);
}

// True when the occurrence has at least one response or follow-up row under the same type, code
// and occurrence. It is used as a filter in both queries and as the CASE of the Acompanha column.
const QString InProgress = QStringLiteral(
    "(EXISTS (SELECT * FROM RESPOCOR WHERE RESPOCOR.TIPOEMPRESA = CADOCOR.TIPOEMPRESA AND RESPOCOR.CODIGOEMPRESA = "
    "CADOCOR.CODIGOEMPRESA AND RESPOCOR.OCORRENCIA = CADOCOR.OCORRENCIA) OR EXISTS (SELECT * FROM HISTOCOR WHERE "
    "HISTOCOR.TIPOEMPRESA = CADOCOR.TIPOEMPRESA AND HISTOCOR.CODIGOEMPRESA = CADOCOR.CODIGOEMPRESA AND "
    "HISTOCOR.OCORRENCIA = CADOCOR.OCORRENCIA))");

// "Ativos" or "Inativos" alone restrict the status; both (or neither) leave it free.
void addStatusFilter(QStringList& where, const Filter& f)
{
    // Both conditions read STATUSOCOR.ATIVO, so every statement using this filter must join
    // STATUSOCOR.
    if (f.active && !f.inactive)
        where << QStringLiteral("STATUSOCOR.ATIVO = 'S'");
    else if (f.inactive && !f.active)
        where << QStringLiteral("STATUSOCOR.ATIVO = 'N'");
}

// The conditions of the situation boxes at the moment of the run.
QStringList situationsNow(const Filter& f, const QString& dbKind)
{
    // The moment is turned into the engine's date-time literal before SituationConditions compares
    // PREVISTA with it.
    return SituationConditions(f.situations, SqlDateTime(nowDigits(f.now), dbKind));
}

// The company and occurrence ranges, the first conditions of both statements.
QStringList leadingRanges(const Ranges& r, const QString& dbKind)
{
    // The lower company bound, the upper company bound and then the occurrence range; both
    // statements start their WHERE lists with these.
    QStringList where;
    where << companyBound(dbKind, true, r.companyTypeIni, r.companyCodeIni)
          << companyBound(dbKind, false, r.companyTypeFin, r.companyCodeFin);
    addRange(where, QStringLiteral("CADOCOR.Ocorrencia"), r.occurrenceIni, r.occurrenceFin);
    return where;
}

// The range conditions of the occurrence query, company range to situation filter.
QStringList queryRanges(const QueryFilter& f, const QString& dbKind)
{
    const Ranges& r = f.ranges;
    QStringList where = leadingRanges(r, dbKind);
    // In LIKE mode only descriptionIni is used, as the pattern, and descriptionFin is ignored.
    if (f.like) {
        where << SqlDialect::Like(dbKind, QStringLiteral("CADOCOR.DESCRICAO"), f.descriptionIni);
    } else {
        // The description is stored padded to its column, wider than the typed bounds: on these engines
        // trailing blanks take part in the comparison, so the bounds are padded to the column as well.
        const bool padded = dbKind == DbKind::Sqlite || dbKind == DbKind::Postgresql;
        // On SQLite and PostgreSQL both bounds are padded to 80 characters; on the other engines
        // they go in as typed.
        addRange(where, QStringLiteral("CADOCOR.DESCRICAO"),
                 padded ? Sql::PadRight(f.descriptionIni, StoredDescriptionWidth) : f.descriptionIni,
                 padded ? Sql::PadRight(f.descriptionFin, StoredDescriptionWidth) : f.descriptionFin);
    }
    // The remaining ranges follow in the order type, responsible, status, application, and the
    // situation conditions come last.
    addRange(where, QStringLiteral("CADOCOR.TIPOOCOR"), r.typeIni, r.typeFin);
    addRange(where, QStringLiteral("CADOCOR.RESPONSAVEL"), r.responsibleIni, r.responsibleFin);
    addRange(where, QStringLiteral("CADOCOR.STATUS"), r.statusIni, r.statusFin);
    addRange(where, QStringLiteral("CADOCOR.APLICACAO"), r.applicationIni, r.applicationFin);
    where << situationsNow(f, dbKind);
    return where;
}

// The conditions after the joins: the in-progress and the status filters.
QStringList queryTail(const Filter& f)
{
    // An empty list is returned when in-progress is off and the status is left free.
    QStringList where;
    if (f.inProgress)
        where << InProgress;
    addStatusFilter(where, f);
    return where;
}

// The subquery that keeps a child row only when its occurrence passes every filter.
QString parentPasses(const QueryFilter& f, const QString& dbKind, const QString& child)
{
    // Repeats every condition of the occurrence select, so a response or follow-up appears only
    // when its occurrence does.
    QStringList where = queryRanges(f, dbKind);
    where << QStringLiteral("CADOCOR.TIPOOCOR = TIPOOCOR.CODIGO") << QStringLiteral("CADOCOR.STATUS = STATUSOCOR.CODIGO");
    where << queryTail(f);
    where << QStringLiteral("CADOCOR.TIPOEMPRESA = ") + child + QStringLiteral(".TIPOEMPRESA AND CADOCOR.CODIGOEMPRESA = ") +
                 child + QStringLiteral(".CODIGOEMPRESA AND CADOCOR.Ocorrencia = ") + child + QStringLiteral(".Ocorrencia )");
    // The EXISTS parenthesis is closed by the " )" at the end of the child-key condition, so that
    // condition must stay the last entry.
    return QStringLiteral("EXISTS (SELECT * FROM CADOCOR, TIPOOCOR, STATUSOCOR WHERE ") +
           where.join(QStringLiteral(" AND "));
}

// The aliases are positional: the i-th expression receives the i-th alias. Each of the three
// selects passes 21 expressions, so the UNION ALL lines up column by column. The ORDER BY numbers
// 18 to 20 refer to cTipoEmpresa, cCodigoEmpresa and cOcorrencia.
QString columns(const QStringList& expressions)
{
    static const QStringList aliases{
        QStringLiteral("Sequencia"),   QStringLiteral("TipoEmpresa"),    QStringLiteral("CodigoEmpresa"),
        QStringLiteral("RazaoSocial"), QStringLiteral("Ocorrencia"),     QStringLiteral("Descricao"),
        QStringLiteral("Cadastro"),    QStringLiteral("Prevista"),       QStringLiteral("Conclusao"),
        QStringLiteral("TIPOOCOR"),    QStringLiteral("NomeTipo"),       QStringLiteral("Status"),
        QStringLiteral("DescStatus"),  QStringLiteral("RespOcor"),       QStringLiteral("Responsavel"),
        QStringLiteral("Hora"),        QStringLiteral("Aplicacao"),      QStringLiteral("cTipoEmpresa"),
        QStringLiteral("cCodigoEmpresa"), QStringLiteral("cOcorrencia"), QStringLiteral("flagconc")};
    QStringList list;
    for (int i = 0; i < expressions.size(); ++i)
        list << expressions[i] + QStringLiteral(" as ") + aliases[i];
    return list.join(QStringLiteral(", "));
}

// A response or follow-up entry is found by the five columns type, code, occurrence, registration
// date and hour. The date goes in through SqlDate, and the result is ordered by the selected text
// column.
QString textRead(const QString& select, const QString& table, const QString& type, const QString& code,
                 const QString& occurrence, const QString& dateDigits, const QString& hhmm, const QString& dbKind)
{
    return QStringLiteral("SELECT ") + select + QStringLiteral(" FROM ") + table + QStringLiteral(" WHERE TipoEmpresa = ") +
           q(type) + QStringLiteral(" AND CodigoEmpresa = ") + q(code) + QStringLiteral(" AND Ocorrencia = ") +
           q(occurrence) + QStringLiteral(" AND Registro = ") + SqlDate(dateDigits, dbKind) +
           QStringLiteral(" AND Hora = ") + q(hhmm) + QStringLiteral(" ORDER BY 1 ");
}

}  // namespace

// Each combination of the three boxes maps to one set of conditions. All three boxes add no
// condition. On time alone means open and not yet due, late alone means open and past due, and
// concluded alone means concluded.
QStringList SituationConditions(const Situations& s, const QString& now)
{
    if (s.onTime && s.late && s.concluded)
        return {};
    if (s.onTime && !s.late && !s.concluded)
        return {QStringLiteral("CADOCOR.CONCLUSAO IS NULL"), QStringLiteral("CADOCOR.PREVISTA >= ") + now};
    if (!s.onTime && s.late && !s.concluded)
        return {QStringLiteral("CADOCOR.CONCLUSAO IS NULL"), QStringLiteral("CADOCOR.PREVISTA < ") + now};
    if (!s.onTime && !s.late && s.concluded)
        return {QStringLiteral("CADOCOR.CONCLUSAO IS NOT NULL")};
    // The three single-box cases and the all-box case are already handled, so concluded is false
    // here: on time plus late means every open occurrence.
    if (s.onTime && s.late)
        return {QStringLiteral("CADOCOR.CONCLUSAO IS NULL")};
    // Late is false here: open and not yet due, or concluded no later than its forecast.
    if (s.onTime && s.concluded)
        return {QStringLiteral("((CADOCOR.PREVISTA >= ") + now +
                QStringLiteral(" AND CADOCOR.CONCLUSAO IS NULL) OR (CADOCOR.PREVISTA >= CADOCOR.CONCLUSAO AND "
                               "CADOCOR.CONCLUSAO IS NOT NULL))")};
    // On time is false here: open and past due, or concluded after its forecast.
    if (s.late && s.concluded)
        return {QStringLiteral("((CADOCOR.PREVISTA < ") + now +
                QStringLiteral(" AND CADOCOR.CONCLUSAO IS NULL) OR (CADOCOR.PREVISTA < CADOCOR.CONCLUSAO AND "
                               "CADOCOR.CONCLUSAO IS NOT NULL))")};
    // Only the all-unchecked case reaches here, and it returns the same empty list as all three
    // boxes checked.
    return {};  // no box checked: the screens refuse to run
}

QString OccurrenceQuery(const QueryFilter& f, const QString& dbKind)
{
    // Filled with the table name, this gives the hour column that SqlDialect::HourMinute formats
    // into the Hora alias.
    const QString hourOf = QStringLiteral("%1.Hora");
    // 1. The occurrences.
    QStringList where = queryRanges(f, dbKind);
    where << QStringLiteral("CADOCOR.TIPOOCOR = TIPOOCOR.CODIGO") << QStringLiteral("SUPAEMPR.AEMPR_TIPO = CADOCOR.TipoEmpresa")
          << QStringLiteral("SUPAEMPR.AEMPR_CODIGO = CADOCOR.CodigoEmpresa") << QStringLiteral("CADOCOR.STATUS = STATUSOCOR.CODIGO");
    where << queryTail(f);
    // The occurrence row has Sequencia '1' and Hora '0000'. Its key is repeated in columns 18 to
    // 20, so it sorts with its own children, whose rows carry Sequencia '2' and their own key in
    // those columns.
    QString sql = QStringLiteral("SELECT ") +
                  columns({QStringLiteral("'1'"), QStringLiteral("CADOCOR.TipoEmpresa"), QStringLiteral("CADOCOR.CodigoEmpresa"),
                           QStringLiteral("SUPAEMPR.AEMPR_RAZAO_SOCIAL"), QStringLiteral("CADOCOR.Ocorrencia"),
                           QStringLiteral("CADOCOR.Descricao"), QStringLiteral("CADOCOR.Cadastro"),
                           QStringLiteral("CADOCOR.Prevista"), QStringLiteral("CADOCOR.Conclusao"),
                           QStringLiteral("CADOCOR.TIPOOCOR"), QStringLiteral("TIPOOCOR.DESCRICAO"),
                           QStringLiteral("CADOCOR.Status"), QStringLiteral("STATUSOCOR.Descricao"),
                           QStringLiteral("CADOCOR.RespOcor"), QStringLiteral("CADOCOR.Responsavel"),
                           QStringLiteral("'0000'"), QStringLiteral("CADOCOR.Aplicacao"),
                           QStringLiteral("CADOCOR.TipoEmpresa"), QStringLiteral("CADOCOR.CodigoEmpresa"),
                           QStringLiteral("CADOCOR.Ocorrencia"), QStringLiteral("' '")}) +
                  QStringLiteral(" FROM CADOCOR, TIPOOCOR, SUPAEMPR, STATUSOCOR WHERE ") + where.join(QStringLiteral(" AND "));
    // 2. The responses.
    sql += QStringLiteral(" UNION ALL SELECT ") +
           columns({QStringLiteral("'2'"), QStringLiteral("' '"), QStringLiteral("' '"), QStringLiteral("' '"),
                    QStringLiteral("'RESPOSTA'"), SqlDialect::Substring(dbKind, QStringLiteral("RESPOCOR.RESPOSTA"), 1, 55),
                    QStringLiteral("RESPOCOR.Registro"), QStringLiteral("RESPOCOR.DataResp"),
                    QStringLiteral("RESPOCOR.DataAtual"), QStringLiteral("' '"), QStringLiteral("RESPOCOR.Documento"),
                    QStringLiteral("' '"), QStringLiteral("' '"), QStringLiteral("' '"), QStringLiteral("RESPOCOR.Matricula"),
                    SqlDialect::HourMinute(dbKind, hourOf.arg(QStringLiteral("RESPOCOR"))), QStringLiteral("' '"),
                    QStringLiteral("RESPOCOR.TipoEmpresa"), QStringLiteral("RESPOCOR.CodigoEmpresa"),
                    QStringLiteral("RESPOCOR.Ocorrencia"), QStringLiteral("RESPOCOR.Concluido")}) +
           QStringLiteral(" FROM RESPOCOR WHERE ") + parentPasses(f, dbKind, QStringLiteral("RESPOCOR"));
    // 3. The follow-up entries.
    sql += QStringLiteral(" UNION ALL SELECT ") +
           columns({QStringLiteral("'2'"), QStringLiteral("' '"), QStringLiteral("' '"), QStringLiteral("' '"),
                    QStringLiteral("'HISTÓRICO'"), QStringLiteral("HISTOCOR.Assunto"), QStringLiteral("HISTOCOR.Registro"),
                    QStringLiteral("HISTOCOR.Registro"), QStringLiteral("HISTOCOR.DataAtual"), QStringLiteral("' '"),
                    QStringLiteral("HISTOCOR.Documento"), QStringLiteral("HISTOCOR.Status"),
                    QStringLiteral("STATUSHOCOR.DESCRICAO"), QStringLiteral("HISTOCOR.Matricula"),
                    QStringLiteral("HISTOCOR.Contato"), SqlDialect::HourMinute(dbKind, hourOf.arg(QStringLiteral("HISTOCOR"))),
                    QStringLiteral("' '"), QStringLiteral("HISTOCOR.TipoEmpresa"), QStringLiteral("HISTOCOR.CodigoEmpresa"),
                    QStringLiteral("HISTOCOR.Ocorrencia"), QStringLiteral("HISTOCOR.Concluido")}) +
           QStringLiteral(" FROM HISTOCOR, STATUSHOCOR WHERE HISTOCOR.STATUS = STATUSHOCOR.CODIGO AND ") +
           parentPasses(f, dbKind, QStringLiteral("HISTOCOR"));
    // Rows are grouped by occurrence key, then sequence '1' precedes '2', so the occurrence comes
    // first. Children follow by registration date descending, then hour descending.
    sql += QStringLiteral(" ORDER BY 18,19,20,1,7 DESC,16 DESC ");
    return sql;
}

// Registration, and any value outside the switch, falls through to CADOCOR.CADASTRO.
QString DateColumn(DateChoice date)
{
    switch (date) {
    case DateChoice::Forecast:
        return QStringLiteral("CADOCOR.PREVISTA");
    case DateChoice::Conclusion:
        return QStringLiteral("CADOCOR.CONCLUSAO");
    case DateChoice::Registration:
        break;
    }
    return QStringLiteral("CADOCOR.CADASTRO");
}

// Positions 6, 7 and 8 of the situation select are Cadastro, Prevista and Conclusao. The ties are
// broken by 1, 2 and 4: type, code and occurrence. Nulls come first through the dialect, since
// Prevista and Conclusao may be empty.
QString SituationOrdering(DateChoice date, const QString& dbKind)
{
    const QString column = date == DateChoice::Forecast ? QStringLiteral("7")
                           : date == DateChoice::Conclusion ? QStringLiteral("8")
                                                            : QStringLiteral("6");
    return QStringLiteral(" ") + SqlDialect::AscendingNullsFirst(dbKind, column) + QStringLiteral(",1,2,4 ASC");
}

// Unlike the occurrence query it has no description range, and its ranges are added in the order
// type, responsible, application, status.
QString SituationQuery(const SituationFilter& f, const QString& dbKind)
{
    const Ranges& r = f.ranges;
    QStringList where = leadingRanges(r, dbKind);
    addRange(where, QStringLiteral("CADOCOR.TIPOOCOR"), r.typeIni, r.typeFin);
    addRange(where, QStringLiteral("CADOCOR.RESPONSAVEL"), r.responsibleIni, r.responsibleFin);
    addRange(where, QStringLiteral("CADOCOR.APLICACAO"), r.applicationIni, r.applicationFin);
    addRange(where, QStringLiteral("CADOCOR.STATUS"), r.statusIni, r.statusFin);
    where << situationsNow(f, dbKind);
    if (f.inProgress)
        where << InProgress;
    const QString column = DateColumn(f.date);
    // A blank start or end leaves that side open. Otherwise "DDMMYYYY" is extended with "000000"
    // or "235959", so both days of the period are included in full.
    if (!f.startDigits.trimmed().isEmpty())
        where << column + QStringLiteral(" >= ") + SqlDateTime(f.startDigits + QStringLiteral("000000"), dbKind);
    if (!f.endDigits.trimmed().isEmpty())
        where << column + QStringLiteral(" <= ") + SqlDateTime(f.endDigits + QStringLiteral("235959"), dbKind);
    where << QStringLiteral("SUPAEMPR.AEMPR_TIPO = CADOCOR.TipoEmpresa") << QStringLiteral("SUPAEMPR.AEMPR_CODIGO = CADOCOR.CodigoEmpresa")
          << QStringLiteral("CADOCOR.TIPOOCOR = TIPOOCOR.CODIGO") << QStringLiteral("CADOCOR.STATUS = STATUSOCOR.CODIGO");
    // The status filter comes last; the joins above make STATUSOCOR available to it.
    addStatusFilter(where, f);
    // Acompanha evaluates InProgress for every row whether or not the in-progress box restricted
    // the rows.
    return QStringLiteral(
               "SELECT CADOCOR.TipoEmpresa as TipoEmpresa, CADOCOR.CodigoEmpresa as CodigoEmpresa, "
               "SUPAEMPR.AEMPR_RAZAO_SOCIAL as RazaoSocial, CADOCOR.Ocorrencia as Ocorrencia, CADOCOR.Descricao as "
               "Descricao, CADOCOR.Cadastro as Cadastro, CADOCOR.Prevista as Prevista, CADOCOR.Conclusao as Conclusao, "
               "CADOCOR.TIPOOCOR as TIPOOCOR, TIPOOCOR.DESCRICAO as NomeTipo, CADOCOR.Status as Status, "
               "STATUSOCOR.Descricao as DescStatus, CADOCOR.RespOcor as RespOcor, CADOCOR.Responsavel as Responsavel, "
               "CADOCOR.Aplicacao as Aplicacao, SUPAEMPR.AEMPR_NOME_ABREV as NomeAbrev, CASE WHEN ") +
           InProgress + QStringLiteral(" THEN '1' ELSE '0' END as Acompanha FROM CADOCOR, TIPOOCOR, SUPAEMPR, STATUSOCOR WHERE ") +
           where.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY") + SituationOrdering(f.date, dbKind);
}

// Needs no product kind, since only quoted text is compared; the lines come back in their Linha
// order.
QString Observation(const QString& type, const QString& code, const QString& occurrence)
{
    return QStringLiteral("SELECT OBSERVACAO FROM OBSOCOR WHERE TipoEmpresa = ") + q(type) +
           QStringLiteral(" AND CodigoEmpresa = ") + q(code) + QStringLiteral(" AND Ocorrencia = ") + q(occurrence) +
           QStringLiteral(" ORDER BY Linha");
}

// Same read as FollowUpText; only the selected column and the table differ.
QString ResponseText(const QString& type, const QString& code, const QString& occurrence, const QString& dateDigits,
                     const QString& hhmm, const QString& dbKind)
{
    return textRead(QStringLiteral("RESPOSTA"), QStringLiteral("RESPOCOR"), type, code, occurrence, dateDigits, hhmm, dbKind);
}

QString FollowUpText(const QString& type, const QString& code, const QString& occurrence, const QString& dateDigits,
                     const QString& hhmm, const QString& dbKind)
{
    return textRead(QStringLiteral("HISTORICO"), QStringLiteral("HISTOCOR"), type, code, occurrence, dateDigits, hhmm, dbKind);
}

// Each lookup statement is constant text with no parameters.
QString TypeList()
{
    return QStringLiteral("SELECT Codigo, DESCRICAO AS Nome FROM TIPOOCOR ORDER BY Codigo ");
}

// The two responsible lists return the same columns. This one orders by name, and
// ResponsibleListByCode orders by column 1, the registration number.
QString ResponsibleList()
{
    return QStringLiteral("SELECT AMATR_MATRICULA AS CODIGO, AMATR_NOME AS NOME FROM GRLAMATR ORDER BY NOME ");
}

QString ResponsibleListByCode()
{
    return QStringLiteral("SELECT AMATR_MATRICULA AS Codigo, AMATR_NOME AS Nome FROM GRLAMATR ORDER BY 1 ");
}

QString StatusList()
{
    return QStringLiteral("SELECT Codigo, Descricao AS Nome FROM STATUSOCOR ORDER BY CODIGO");
}

}  // namespace OccurrenceQuerySql
