/*
 * Builds the company search's SQL text from a Filter. Conditions starts with the list of types and
 * adds one dialect LIKE, joined with AND, for each filled text. Statement puts that clause between
 * a fixed column list of SUPAEMPR and an ordering by type and code.
 */
#include "CompanySearchSql.h"

#include "core/Characters.h"
#include "core/SqlDialect.h"
#include "core/SqlQuote.h"

#include <QStringList>

namespace CompanySearchSql {

QString Conditions(const Filter& filter, const QString& dbKind)
{
    // Every LIKE ends with a blank, so the next condition can begin with "AND " directly.
    const auto like = [&](QStringView column, const QString& pattern) {
        return SqlDialect::Like(dbKind, column.toString(), pattern) + QLatin1Char(' ');
    };
    QStringList letters;
    for (QChar type : filter.types)
        letters << Sql::Text(QString(type));
    QString sql = QStringLiteral("WHERE AEMPR_TIPO IN (%1) ").arg(letters.join(QLatin1Char(',')));
    const QString code = filter.code == QLatin1String("00000") ? QString() : filter.code;
    // A text counted as one character or less adds no condition. The code "00000" is emptied
    // first, so it adds none either.
    if (Characters::Count(code) > 1)
        sql += QStringLiteral(" AND ") + like(u"AEMPR_CODIGO", code);
    if (Characters::Count(filter.shortName) > 1)
        sql += QStringLiteral("AND ") + like(u"AEMPR_NOME_ABREV", filter.shortName);
    if (Characters::Count(filter.legalName) > 1)
        sql += QStringLiteral("AND ") + like(u"AEMPR_RAZAO_SOCIAL", filter.legalName);
    if (Characters::Count(filter.cnpj) > 1)
        sql += QStringLiteral("AND ") + like(u"AEMPR_CGC", QLatin1Char('0') + filter.cnpj);
    if (Characters::Count(filter.cpf) > 1)
        sql += QStringLiteral("AND ") + like(u"AEMPR_CPF", filter.cpf);
    // With both boxes checked or neither, the status stays free. With only active, the status row
    // must have ASTEM_INATIVO = 'N'; with only inactive, 'S'.
    if (filter.active != filter.inactive)
        sql += QStringLiteral("AND EXISTS (SELECT * FROM GRLASTEM WHERE ASTEM_CODIGO = AEMPR_STATUS AND "
                              "ASTEM_INATIVO = '%1' )")
                   .arg(filter.active ? QLatin1Char('N') : QLatin1Char('S'));
    return sql;
}

QString Statement(const Filter& filter, const QString& dbKind)
{
    return QStringLiteral("SELECT AEMPR_TIPO, AEMPR_CODIGO, AEMPR_NOME_ABREV, AEMPR_RAZAO_SOCIAL, AEMPR_STATUS, "
                          "AEMPR_NOME_CONT1, AEMPR_FONE_CONT1, AEMPR_TELEX_CONT1, AEMPR_FAX_CONT1, AEMPR_CGC, "
                          "AEMPR_CPF FROM SUPAEMPR ") +
           Conditions(filter, dbKind) + QStringLiteral(" ORDER BY AEMPR_TIPO, AEMPR_CODIGO");
}

}  // namespace CompanySearchSql
