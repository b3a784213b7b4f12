/*
 * Checks the lookup statements CodeLookupsSql builds against exact texts, including their doubled
 * blanks and each argument's padding.
 */
#include "parts/CodeLookupsSql.h"

#include <gtest/gtest.h>

namespace {

// The built text and the literal it must equal.
struct Statement {
    QString built;
    const char* expected;
};

// The statements as the other modules of the suite issue them: blanks and padding included.
TEST(CodeLookupsSql, StatementsPadTheirWidthsAndKeepTheirSpacing)
{
    // Padding differs per statement. ApplicationName leaves "CTR1" as given, while
    // ApplicationRegistered and ApplicationDetail pad it to 15. UnitExists pads the company to 2
    // and the unit to 8. A blank company makes ApplicationDetail drop its company condition.
    // ApplicationRegistered appends its second argument verbatim. OccurrenceTypeName blanks the
    // apostrophe but adds no padding.
    const Statement cases[] = {
        {CodeLookupsSql::SuiteCompanyName("01", "A"), "SELECT NomeAbrev AS DESCEMP FROM Empresa WHERE Codigo  = '01' "},
        {CodeLookupsSql::UnitName("01", "0001    ", "N"),
         "SELECT Nome AS Descricao FROM Unidade WHERE CodigoEmp = '01'  AND  Codigo    = '0001    ' "},
        {CodeLookupsSql::ApplicationName("CTR1", "N"),
         "SELECT AAPLC_DESCRICAO AS DescAplicacao  FROM GRLAAPLC WHERE AAPLC_CODIGO = 'CTR1' ORDER BY AAPLC_CODIGO "},
        {CodeLookupsSql::UnitExists("1", "0001"),
         "SELECT Codigo FROM Unidade WHERE CodigoEmp = '1 ' AND Codigo = '0001    ' "},
        {CodeLookupsSql::ApplicationRegistered("CTR1", " AND X = 1 "),
         "SELECT AAPLC_CODIGO FROM GRLAAPLC  WHERE AAPLC_CODIGO = 'CTR1           '  AND X = 1 "},
        {CodeLookupsSql::ApplicationDetail("CTR1", "01", ""),
         "SELECT AAPDT_APLICACAO FROM GRLAAPDT  WHERE AAPDT_EMPRESA   = '01'   AND  AAPDT_APLICACAO = 'CTR1           ' "},
        {CodeLookupsSql::ApplicationDetail("CTR1", "  ", ""),
         "SELECT AAPDT_APLICACAO FROM GRLAAPDT  WHERE AAPDT_APLICACAO = 'CTR1           ' "},
        {CodeLookupsSql::ApplicationClosingDate("CTR1"),
         "SELECT AAPLC_ENCERRADA AS ENCERRADA, AAPLC_DATA_ENC AS DATA_ENCERRADA FROM GRLAAPLC  WHERE AAPLC_CODIGO    = "
         "'CTR1           '   AND  AAPLC_ENCERRADA = 'S' "},
        {CodeLookupsSql::ApplicationOfCompany("CTR1", "C", "1"),
         "SELECT AAPLC_CODIGO FROM GRLAAPLC  WHERE AAPLC_CODIGO = 'CTR1           '   and  AAPLC_TIPO_EMPR = 'C'   and  "
         "AAPLC_COD_EMPR  = '1    ' "},
        {CodeLookupsSql::OccurrenceTypeName("O'K"), "SELECT DESCRICAO FROM TIPOOCOR WHERE CODIGO = 'O K' "},
    };
    // Compared as std::string so a mismatch prints both texts.
    for (const Statement& c : cases)
        EXPECT_EQ(c.built.toStdString(), c.expected);
}

}  // namespace
