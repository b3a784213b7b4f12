/*
 * Checks, against exact expected texts, the SQL that ApplicationTypeSql builds for the APLTIPOOCOR
 * rows linking an application code to an occurrence type. It also checks the date literal each
 * DbKind gets in the writing statements, and the parsing and display of the hours figure. Each
 * statement is compared whole, trailing blanks included, so any change in padding or spacing fails
 * the test.
 */
#include "tables/ApplicationTypeSql.h"

#include "core/DbKind.h"

#include <gtest/gtest.h>

namespace {

using namespace ApplicationTypeSql;

// A fixed date keeps every date literal predictable; 2026-12-10 shows up in each product's own
// form below.
const QDate Today(2026, 12, 10);
// Already 15 characters wide, the same width the application key is padded to, and it appears
// unchanged in each statement that stamps the user.
const QString User = QStringLiteral("DEMO           ");

// The statements as the suite issues them: widths padded, apostrophes blanked, spacing kept.
TEST(ApplicationTypeSql, StatementsPadTheirKeysAndKeepTheirSpacing)
{
    // Pairs the text a function built with the exact text it must equal.
    struct Case {
        QString built;
        const char* expected;
    };
    // Widths in these examples: the application is padded to 15 ("CT1" plus 12 blanks), the type
    // to 10 and the observation to 30, and each apostrophe becomes a blank ("CT'1" gives 'CT 1'
    // plus 11 blanks). PreviousContract from LastContractSentinel compares against fifteen Z's.
    // NextContract of an empty string compares against fifteen blanks, so the walk starts below
    // every key.
    const Case cases[] = {
        {Grid("CT'1"),
         "SELECT APLTIPOOCOR.TIPOOCOR AS TIPOOCOR, TIPOOCOR.DESCRICAO AS DESCTIPOOCOR, APLTIPOOCOR.HORASRESP AS "
         "HORASRESP, APLTIPOOCOR.OBSERVACAO AS OBSERVACAO, APLTIPOOCOR.DATAATUAL AS DATAATUAL, "
         "APLTIPOOCOR.CODIGOMATRICULA AS MATRICULA FROM APLTIPOOCOR,TIPOOCOR WHERE APLTIPOOCOR.APLICACAO = 'CT 1       "
         "    ' AND APLTIPOOCOR.TIPOOCOR = TIPOOCOR.CODIGO ORDER BY 1 "},
        {Row("CT1", "A"), "SELECT * FROM APLTIPOOCOR WHERE APLICACAO = 'CT1            ' AND TIPOOCOR = 'A         '"},
        {Type("A'B"), "SELECT * FROM TIPOOCOR WHERE CODIGO = 'A B       '"},
        {PreviousContract(LastContractSentinel),
         "SELECT * FROM APLTIPOOCOR WHERE APLICACAO < 'ZZZZZZZZZZZZZZZ' ORDER BY APLICACAO DESC"},
        {NextContract(QString()), "SELECT * FROM APLTIPOOCOR WHERE APLICACAO > '               ' ORDER BY APLICACAO "},
        {Delete("CT1", "A"), "DELETE FROM APLTIPOOCOR WHERE APLICACAO = 'CT1            ' AND TIPOOCOR = 'A         '"},
        {ActiveTypes(), "SELECT CODIGO AS Codigo, DESCRICAO AS Nome FROM TIPOOCOR WHERE ATIVO = 'S' ORDER BY 2 "},
        {ContractsWithOccurrences(),
         "SELECT APLICACAO AS Codigo, COUNT(*) AS NOME FROM CADOCOR GROUP BY APLICACAO ORDER BY APLICACAO "},
        {CopySourceRows("CT1"), "SELECT * FROM APLTIPOOCOR WHERE APLTIPOOCOR.APLICACAO = 'CT1            ' ORDER BY 1 "},
        {CopyTargets("", LastContractSentinel, "CT1"),
         "SELECT INFOCONTR.APLICACAO AS CODIGO FROM INFOCONTR WHERE APLICACAO >= '               ' AND APLICACAO <= "
         "'ZZZZZZZZZZZZZZZ' AND APLICACAO <> 'CT1            ' ORDER BY 1 "},
        {CopyDeleteTarget("CT2"), "DELETE FROM APLTIPOOCOR WHERE APLTIPOOCOR.APLICACAO = 'CT2            ' "},
        {Insert("CT1", "A", 1500, "d'agua", Today, User, DbKind::Sqlite),
         "INSERT INTO APLTIPOOCOR ( Aplicacao, TipoOcor, HorasResp, Observacao, DataAtual, CODIGOMATRICULA ) VALUES ( "
         "'CT1            ', 'A         ', 1500, 'd agua                        ', '2026-12-10 00:00:00', "
         "'DEMO           ' )"},
        {Update("CT1", "A", 0, "x", Today, User, DbKind::Sqlite),
         "UPDATE APLTIPOOCOR SET HorasResp = 0, Observacao = 'x                             ', DataAtual = "
         "'2026-12-10 00:00:00', CODIGOMATRICULA = 'DEMO           ' WHERE APLICACAO = 'CT1            ' AND TIPOOCOR = "
         "'A         '"},
        {CopyAllRows("CT2", "CT1", Today, User, DbKind::Sqlite),
         "INSERT INTO APLTIPOOCOR SELECT 'CT2            ', TIPOOCOR, HORASRESP, OBSERVACAO, '2026-12-10 00:00:00', "
         "'DEMO           ' FROM APLTIPOOCOR WHERE APLICACAO = 'CT1            ' "},
        {CopyMissingRows("CT2", "CT1", Today, User, DbKind::Sqlite),
         "INSERT INTO APLTIPOOCOR SELECT 'CT2            ', TIPOOCOR, HORASRESP, OBSERVACAO, '2026-12-10 00:00:00', "
         "'DEMO           ' FROM APLTIPOOCOR NVAPLTIPOOCOR WHERE APLICACAO = 'CT1            ' AND NOT EXISTS (SELECT * "
         "FROM APLTIPOOCOR WHERE APLTIPOOCOR.APLICACAO = 'CT2            ' AND NVAPLTIPOOCOR.TIPOOCOR = "
         "APLTIPOOCOR.TIPOOCOR) "},
    };
    // Comparing as std::string lets gtest print both texts when they differ.
    for (const Case& c : cases)
        EXPECT_EQ(c.built.toStdString(), c.expected);
}

// Every write stamps today's date in the product's own literal; the rest of the statement is the same.
TEST(ApplicationTypeSql, TodayIsWrittenInTheDialectOfEveryProduct)
{
    // Each DbKind paired with its literal for 2026-12-10: slashes, a DATE or TO_DATE call,
    // Access's #...# form or a quoted timestamp.
    const std::pair<QString, const char*> literals[] = {
        {DbKind::SqlServer, "'2026/12/10'"},
        {DbKind::SybaseSrv, "'2026/12/10'"},
        {DbKind::SybaseAny, "DATE ('2026/12/10')"},
        {DbKind::Oracle, "TO_DATE('10122026','DDMMYYYY')"},
        {DbKind::SqlBase, "12/10/2026"},
        {DbKind::Access, "#12/10/2026#"},
        {DbKind::Sqlite, "'2026-12-10 00:00:00'"},
        {DbKind::Postgresql, "TIMESTAMP '2026-12-10 00:00:00'"},
    };
    // The same four writing statements are built for every product, and only the date literal may
    // differ between them.
    for (const auto& [kind, literal] : literals) {
        const QString today = QString::fromUtf8(literal);
        // The Insert is compared whole, with %1 filled by this product's literal.
        EXPECT_EQ(Insert("C", "T", 5, "o", Today, User, kind).toStdString(),
                  QStringLiteral("INSERT INTO APLTIPOOCOR ( Aplicacao, TipoOcor, HorasResp, Observacao, DataAtual, "
                                 "CODIGOMATRICULA ) VALUES ( 'C              ', 'T         ', 5, "
                                 "'o                             ', %1, 'DEMO           ' )")
                      .arg(today)
                      .toStdString())
            << kind.toStdString();
        // For Update only the "DataAtual = <literal>," fragment is checked, which pins both the
        // literal and its place.
        EXPECT_TRUE(Update("C", "T", 5, "o", Today, User, kind).contains(QStringLiteral("DataAtual = ") + today + ","))
            << kind.toStdString();
        // The copy statements select the literal as a constant column right after OBSERVACAO, so
        // each copied row gets today's date.
        EXPECT_TRUE(CopyAllRows("D", "C", Today, User, kind).contains(QStringLiteral("OBSERVACAO, ") + today + ", "))
            << kind.toStdString();
        EXPECT_TRUE(CopyMissingRows("D", "C", Today, User, kind).contains(QStringLiteral("OBSERVACAO, ") + today + ", "))
            << kind.toStdString();
    }
}

TEST(ApplicationTypeSql, TypedHoursAreReadTheBrazilianWayAndShownGrouped)
{
    // "1.500" reads as 1500 because '.' groups thousands. "1500,9" gives 1500, so the part after
    // ',' is dropped, not rounded. An empty text is 0 and surrounding blanks are ignored. Letters,
    // a lone comma, an exponent and an 18-digit figure all give nullopt.
    const std::pair<const char*, std::optional<qint64>> typed[] = {
        {"1500", 1500}, {"1.500", 1500}, {"1500,9", 1500}, {"100.000", 100000}, {"-1", -1}, {"", 0}, {"  7 ", 7},
        {"abc", std::nullopt}, {"12a", std::nullopt}, {",", std::nullopt}, {"1e3", std::nullopt},
        {"999999999999999999", std::nullopt},
    };
    // The streamed text names the input that failed.
    for (const auto& [text, hours] : typed)
        EXPECT_EQ(TypedHours(QString::fromUtf8(text)), hours) << text;
    // Display uses '.' to group thousands, the same form TypedHours accepts back.
    EXPECT_EQ(ShownHours(1500), QStringLiteral("1.500"));
    EXPECT_EQ(ShownHours(100000), QStringLiteral("100.000"));
    // Zero is shown as "0", not as an empty text.
    EXPECT_EQ(ShownHours(0), QStringLiteral("0"));
}

}  // namespace
