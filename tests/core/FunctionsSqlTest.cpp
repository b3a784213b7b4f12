/*
 * Checks the SQL for the function register table MIRTMENUSEL and the rules that show its rows and
 * tie them to the running module's menu controls. The description filter is the building block
 * that Existence and List share. List can add a union that also keeps rows marked with "&" when
 * they or a child match. Parent detection is written per dialect. Find, Update and Insert pad the
 * code to 8 characters and the texts to 80.
 */
#include "core/DbKind.h"
#include "mainwindow/FunctionsRules.h"
#include "mainwindow/FunctionsSql.h"

#include <gtest/gtest.h>

namespace {

// S is the select prefix that List repeats in front of each of its blocks.
const QString S = QStringLiteral(
    "SELECT  MIRTMENUSEL.FUNCAO AS FUNCAO, MIRTMENUSEL.DESCRICAO AS DESCRICAOF, MIRTMENUSEL.MODULO AS MODULO,  "
    "MIRTMENUSEL.NOME   AS NOME  FROM MIRTMENUSEL ");
// Oracle's parent test treats a row as the parent of MIRTMENUSEL1 when its trimmed code equals the
// other code with its last one or two characters removed.
const QString OtherParent = QStringLiteral(
    " WHERE((RTRIM(MIRTMENUSEL.FUNCAO) = SUBSTR(MIRTMENUSEL1.FUNCAO, 1, LENGTH(TRIM(MIRTMENUSEL1.FUNCAO)) - 1))   OR   "
    "(RTRIM(MIRTMENUSEL.FUNCAO) = SUBSTR(MIRTMENUSEL1.FUNCAO, 1, LENGTH(TRIM(MIRTMENUSEL1.FUNCAO)) - 2))) ");

TEST(FunctionsSql, TheFilterTrimsPlainTextAndKeepsWildcardsAsTyped)
{
    const QString d = QStringLiteral("MIRTMENUSEL.DESCRICAO");
    // Plain text is trimmed and wrapped in %, and empty text gives '%%', which matches everything.
    // Text that already holds % or _ is kept exactly as typed, trailing blank included. An
    // apostrophe becomes a blank.
    EXPECT_EQ(FunctionsSql::DescriptionFilter(d, QStringLiteral("  Status  "), DbKind::Oracle),
              QStringLiteral("MIRTMENUSEL.DESCRICAO LIKE '%Status%' "));
    EXPECT_EQ(FunctionsSql::DescriptionFilter(d, QString(), DbKind::Oracle), QStringLiteral("MIRTMENUSEL.DESCRICAO LIKE '%%' "));
    EXPECT_EQ(FunctionsSql::DescriptionFilter(d, QStringLiteral("Status% "), DbKind::Oracle),
              QStringLiteral("MIRTMENUSEL.DESCRICAO LIKE 'Status% ' "));
    EXPECT_EQ(FunctionsSql::DescriptionFilter(d, QStringLiteral("10_1"), DbKind::Oracle),
              QStringLiteral("MIRTMENUSEL.DESCRICAO LIKE '10_1' "));
    EXPECT_EQ(FunctionsSql::DescriptionFilter(d, QStringLiteral("d'agua"), DbKind::Oracle),
              QStringLiteral("MIRTMENUSEL.DESCRICAO LIKE '%d agua%' "));
    // The engines of this project compare the column without its padding, a backslash as a character.
    EXPECT_EQ(FunctionsSql::DescriptionFilter(d, QStringLiteral("a\\b"), DbKind::Sqlite),
              QStringLiteral("RTRIM(MIRTMENUSEL.DESCRICAO) LIKE '%a\\b%' "));
    EXPECT_EQ(FunctionsSql::DescriptionFilter(d, QStringLiteral("a\\b"), DbKind::Postgresql),
              QStringLiteral("RTRIM(MIRTMENUSEL.DESCRICAO) LIKE '%a\\b%' ESCAPE '' "));
}

TEST(FunctionsSql, StatementsAreThoseOfTheRegister)
{
    EXPECT_EQ(FunctionsSql::Existence(QStringLiteral("Status"), DbKind::Oracle),
              QStringLiteral("SELECT DISTINCT FUNCAO AS EMPRESA FROM MIRTMENUSEL  WHERE MIRTMENUSEL.DESCRICAO LIKE "
                             "'%Status%'  ORDER BY 1 "));
    EXPECT_EQ(FunctionsSql::List(QStringLiteral("Status"), false, DbKind::Oracle),
              S + QStringLiteral(" WHERE MIRTMENUSEL.DESCRICAO LIKE '%Status%'  ORDER BY 1,3"));
    // With the check on, the first block keeps rows containing "&" that match or that have a child
    // matching without "&". The second block keeps matching rows without "&".
    const QString checked =
        S + QStringLiteral(" WHERE ((MIRTMENUSEL.DESCRICAO LIKE '%Status%')  OR (EXISTS (SELECT '1' FROM MIRTMENUSEL "
                           "MIRTMENUSEL1 ") +
        OtherParent +
        QStringLiteral("  AND  MIRTMENUSEL1.DESCRICAO LIKE '%Status%'   AND  MIRTMENUSEL1.DESCRICAO NOT LIKE '%&%')))   "
                       "AND  MIRTMENUSEL.DESCRICAO LIKE '%&%'  UNION ALL ") +
        S + QStringLiteral(" WHERE MIRTMENUSEL.DESCRICAO LIKE '%Status%'   AND  MIRTMENUSEL.DESCRICAO NOT LIKE '%&%'  ORDER BY 1,3");
    EXPECT_EQ(FunctionsSql::List(QStringLiteral("Status"), true, DbKind::Oracle), checked);
    EXPECT_EQ(FunctionsSql::ParentTest(DbKind::Oracle), OtherParent);
    EXPECT_EQ(FunctionsSql::ParentTest(DbKind::SqlServer),
              QStringLiteral(" WHERE ((RTRIM(MIRTMENUSEL.FUNCAO) = SUBSTRING(MIRTMENUSEL1.FUNCAO, 1, "
                             "LEN(RTRIM(MIRTMENUSEL1.FUNCAO)) - 1))   OR   (RTRIM(MIRTMENUSEL.FUNCAO) = "
                             "SUBSTRING(MIRTMENUSEL1.FUNCAO, 1, LEN(RTRIM(MIRTMENUSEL1.FUNCAO)) - 2))) "));
    EXPECT_TRUE(FunctionsSql::ParentTest(DbKind::Postgresql).contains(QStringLiteral("GREATEST(")));

    // The code is padded to 8 characters: "D12" gains five blanks.
    EXPECT_EQ(FunctionsSql::Find(QStringLiteral("D12")), QStringLiteral(" SELECT * FROM MirtMenuSel WHERE Funcao = 'D12     ' "));
    const QString name = QStringLiteral("mnuTabXaSta").leftJustified(80);
    const QString caption = QStringLiteral("10.1.2- Status da Ocorrência").leftJustified(80);
    const QString title = QStringLiteral("MirtXat").leftJustified(80);
    EXPECT_EQ(FunctionsSql::Update(QStringLiteral("D12"), QStringLiteral("10.1.2- Status da Ocorrência"),
                                   QStringLiteral("mnuTabXaSta"), QStringLiteral("MirtXat")),
              QStringLiteral(" UPDATE MirtMenuSel SET Nome      = '") + name +
                  QStringLiteral("',                         Descricao = '") + caption +
                  QStringLiteral("',                         Modulo    = '") + title +
                  QStringLiteral("'  WHERE Funcao = 'D12     ' "));
    EXPECT_EQ(FunctionsSql::Insert(QStringLiteral("D12"), QStringLiteral("10.1.2- Status da Ocorrência"),
                                   QStringLiteral("mnuTabXaSta"), QStringLiteral("MirtXat")),
              QStringLiteral(" INSERT INTO MirtMenuSel (Funcao,Descricao,Nome,Modulo ) VALUES (  'D12     ',  '") + caption +
                  QStringLiteral("',  '") + name + QStringLiteral("',  '") + title + QStringLiteral("') "));
}

TEST(FunctionsRules, RowsAreShownIndentedAndTheModulesOwnAreRecognised)
{
    // One dash is added per character of the code, then the "&" is removed and trailing blanks are
    // trimmed.
    EXPECT_EQ(FunctionsRules::ShownDescription(u"D1", u"10.1- &Tabelas     "), QStringLiteral("--10.1- Tabelas"));
    EXPECT_EQ(FunctionsRules::ShownDescription(u"D12", u"10.1.2- Status da Ocorrência  "),
              QStringLiteral("---10.1.2- Status da Ocorrência"));
    // The expected codes show the first two digits dropped and at most the next six kept: 1035
    // gives "D35", and 123456789 gives "D345678".
    EXPECT_EQ(FunctionsRules::FunctionCode(101), QStringLiteral("D1"));
    EXPECT_EQ(FunctionsRules::FunctionCode(1035), QStringLiteral("D35"));
    EXPECT_EQ(FunctionsRules::FunctionCode(123456789), QStringLiteral("D345678"));

    // Judging by the case comments, a control numbered 0 takes the number of the control before
    // it. Only names starting with "mnu", in any case, count as menu controls.
    const QList<FunctionsRules::MenuControl> controls{
        {QStringLiteral("mnuTabXa"), QStringLiteral("10.1- &Tabelas"), 101},
        {QStringLiteral("mnuTabXaSta"), QStringLiteral("10.1.2- Status da Ocorrência"), 1012},
        {QStringLiteral("MNUCalc"), QStringLiteral("C&alculadora"), 0},  // counts as 1012, caption no "10."
        {QStringLiteral("cmdOutro"), QStringLiteral("10.9- Outro"), 109},  // not a menu control
        {QStringLiteral("mnuVelha"), QStringLiteral("Antiga"), 2015},
        {QStringLiteral("mnuSemNumero"), QStringLiteral("Nova"), 0},  // counts as 2015
    };
    struct Case {
        const char* code;
        const char* shown;
        bool marked;
    } cases[] = {
        {"D1", "--10.1- Tabelas", true},
        {"D12", "---10.1.2- Status da Ocorrência", true},
        {"D12", "---qualquer texto", true},  // the module's codes are recognised by number and caption form
        {"D13", "---10.1.3- Status do Histórico", false},  // no such control
        {"D9", "--10.9- Outro", false},
        {"E1", "--1- Cadastros", false},
        {"2015", "----Antiga", true},  // an old-style code: the caption must read as the row
        {"2015", "----Nova", true},
        {"2015", "----Outra", false},
        {"0", "-x", false},
        {"", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FunctionsRules::IsRunningModuleEntry(QString::fromUtf8(c.code), QString::fromUtf8(c.shown), controls),
                  c.marked)
            << c.code << " " << c.shown;

    // Only the two menu controls with a "10." caption and their own number give module functions,
    // in the order of the controls.
    const QList<FunctionsRules::ModuleFunction> functions = FunctionsRules::ModuleFunctions(controls);
    ASSERT_EQ(functions.size(), 2);
    EXPECT_EQ(functions[0].code, QStringLiteral("D1"));
    EXPECT_EQ(functions[0].caption, QStringLiteral("10.1- &Tabelas"));
    EXPECT_EQ(functions[1].name, QStringLiteral("mnuTabXaSta"));
}

}  // namespace
