/*
 * Checks the WHERE text and the full SELECT built from the company and contract search filters.
 * Each filled filter field adds its condition in a fixed order. Fields of one character, and a
 * zero company code, count as empty, and apostrophes in texts become blanks. The company filter
 * always limits the type to the characters of its types string. The contract filter always joins
 * contracts to companies and adds an EXISTS over the units, and the centre condition goes inside
 * that EXISTS.
 */
#include "core/DbKind.h"
#include "parts/CompanySearchSql.h"
#include "parts/ContractSearchSql.h"

#include <gtest/gtest.h>

namespace {

using CompanyFilter = CompanySearchSql::Filter;
using ContractFilter = ContractSearchSql::Filter;

// Makes a company filter with the given types and every other field at its default.
CompanyFilter Companies(const QString& types)
{
    CompanyFilter f;
    f.types = types;
    return f;
}

TEST(CompanySearchSql, ConditionsFollowTheFilledFilters)
{
    struct Case {
        const char* name;
        CompanyFilter filter;
        QString expected;
    };
    // Starts from type C only and applies one change, so each case shows just the effect of that
    // change.
    auto with = [](auto change) {
        CompanyFilter f = Companies(QStringLiteral("C"));
        change(f);
        return f;
    };
    const Case cases[] = {
        {"all types in box order", Companies(QStringLiteral("FCTRO")),
         QStringLiteral("WHERE AEMPR_TIPO IN ('F','C','T','R','O') ")},
        {"code", with([](CompanyFilter& f) { f.code = QStringLiteral("000%1"); }),
         QStringLiteral("WHERE AEMPR_TIPO IN ('C')  AND AEMPR_CODIGO LIKE '000%1' ")},
        {"zero code and one-character texts are no filter", with([](CompanyFilter& f) {
             // A code of five zeros and one-character texts such as a lone % add no condition.
             f.code = QStringLiteral("00000");
             f.shortName = f.legalName = f.cnpj = f.cpf = QStringLiteral("%");
         }),
         QStringLiteral("WHERE AEMPR_TIPO IN ('C') ")},
        {"every text, in order", with([](CompanyFilter& f) {
             // The CNPJ pattern is written with a leading zero added, so 11111111% becomes
             // 011111111%, while the other texts go in as typed.
             f.shortName = QStringLiteral("A%");
             f.legalName = QStringLiteral("_B%");
             f.cnpj = QStringLiteral("11111111%");
             f.cpf = QStringLiteral("123%");
         }),
         QStringLiteral("WHERE AEMPR_TIPO IN ('C') AND AEMPR_NOME_ABREV LIKE 'A%' AND AEMPR_RAZAO_SOCIAL LIKE '_B%' "
                        "AND AEMPR_CGC LIKE '011111111%' AND AEMPR_CPF LIKE '123%' ")},
        {"apostrophes become blanks", with([](CompanyFilter& f) {
             // Each apostrophe becomes one blank, and the text keeps its length.
             f.shortName = QStringLiteral("D'AVILA");
             f.legalName = QStringLiteral("x' OR '1'='1");
         }),
         QStringLiteral("WHERE AEMPR_TIPO IN ('C') AND AEMPR_NOME_ABREV LIKE 'D AVILA' AND AEMPR_RAZAO_SOCIAL LIKE "
                        "'x  OR  1 = 1' ")},
        {"only active", with([](CompanyFilter& f) { f.inactive = false; }),
         QStringLiteral("WHERE AEMPR_TIPO IN ('C') AND EXISTS (SELECT * FROM GRLASTEM WHERE ASTEM_CODIGO = "
                        "AEMPR_STATUS AND ASTEM_INATIVO = 'N' )")},
        {"only inactive", with([](CompanyFilter& f) { f.active = false; }),
         QStringLiteral("WHERE AEMPR_TIPO IN ('C') AND EXISTS (SELECT * FROM GRLASTEM WHERE ASTEM_CODIGO = "
                        "AEMPR_STATUS AND ASTEM_INATIVO = 'S' )")},
        {"neither status is no filter", with([](CompanyFilter& f) { f.active = f.inactive = false; }),
         QStringLiteral("WHERE AEMPR_TIPO IN ('C') ")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompanySearchSql::Conditions(c.filter, DbKind::SqlServer), c.expected) << c.name;
}

TEST(CompanySearchSql, Statement)
{
    // The statement lists the company columns, appends the conditions and orders by type and code.
    EXPECT_EQ(CompanySearchSql::Statement(Companies(QStringLiteral("FR")), DbKind::SqlServer),
              QStringLiteral("SELECT AEMPR_TIPO, AEMPR_CODIGO, AEMPR_NOME_ABREV, AEMPR_RAZAO_SOCIAL, AEMPR_STATUS, "
                             "AEMPR_NOME_CONT1, AEMPR_FONE_CONT1, AEMPR_TELEX_CONT1, AEMPR_FAX_CONT1, AEMPR_CGC, "
                             "AEMPR_CPF FROM SUPAEMPR WHERE AEMPR_TIPO IN ('F','R')  ORDER BY AEMPR_TIPO, "
                             "AEMPR_CODIGO"));
}

TEST(ContractSearchSql, ConditionsFollowTheFilledFilters)
{
    // join and units are parts that every contract condition contains, and the units EXISTS is
    // closed after its own conditions.
    const QString join = QStringLiteral(" WHERE AAPLC_TIPO_EMPR = AEMPR_TIPO AND AAPLC_COD_EMPR = AEMPR_CODIGO ");
    const QString units = QStringLiteral(" AND EXISTS (SELECT * FROM GRLAAPDT WHERE AAPDT_APLICACAO = AAPLC_CODIGO ");
    struct Case {
        const char* name;
        ContractFilter filter;
        QString expected;
    };
    auto with = [](auto change) {
        ContractFilter f;
        change(f);
        return f;
    };
    const Case cases[] = {
        {"nothing", ContractFilter{}, join + units + QStringLiteral(" ) ")},
        {"one-character texts are no filter", with([](ContractFilter& f) {
             f.code = f.shortDescription = f.description = f.centre = QStringLiteral("%");
         }),
         join + units + QStringLiteral(" ) ")},
        {"texts in order, apostrophes blanked", with([](ContractFilter& f) {
             f.code = QStringLiteral("CT%");
             f.shortDescription = QStringLiteral("OBRA'S%");
             f.description = QStringLiteral("_x%");
             f.centre = QStringLiteral("1.2%");
         }),
         join + QStringLiteral(" AND AAPLC_CODIGO LIKE 'CT%' AND AAPLC_ABREVIADA LIKE 'OBRA S%' AND AAPLC_DESCRICAO "
                               "LIKE '_x%' ") +
             units + QStringLiteral("AND AAPDT_CENTRO LIKE '1.2%'  ) ")},
        {"only open", with([](ContractFilter& f) { f.open = true; }),
         join + QStringLiteral(" AND AAPLC_ENCERRADA = 'N' ") + units + QStringLiteral(" ) ")},
        {"only closed", with([](ContractFilter& f) { f.closed = true; }),
         join + QStringLiteral(" AND AAPLC_ENCERRADA = 'S' ") + units + QStringLiteral(" ) ")},
        {"open and closed is no filter", with([](ContractFilter& f) { f.open = f.closed = true; }),
         join + units + QStringLiteral(" ) ")},
        {"areas joined by OR in order", with([](ContractFilter& f) { f.budget = f.payables = true; }),
         join + units + QStringLiteral(" AND (AAPDT_PERMITE_CPG = 'S' OR AAPDT_PERMITE_ORC = 'S' )) ")},
        {"every area", with([](ContractFilter& f) {
             f.payables = f.receivables = f.accounting = f.budget = f.fixedAssets = true;
         }),
         join + units +
             QStringLiteral(" AND (AAPDT_PERMITE_CPG = 'S' OR AAPDT_PERMITE_CRB = 'S' OR AAPDT_PERMITE_CTB = 'S' OR "
                            "AAPDT_PERMITE_ORC = 'S' OR AAPDT_PERMITE_ATV = 'S' )) ")},
        {"contracts", with([](ContractFilter& f) { f.contracts = true; }),
         join + units +
             QStringLiteral(" )  AND EXISTS (SELECT 1 FROM INFOCONTR WHERE INFOCONTR.Aplicacao = AAPLC_CODIGO ) ")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContractSearchSql::Conditions(c.filter, DbKind::SqlServer), c.expected) << c.name;
}

TEST(ContractSearchSql, Statements)
{
    // The statement selects from both tables under column aliases, appends the conditions and
    // orders by the contract code.
    const QString statement = ContractSearchSql::Statement(ContractFilter{}, DbKind::SqlServer);
    EXPECT_TRUE(statement.startsWith(QStringLiteral(
        "SELECT AAPLC_CODIGO AS CODIGO, AAPLC_DESCRICAO AS DESCRICAO, AAPLC_ABREVIADA AS ABREVIADA, AAPLC_DATA_CAD AS "
        "DATA_CAD, AAPLC_DATA_INI AS DATA_INI, AAPLC_DATA_ATU AS DATA_ATU, AAPLC_DATA_ENC AS DATA_ENC, AAPLC_MATR_ENC "
        "AS MATR_ENC, AAPLC_STATUS AS STATUS, AAPLC_ENCERRADA AS ENCERRADA, AAPLC_TIPO_EMPR AS TIPO_EMPR, "
        "AAPLC_COD_EMPR AS COD_EMPR, AEMPR_RAZAO_SOCIAL AS RAZAO_SOCIAL FROM GRLAAPLC,SUPAEMPR  WHERE ")))
        << statement.toStdString();
    EXPECT_TRUE(statement.endsWith(QStringLiteral(" )  ORDER BY AAPLC_CODIGO"))) << statement.toStdString();
    // UnitsStatement blanks the apostrophe in the contract code and orders by the first column.
    EXPECT_EQ(ContractSearchSql::UnitsStatement(QStringLiteral("O'BRA")),
              QStringLiteral("SELECT AAPDT_UNIDADE AS UNIDADE, AAPDT_CENTRO AS CENTRO, AAPDT_PERMITE_CPG AS "
                             "PERMITE_CPG, AAPDT_PERMITE_CRB AS PERMITE_CRB, AAPDT_PERMITE_CTB AS PERMITE_CTB, "
                             "AAPDT_PERMITE_ORC AS PERMITE_ORC, AAPDT_PERMITE_ATV AS PERMITE_ATV FROM GRLAAPDT WHERE "
                             "AAPDT_APLICACAO = 'O BRA' ORDER BY 1 "));
}

}  // namespace
