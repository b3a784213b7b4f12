/*
 * Builds the contract search's SQL text over GRLAAPLC joined with SUPAEMPR. Conditions adds one
 * dialect LIKE per filled text, the open or closed state, and a GRLAAPDT unit subquery holding the
 * centre and the checked areas; it can also require contract information. Statement wraps the
 * clause with aliased columns and an ordering by code, and UnitsStatement lists the unit rows of
 * one application.
 */
#include "ContractSearchSql.h"

#include "core/Characters.h"
#include "core/SqlDialect.h"
#include "core/SqlQuote.h"

#include <QStringList>

namespace ContractSearchSql {

QString Conditions(const Filter& filter, const QString& dbKind)
{
    const auto like = [&](QStringView column, const QString& pattern) {
        return SqlDialect::Like(dbKind, column.toString(), pattern) + QLatin1Char(' ');
    };
    // Joins each application to its company; the trailing blank lets the conditions follow.
    QString sql = QStringLiteral(" WHERE AAPLC_TIPO_EMPR = AEMPR_TIPO AND AAPLC_COD_EMPR = AEMPR_CODIGO ");
    if (Characters::Count(filter.code) > 1)
        sql += QStringLiteral(" AND ") + like(u"AAPLC_CODIGO", filter.code);
    if (Characters::Count(filter.shortDescription) > 1)
        sql += QStringLiteral("AND ") + like(u"AAPLC_ABREVIADA", filter.shortDescription);
    if (Characters::Count(filter.description) > 1)
        sql += QStringLiteral("AND ") + like(u"AAPLC_DESCRICAO", filter.description);
    // With open and closed both checked or neither, AAPLC_ENCERRADA stays free.
    if (filter.open != filter.closed)
        sql += QStringLiteral(" AND AAPLC_ENCERRADA = '%1' ").arg(filter.open ? QLatin1Char('N') : QLatin1Char('S'));
    // Every application must have at least one unit row. This parenthesis is closed by both
    // branches below, with the centre and area conditions inside it.
    sql += QStringLiteral(" AND EXISTS (SELECT * FROM GRLAAPDT WHERE AAPDT_APLICACAO = AAPLC_CODIGO ");
    if (Characters::Count(filter.centre) > 1)
        sql += QStringLiteral("AND ") + like(u"AAPDT_CENTRO", filter.centre);
    QStringList flags;
    const std::pair<bool, const char*> areas[] = {{filter.payables, "AAPDT_PERMITE_CPG"},
                                                  {filter.receivables, "AAPDT_PERMITE_CRB"},
                                                  {filter.accounting, "AAPDT_PERMITE_CTB"},
                                                  {filter.budget, "AAPDT_PERMITE_ORC"},
                                                  {filter.fixedAssets, "AAPDT_PERMITE_ATV"}};
    // Checked areas are ORed. Payables and budget give " AND (AAPDT_PERMITE_CPG = 'S' OR
    // AAPDT_PERMITE_ORC = 'S' )) ", where the second parenthesis closes the EXISTS.
    for (const auto& [checked, flag] : areas)
        if (checked)
            flags << QLatin1String(flag) + QStringLiteral(" = 'S'");
    if (flags.isEmpty())
        sql += QStringLiteral(" ) ");
    else
        sql += QStringLiteral(" AND (") + flags.join(QStringLiteral(" OR ")) + QStringLiteral(" )) ");
    // This check is added after the unit subquery is closed, so it tests the application alone.
    if (filter.contracts)
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM INFOCONTR WHERE INFOCONTR.Aplicacao = AAPLC_CODIGO ) ");
    return sql;
}

QString Statement(const Filter& filter, const QString& dbKind)
{
    return QStringLiteral("SELECT AAPLC_CODIGO AS CODIGO, AAPLC_DESCRICAO AS DESCRICAO, AAPLC_ABREVIADA AS ABREVIADA, "
                          "AAPLC_DATA_CAD AS DATA_CAD, AAPLC_DATA_INI AS DATA_INI, AAPLC_DATA_ATU AS DATA_ATU, "
                          "AAPLC_DATA_ENC AS DATA_ENC, AAPLC_MATR_ENC AS MATR_ENC, AAPLC_STATUS AS STATUS, "
                          "AAPLC_ENCERRADA AS ENCERRADA, AAPLC_TIPO_EMPR AS TIPO_EMPR, AAPLC_COD_EMPR AS COD_EMPR, "
                          "AEMPR_RAZAO_SOCIAL AS RAZAO_SOCIAL FROM GRLAAPLC,SUPAEMPR ") +
           Conditions(filter, dbKind) + QStringLiteral(" ORDER BY AAPLC_CODIGO");
}

// The application code is quoted as a text literal, and the rows come ordered by unit, the first
// column.
QString UnitsStatement(const QString& application)
{
    return QStringLiteral("SELECT AAPDT_UNIDADE AS UNIDADE, AAPDT_CENTRO AS CENTRO, AAPDT_PERMITE_CPG AS PERMITE_CPG, "
                          "AAPDT_PERMITE_CRB AS PERMITE_CRB, AAPDT_PERMITE_CTB AS PERMITE_CTB, AAPDT_PERMITE_ORC AS "
                          "PERMITE_ORC, AAPDT_PERMITE_ATV AS PERMITE_ATV FROM GRLAAPDT WHERE AAPDT_APLICACAO = %1 "
                          "ORDER BY 1 ")
        .arg(Sql::Text(application));
}

}  // namespace ContractSearchSql
