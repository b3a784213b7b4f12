/*
 * Builds the SQL for the assets-per-contract listing and the ordering choices it offers. Orderings
 * gives the captions, and OrderingKeys gives the ORDER BY column numbers at the same index, read
 * against the column order that Assets produces. Assets joins two branches with UNION ALL: assets
 * transferred into a contract of the range, and assets never transferred that are registered under
 * such a contract. Both branches keep only contracts with at least one CADOCOR row and share one
 * column list, so the union lines up.
 */
#include "AssetsPerContractSql.h"

#include "core/SqlQuote.h"

namespace AssetsPerContractSql {

const QStringList& Orderings()
{
    static const QStringList names{QStringLiteral("Alocação, Nº do Bem"), QStringLiteral("Aquisição, Nº do Bem"),
                                   QStringLiteral("Status, Nº do Bem"),   QStringLiteral("Nº do Bem"),
                                   QStringLiteral("Descrição"),           QStringLiteral("Marca, Modelo"),
                                   QStringLiteral("Garantia, Nº do Bem")};
    return names;
}

QString OrderingKeys(int ordering)
{
    // Each key names column positions of the Assets result: 1 is APLICACAO, 2 to 9 are the asset
    // columns, 10 is MOVIMENTO and 11 is DESCRICAOBEM. Index 5, "Marca, Modelo", gives "5,6 ", so
    // the statement ends with ORDER BY 1, 5,6.
    static const QStringList keys{QStringLiteral("10,2 "), QStringLiteral("7,2 "), QStringLiteral("4,2 "),
                                  QStringLiteral("2 "),    QStringLiteral("11 "),  QStringLiteral("5,6 "),
                                  QStringLiteral("8,2 ")};
    // An index outside the list falls back to the first ordering's keys.
    return keys.value(ordering, keys.first());
}

QString Assets(const QString& initial, const QString& final, bool active, bool inactive, int ordering)
{
    QString type;
    // With both boxes or neither checked, the asset status is not filtered.
    if (active && !inactive)
        type = QStringLiteral(" AND STATUSBEM.ATIVO = 'S' ");
    else if (inactive && !active)
        type = QStringLiteral(" AND STATUSBEM.ATIVO = 'N' ");
    // Both bounds go through Sql::Padded at the 15-character width the contract fields hold.
    const QString from = Sql::Padded(initial, 15), to = Sql::Padded(final, 15);
    const QString assetColumns = QStringLiteral(
        "CADBENS.NUMEROBEM AS NUMEROBEM, CADBENS.CODIGOEMP AS CODIGOEMP, CADBENS.STATUS AS STATUSBEM, CADBENS.MARCA AS "
        "MARCA, CADBENS.MODELO AS MODELO, CADBENS.INCORPORACAO AS INCORPORACAO, CADBENS.GARANTIA AS GARANTIA, "
        "CADBENS.COMPLEMENTO AS COMPLEMENTOBEM, ");
    // The transfer branch groups by destination and asset, so an asset moved into several
    // contracts of the range shows once under each, dated by its latest transfer there.
    return QStringLiteral(
               " SELECT TRANSFBENS.APLICACAODEST   AS APLICACAO, %1MAX(TRANSFBENS.DATATRANSF) AS MOVIMENTO, "
               "CADBENS.DESCRICAO AS DESCRICAOBEM FROM TRANSFBENS, CADBENS, STATUSBEM WHERE TRANSFBENS.APLICACAODEST >= "
               "%2 AND TRANSFBENS.APLICACAODEST <= %3 AND CADBENS.CODIGOEMP = TRANSFBENS.CODIGOEMP AND "
               "CADBENS.NUMEROBEM = TRANSFBENS.NUMEROBEM AND CADBENS.CODIGOEMP = STATUSBEM.CODIGOEMP AND CADBENS.STATUS "
               "= STATUSBEM.CODIGO %4  AND  EXISTS (SELECT * FROM CADOCOR WHERE CADOCOR.APLICACAO = "
               "TRANSFBENS.APLICACAODEST)  GROUP BY TRANSFBENS.APLICACAODEST, CADBENS.NUMEROBEM, CADBENS.CODIGOEMP, "
               "CADBENS.STATUS, CADBENS.MARCA, CADBENS.MODELO, CADBENS.INCORPORACAO, CADBENS.GARANTIA, "
               "CADBENS.COMPLEMENTO, CADBENS.DESCRICAO UNION ALL  SELECT CADBENS.APLICACAODEST AS APLICACAO, "
               "%1CADBENS.INCORPORACAO AS MOVIMENTO, CADBENS.DESCRICAO AS DESCRICAOBEM FROM CADBENS, STATUSBEM WHERE "
               "CADBENS.APLICACAODEST >= %2 AND CADBENS.APLICACAODEST <= %3 AND CADBENS.CODIGOEMP = "
               "STATUSBEM.CODIGOEMP AND CADBENS.STATUS = STATUSBEM.CODIGO %4  AND  EXISTS (SELECT * FROM CADOCOR WHERE "
               "CADOCOR.APLICACAO = CADBENS.APLICACAODEST)  AND NOT EXISTS (SELECT * FROM TRANSFBENS  WHERE "
               "CADBENS.CODIGOEMP = TRANSFBENS.CODIGOEMP   AND  CADBENS.NUMEROBEM = TRANSFBENS.NUMEROBEM ) ORDER BY 1, "
               "%5")
        .arg(assetColumns, from, to, type, OrderingKeys(ordering));
}

}  // namespace AssetsPerContractSql
