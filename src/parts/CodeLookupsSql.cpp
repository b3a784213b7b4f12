/*
 * Builds the SQL text of the code lookups and checks; each function only returns a statement
 * string and runs nothing. The name lookups quote their codes as given through Sql::Text. The
 * existence and contract checks write each code at the fixed column width held in the constants
 * below. ApplicationRegistered and ApplicationDetail end their statements with a WHERE clause, so
 * the caller's condition text can be appended straight after it.
 */
#include "CodeLookupsSql.h"

#include "core/SqlQuote.h"

namespace CodeLookupsSql {

namespace {
// Widths passed to Sql::Padded for each kind of stored code. For example, a contract is always
// written at width 15, whatever length the caller types.
constexpr int ContractWidth = 15;
constexpr int SuiteCompanyWidth = 2;
constexpr int UnitWidth = 8;
constexpr int CompanyTypeWidth = 1;
constexpr int CompanyCodeWidth = 5;
}  // namespace

QString SuiteCompanyName(const QString& code, const QString& kind)
{
    // Only the exact, case-sensitive "N" selects Nome. "n", a blank or any other value selects
    // NomeAbrev.
    const QString column = kind == QLatin1String("N") ? QStringLiteral("Nome") : QStringLiteral("NomeAbrev");
    return QStringLiteral("SELECT %1 AS DESCEMP FROM Empresa WHERE Codigo  = %2 ").arg(column, Sql::Text(code));
}

QString UnitName(const QString& company, const QString& unit, const QString& kind)
{
    // This is the reverse default of SuiteCompanyName: only "A" picks the short name, so an empty
    // kind reads Nome.
    const QString column = kind == QLatin1String("A") ? QStringLiteral("NomeAbrev") : QStringLiteral("Nome");
    return QStringLiteral("SELECT %1 AS Descricao FROM Unidade WHERE CodigoEmp = %2  AND  Codigo    = %3 ")
        .arg(column, Sql::Text(company), Sql::Text(unit));
}

QString ApplicationName(const QString& contract, const QString& kind)
{
    const QString column =
        kind == QLatin1String("N") ? QStringLiteral("AAPLC_DESCRICAO") : QStringLiteral("AAPLC_ABREVIADA");
    // The contract is quoted as given here, unlike the padded form used by the permission checks
    // below.
    return QStringLiteral("SELECT %1 AS DescAplicacao  FROM GRLAAPLC WHERE AAPLC_CODIGO = %2 ORDER BY AAPLC_CODIGO ")
        .arg(column, Sql::Text(contract));
}

QString OccurrenceTypeName(const QString& code)
{
    // The code is quoted unpadded; OccurrenceStatusName below follows the same pattern for
    // STATUSOCOR.
    return QStringLiteral("SELECT DESCRICAO FROM TIPOOCOR WHERE CODIGO = %1 ").arg(Sql::Text(code));
}

QString OccurrenceStatusName(const QString& code)
{
    return QStringLiteral("SELECT DESCRICAO FROM STATUSOCOR WHERE CODIGO = %1 ").arg(Sql::Text(code));
}

QString OccurrenceTypeNames()
{
    return QStringLiteral("SELECT CODIGO, DESCRICAO FROM TIPOOCOR ");
}

QString OccurrenceStatusNames()
{
    return QStringLiteral("SELECT CODIGO, DESCRICAO FROM STATUSOCOR ");
}

QString ListNames()
{
    // The column names come from the first branch of the UNION ALL. Item is '' except in the unit
    // branch, where CodigoEmp fills Codigo and the unit's own code fills Item. UNION ALL keeps
    // duplicate rows.
    return QStringLiteral("SELECT 'T' AS Tabela, CODIGO AS Codigo, '' AS Item, DESCRICAO AS Nome FROM TIPOOCOR UNION ALL "
                          "SELECT 'S', CODIGO, '', DESCRICAO FROM STATUSOCOR UNION ALL SELECT 'E', Codigo, '', NomeAbrev "
                          "FROM Empresa UNION ALL SELECT 'U', CodigoEmp, Codigo, NomeAbrev FROM Unidade");
}

QString UnitExists(const QString& company, const QString& unit)
{
    // Company is written at width 2 and unit at width 8, as the stored fixed-width codes are.
    return QStringLiteral("SELECT Codigo FROM Unidade WHERE CodigoEmp = %1 AND Codigo = %2 ")
        .arg(Sql::Padded(company, SuiteCompanyWidth), Sql::Padded(unit, UnitWidth));
}

QString ApplicationRegistered(const QString& contract, const QString& contractCondition)
{
    // When contractCondition is empty, only the code is checked.
    return QStringLiteral("SELECT AAPLC_CODIGO FROM GRLAAPLC  WHERE AAPLC_CODIGO = %1 ")
               .arg(Sql::Padded(contract, ContractWidth)) +
           contractCondition;
}

QString ApplicationDetail(const QString& contract, const QString& company, const QString& detailCondition)
{
    const QString paddedContract = Sql::Padded(contract, ContractWidth);
    // A company made only of spaces counts as blank because of trimmed(). In that case the first
    // form is used, with no company test.
    const QString head =
        company.trimmed().isEmpty()
            ? QStringLiteral("SELECT AAPDT_APLICACAO FROM GRLAAPDT  WHERE AAPDT_APLICACAO = %1 ").arg(paddedContract)
            : QStringLiteral("SELECT AAPDT_APLICACAO FROM GRLAAPDT  WHERE AAPDT_EMPRESA   = %1   AND  "
                             "AAPDT_APLICACAO = %2 ")
                  .arg(Sql::Padded(company, SuiteCompanyWidth), paddedContract);
    return head + detailCondition;
}

QString ApplicationClosingDate(const QString& contract)
{
    // A row comes back only for a contract marked 'S'. An empty result therefore covers both an
    // open contract and an unknown one.
    return QStringLiteral("SELECT AAPLC_ENCERRADA AS ENCERRADA, AAPLC_DATA_ENC AS DATA_ENCERRADA FROM GRLAAPLC  "
                          "WHERE AAPLC_CODIGO    = %1   AND  AAPLC_ENCERRADA = 'S' ")
        .arg(Sql::Padded(contract, ContractWidth));
}

QString ApplicationOfCompany(const QString& contract, const QString& companyType, const QString& companyCode)
{
    // Each key is written at its own width: contract 15, company type 1, company code 5.
    return QStringLiteral("SELECT AAPLC_CODIGO FROM GRLAAPLC  WHERE AAPLC_CODIGO = %1   and  AAPLC_TIPO_EMPR = "
                          "%2   and  AAPLC_COD_EMPR  = %3 ")
        .arg(Sql::Padded(contract, ContractWidth), Sql::Padded(companyType, CompanyTypeWidth),
             Sql::Padded(companyCode, CompanyCodeWidth));
}

}  // namespace CodeLookupsSql
