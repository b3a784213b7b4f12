/*
 * Runs every statement CodeTableSql builds for the four code tables through one table of expected
 * texts. Each CodeTableSchema names its table, key and description columns, their widths and the
 * table its usage count reads. Every function takes the schema plus the typed code, so one loop
 * covers them all. A second test pins how the active flag is chosen, how an overlong code is cut
 * and the lookup text each schema keeps.
 */
#include "tables/CodeTableSql.h"

#include <gtest/gtest.h>

namespace {

using namespace CodeTableSql;

// One row per schema: the inputs, then the eight texts the functions must return.
struct Statements {
    const char* table;
    // Held by reference; the schemas are namespace constants of CodeTableSql, so they outlive the
    // array.
    const CodeTableSchema& schema;
    QString code;  // as typed: short, and with an apostrophe where it shows
    // One entry per description column: GRLAACCO takes a description and an abbreviation, the
    // others just one.
    QStringList descriptions;
    // Expected texts, in the order the loop checks them.
    QString find, previous, next, grid, insert, update, usage, remove;
};

// The texts are the same for every database product, so one table serves them all.
TEST(CodeTableSql, StatementsOfEachTableWithValuesPaddedAndApostrophesBlanked)
{
    // "D'Agua" with its apostrophe blanked and padded to the 30-character DESCRICAO column.
    const QString d30 = QStringLiteral("D Agua                        ");
    // Codes are padded to 2 for the status tables and GRLAACCO and to 10 for TIPOOCOR. "'1X" is
    // blanked and then cut to two, giving ' 1'. GRLAACCO pads its description to 80 and its
    // abbreviation to 20. Every apostrophe becomes a blank, so "x' OR '1'='1" is written as the
    // single literal 'x  OR  1 = 1'. Usage counts read CADOCOR, HISTOCOR or VNDAACOM, whichever
    // the schema names.
    const Statements cases[] = {
        {"STATUSOCOR", OccurrenceStatus, QStringLiteral("A"), {QStringLiteral("D'Agua")},
         "SELECT * FROM STATUSOCOR WHERE CODIGO = 'A ' ORDER BY CODIGO",
         "SELECT * FROM STATUSOCOR WHERE CODIGO < 'A ' ORDER BY CODIGO DESC",
         "SELECT * FROM STATUSOCOR WHERE CODIGO > 'A ' ORDER BY CODIGO",
         "SELECT CODIGO, DESCRICAO, ATIVO FROM STATUSOCOR ORDER BY CODIGO ",
         "INSERT INTO STATUSOCOR( CODIGO, DESCRICAO, ATIVO ) VALUES ( 'A ', '" + d30 + "', 'N' )",
         "UPDATE STATUSOCOR SET DESCRICAO = '" + d30 + "', ATIVO = 'N' WHERE CODIGO = 'A '",
         "SELECT count(*) AS TITULOS FROM CADOCOR WHERE STATUS = 'A ' ",
         "DELETE FROM STATUSOCOR WHERE CODIGO = 'A '"},
        {"STATUSHOCOR", FollowUpStatus, QStringLiteral("'1X"), {QStringLiteral("D'Agua")},
         "SELECT * FROM STATUSHOCOR WHERE CODIGO = ' 1' ORDER BY CODIGO",
         "SELECT * FROM STATUSHOCOR WHERE CODIGO < ' 1' ORDER BY CODIGO DESC",
         "SELECT * FROM STATUSHOCOR WHERE CODIGO > ' 1' ORDER BY CODIGO",
         "SELECT CODIGO, DESCRICAO, ATIVO FROM STATUSHOCOR ORDER BY CODIGO ",
         "INSERT INTO STATUSHOCOR( CODIGO, DESCRICAO, ATIVO ) VALUES ( ' 1', '" + d30 + "', 'N' )",
         "UPDATE STATUSHOCOR SET DESCRICAO = '" + d30 + "', ATIVO = 'N' WHERE CODIGO = ' 1'",
         "SELECT count(*) AS TITULOS FROM HISTOCOR WHERE STATUS = ' 1' ",
         "DELETE FROM STATUSHOCOR WHERE CODIGO = ' 1'"},
        {"TIPOOCOR", OccurrenceType, QStringLiteral("REDE"), {QStringLiteral("D'Agua")},
         "SELECT * FROM TIPOOCOR WHERE CODIGO = 'REDE      ' ORDER BY CODIGO",
         "SELECT * FROM TIPOOCOR WHERE CODIGO < 'REDE      ' ORDER BY CODIGO DESC",
         "SELECT * FROM TIPOOCOR WHERE CODIGO > 'REDE      ' ORDER BY CODIGO",
         "SELECT CODIGO, DESCRICAO, ATIVO FROM TIPOOCOR ORDER BY CODIGO ",
         "INSERT INTO TIPOOCOR( CODIGO, DESCRICAO, ATIVO ) VALUES ( 'REDE      ', '" + d30 + "', 'N' )",
         "UPDATE TIPOOCOR SET DESCRICAO = '" + d30 + "', ATIVO = 'N' WHERE CODIGO = 'REDE      '",
         "SELECT count(*) AS TITULOS FROM CADOCOR WHERE TIPOOCOR  = 'REDE      ' ",
         "DELETE FROM TIPOOCOR WHERE CODIGO = 'REDE      '"},
        {"GRLAACCO", CommercialActionType, QStringLiteral("V"), {QStringLiteral("D'Agua"), QStringLiteral("x' OR '1'='1")},
         "SELECT * FROM GRLAACCO WHERE ACAO_COMERCIAL = 'V ' ORDER BY ACAO_COMERCIAL",
         "SELECT * FROM GRLAACCO WHERE ACAO_COMERCIAL < 'V ' ORDER BY ACAO_COMERCIAL DESC",
         "SELECT * FROM GRLAACCO WHERE ACAO_COMERCIAL > 'V ' ORDER BY ACAO_COMERCIAL",
         "SELECT ACAO_COMERCIAL, DESC_ACAO_COMER, ABREV_ACAO_COMER FROM GRLAACCO ORDER BY ACAO_COMERCIAL ",
         "INSERT INTO GRLAACCO( ACAO_COMERCIAL, DESC_ACAO_COMER, ABREV_ACAO_COMER) VALUES ( 'V ', '" +
             QStringLiteral("D Agua").leftJustified(80) + "', 'x  OR  1 = 1        ')",
         "UPDATE GRLAACCO SET DESC_ACAO_COMER = '" + QStringLiteral("D Agua").leftJustified(80) +
             "', ABREV_ACAO_COMER = 'x  OR  1 = 1        ' WHERE ACAO_COMERCIAL = 'V '",
         "SELECT count(*) AS TITULOS FROM VNDAACOM WHERE ACAO_COMERCIAL = 'V ' ",
         "DELETE FROM GRLAACCO WHERE ACAO_COMERCIAL = 'V '"},
    };
    for (const Statements& c : cases) {
        // Tags each failure with the table it came from.
        SCOPED_TRACE(c.table);
        EXPECT_EQ(Find(c.schema, c.code), c.find);
        EXPECT_EQ(Previous(c.schema, c.code), c.previous);
        EXPECT_EQ(Next(c.schema, c.code), c.next);
        EXPECT_EQ(Grid(c.schema), c.grid);
        // Passing true writes ATIVO = 'N'; the second test shows false writing 'S'.
        EXPECT_EQ(Insert(c.schema, c.code, c.descriptions, true), c.insert);
        EXPECT_EQ(Update(c.schema, c.code, c.descriptions, true), c.update);
        EXPECT_EQ(UsageCount(c.schema, c.code), c.usage);
        EXPECT_EQ(Delete(c.schema, c.code), c.remove);
    }
}

TEST(CodeTableSql, ActiveFlagFollowsTheBoxAndTheListsKeepTheirOwnText)
{
    // "01" already fills the 2-character code, so no padding is added.
    EXPECT_EQ(Insert(OccurrenceStatus, QStringLiteral("01"), {QStringLiteral("Aberto")}, false),
              QStringLiteral("INSERT INTO STATUSOCOR( CODIGO, DESCRICAO, ATIVO ) VALUES ( '01', 'Aberto                        ', 'S' )"));
    EXPECT_EQ(Update(OccurrenceType, QStringLiteral("REDE"), {QStringLiteral("Rede")}, false),
              QStringLiteral("UPDATE TIPOOCOR SET DESCRICAO = 'Rede                          ', ATIVO = 'S' WHERE CODIGO = 'REDE      '"));
    // A value longer than its column is cut, never sent whole.
    EXPECT_EQ(Find(OccurrenceStatus, QStringLiteral("ABC")),
              QStringLiteral("SELECT * FROM STATUSOCOR WHERE CODIGO = 'AB' ORDER BY CODIGO"));
    // The lookup texts are kept as they are, including the two blanks after SELECT in the status
    // tables and the ORDER BY 1 of GRLAACCO.
    EXPECT_EQ(OccurrenceStatus.lookup, QStringLiteral("SELECT  Codigo, DESCRICAO as Nome FROM STATUSOCOR ORDER BY CODIGO "));
    EXPECT_EQ(FollowUpStatus.lookup, QStringLiteral("SELECT  Codigo, DESCRICAO as Nome FROM STATUSHOCOR ORDER BY CODIGO "));
    EXPECT_EQ(OccurrenceType.lookup, QStringLiteral("SELECT Codigo, DESCRICAO as Nome FROM TIPOOCOR ORDER BY CODIGO "));
    EXPECT_EQ(CommercialActionType.lookup,
              QStringLiteral("SELECT ACAO_COMERCIAL as Codigo, DESC_ACAO_COMER as Nome FROM GRLAACCO ORDER BY 1 "));
}

}  // namespace
