/*
 * Tests CodeLookups, which turns codes into padded descriptions and answers contract checks by
 * reading the session database. The fixture seeds units, occurrence types, statuses, contracts and
 * their detail rows, then opens the session database. CodeLookups is built with a callback that
 * only counts how often the program would end. The tests cover the exact blank answers for codes
 * that are missing or blank, and how read errors are reported. They also cover the MemoScope cache
 * and PreloadListNames, which must return the same answers the individual reads would give.
 */
#include "ScreenTestBase.h"
#include "parts/CodeLookups.h"

namespace {

// The descriptions and contract checks against a small register: contract CTR1 of client C 00001,
// open, with detail rows of company 01 (unit 0001 allows receivables) and 02; CTR2 closed on
// 15/01/2023; CTR3 closed without a date.
class CodeLookupsTest : public ScreenTestBase {
protected:
    // Rows are written through a separate connection before openSessionDatabase, so the session
    // sees them from its first read.
    void SetUp() override
    {
        ScreenTestBase::SetUp();
        // A skipped engine has no target, so seeding must stop here.
        if (IsSkipped())
            return;
        auto db = target->connect();
        db->write(QStringList{
            QStringLiteral("INSERT INTO Unidade (CodigoEmp, Codigo, Nome, NomeAbrev) VALUES "
                           "('01', '0001    ', 'Unidade Central de Campinas', 'CENTRAL')"),
            QStringLiteral("INSERT INTO Unidade (CodigoEmp, Codigo, Nome, NomeAbrev) VALUES "
                           "('01', '0002    ', '                    ', '    ')"),
            QStringLiteral("INSERT INTO TIPOOCOR (CODIGO, DESCRICAO, ATIVO) VALUES "
                           "('SUP       ', 'Suporte tecnico a distancia 30', 'S')"),
            QStringLiteral("INSERT INTO TIPOOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('BLANK     ', '   ', 'S')"),
            QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('AB', 'Aberta', 'S')"),
            QStringLiteral("INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_DESCRICAO, AAPLC_ABREVIADA, AAPLC_ENCERRADA, "
                           "AAPLC_DATA_ENC, AAPLC_TIPO_EMPR, AAPLC_COD_EMPR) VALUES "
                           "('CTR1           ', 'Contrato de suporte', 'SUPORTE', 'N', '00000000', 'C', '00001')"),
            QStringLiteral("INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_DESCRICAO, AAPLC_ABREVIADA, AAPLC_ENCERRADA, "
                           "AAPLC_DATA_ENC, AAPLC_TIPO_EMPR, AAPLC_COD_EMPR) VALUES "
                           "('CTR2           ', 'Contrato antigo', 'ANTIGO', 'S', '20230115', 'C', '00002')"),
            QStringLiteral("INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_DESCRICAO, AAPLC_ABREVIADA, AAPLC_ENCERRADA, "
                           "AAPLC_DATA_ENC, AAPLC_TIPO_EMPR, AAPLC_COD_EMPR) VALUES "
                           "('CTR3           ', 'Sem data', 'SEMDATA', 'S', '00000000', 'C', '00001')"),
            QStringLiteral("INSERT INTO GRLAAPDT (AAPDT_APLICACAO, AAPDT_EMPRESA, AAPDT_UNIDADE, AAPDT_PERMITE_CRB) "
                           "VALUES ('CTR1           ', '01', '0001    ', 'S')"),
            QStringLiteral("INSERT INTO GRLAAPDT (AAPDT_APLICACAO, AAPDT_EMPRESA, AAPDT_UNIDADE, AAPDT_PERMITE_CRB) "
                           "VALUES ('CTR2           ', '02', '0001    ', 'N')"),
            QStringLiteral("INSERT INTO INFOCONTR (Aplicacao, CodigoEmp) VALUES ('CTR1           ', '01')")});
        openSessionDatabase();
    }

    // The end-of-program callback only counts calls, so a test can check that a failure would have
    // ended the program without the test process exiting.
    CodeLookups lookups{services, [this] { ++programEnds; }};
    int programEnds = 0;
};

TEST_P(CodeLookupsTest, DescriptionsAndTheirBlankAnswers)
{
    EXPECT_EQ(lookups.SuiteCompanyName(QStringLiteral("01"), QStringLiteral("N")), QStringLiteral("Matriz Ltda"));
    EXPECT_EQ(lookups.SuiteCompanyName(QStringLiteral("01"), QStringLiteral("A")), QStringLiteral("MATRIZ"));
    // The company rows come from the base fixture. An unknown company answers a single blank, not
    // a field-width run of blanks.
    EXPECT_EQ(lookups.SuiteCompanyName(QStringLiteral("99"), QStringLiteral("N")), QStringLiteral(" "));

    EXPECT_EQ(lookups.UnitName(QStringLiteral("01"), QStringLiteral("0001    "), QStringLiteral("A")), QStringLiteral("CENTRAL"));
    EXPECT_EQ(lookups.UnitName(QStringLiteral("01"), QStringLiteral("0001    "), QStringLiteral("N")),
              QStringLiteral("Unidade Central de Campinas"));
    // Missing units answer blanks of their field width: 20 for the short name ("A") and 50 for the
    // full name ("N"). A unit whose short name is all blanks answers the same 20 blanks.
    EXPECT_EQ(lookups.UnitName(QStringLiteral("01"), QStringLiteral("9999    "), QStringLiteral("A")), QString(20, u' '));
    EXPECT_EQ(lookups.UnitName(QStringLiteral("01"), QStringLiteral("9999    "), QStringLiteral("N")), QString(50, u' '));
    EXPECT_EQ(lookups.UnitName(QStringLiteral("01"), QStringLiteral("0002    "), QStringLiteral("A")), QString(20, u' '));

    EXPECT_EQ(lookups.ApplicationName(QStringLiteral("CTR1           "), QStringLiteral("N")), QStringLiteral("Contrato de suporte"));
    EXPECT_EQ(lookups.ApplicationName(QStringLiteral("CTR1           "), QStringLiteral("A")), QStringLiteral("SUPORTE"));
    // Missing applications follow the same rule, with 80 blanks for the full description and 20
    // for the abbreviation.
    EXPECT_EQ(lookups.ApplicationName(QStringLiteral("NONE           "), QStringLiteral("N")), QString(80, u' '));
    EXPECT_EQ(lookups.ApplicationName(QStringLiteral("NONE           "), QStringLiteral("A")), QString(20, u' '));

    // Type names are cut or padded to 20 characters. "Suporte tecnico a distancia 30" becomes
    // "Suporte tecnico a di", and a blank description becomes 20 blanks.
    EXPECT_EQ(lookups.OccurrenceTypeName(QStringLiteral("SUP       ")), QStringLiteral("Suporte tecnico a di"));
    EXPECT_EQ(lookups.OccurrenceTypeName(QStringLiteral("NONE      ")), QString(20, u' '));
    EXPECT_EQ(lookups.OccurrenceTypeName(QStringLiteral("BLANK     ")), QString(20, u' '));
    // Status names are padded on the right to 20 characters: "Aberta" plus 14 blanks.
    EXPECT_EQ(lookups.OccurrenceStatusName(QStringLiteral("AB")), QStringLiteral("Aberta              "));
    EXPECT_EQ(lookups.OccurrenceStatusName(QStringLiteral("XX")), QString(20, u' '));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(CodeLookupsTest, ContractChecks)
{
    // Codes are padded here: callers may pass them as typed.
    EXPECT_TRUE(lookups.UnitExists(QStringLiteral("01"), QStringLiteral("0001")));
    // The unit exists only under company 01, so company 02 with the same code is refused.
    EXPECT_FALSE(lookups.UnitExists(QStringLiteral("02"), QStringLiteral("0001")));

    // CTR1's only detail row belongs to company 01, so the check passes for 01 and fails for 02.
    EXPECT_TRUE(lookups.ApplicationAllowed(QStringLiteral("CTR1"), {}, QStringLiteral("01"), {}));
    EXPECT_FALSE(lookups.ApplicationAllowed(QStringLiteral("CTR1"), {}, QStringLiteral("02"), {}));
    EXPECT_TRUE(lookups.ApplicationAllowed(QStringLiteral("CTR2"), {}, QStringLiteral("  "), {}))
        << "a blank company accepts any company's detail row";
    // An unknown contract is refused even with a blank company.
    EXPECT_FALSE(lookups.ApplicationAllowed(QStringLiteral("NONE"), {}, QStringLiteral("  "), {}));
    // The second argument is added to the contract query as SQL. With this condition CTR1 passes
    // through its INFOCONTR row, and CTR2, which has no such row, fails.
    const QString withInfo = QStringLiteral(
        " AND EXISTS (SELECT * FROM INFOCONTR WHERE INFOCONTR.CODIGOEMP = '01' AND INFOCONTR.APLICACAO = AAPLC_CODIGO) ");
    EXPECT_TRUE(lookups.ApplicationAllowed(QStringLiteral("CTR1"), withInfo, QStringLiteral("01"), {}));
    EXPECT_FALSE(lookups.ApplicationAllowed(QStringLiteral("CTR2"), withInfo, QStringLiteral("  "), {}));
    // The fourth argument restricts the detail rows. CTR1's row for unit 0001 allows receivables,
    // while CTR2's row under company 02 has 'N', so only CTR1 passes.
    EXPECT_TRUE(lookups.ApplicationAllowed(QStringLiteral("CTR1"), {}, QStringLiteral("01"),
                                           QStringLiteral(" AND AAPDT_UNIDADE = '0001    ' AND AAPDT_PERMITE_CRB = 'S' ")));
    EXPECT_FALSE(lookups.ApplicationAllowed(QStringLiteral("CTR2"), {}, QStringLiteral("02"),
                                            QStringLiteral(" AND AAPDT_UNIDADE = '0001    ' AND AAPDT_PERMITE_CRB = 'S' ")));

    // An open contract and an unknown one both answer "FALSE". A closed contract answers its
    // stored date even when that date is all zeros, as CTR3 shows.
    EXPECT_EQ(lookups.ApplicationClosingDate(QStringLiteral("CTR1")), QStringLiteral("FALSE"));
    EXPECT_EQ(lookups.ApplicationClosingDate(QStringLiteral("NONE")), QStringLiteral("FALSE"));
    EXPECT_EQ(lookups.ApplicationClosingDate(QStringLiteral("CTR2")), QStringLiteral("20230115"));
    EXPECT_EQ(lookups.ApplicationClosingDate(QStringLiteral("CTR3")), QStringLiteral("00000000"));

    // The contract must match both the company type and the company code. CTR1 belongs to C 00001,
    // so 00002 is refused.
    EXPECT_TRUE(lookups.ApplicationOfCompany(QStringLiteral("CTR1"), QStringLiteral("C"), QStringLiteral("00001")));
    EXPECT_FALSE(lookups.ApplicationOfCompany(QStringLiteral("CTR1"), QStringLiteral("C"), QStringLiteral("00002")));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(CodeLookupsTest, ApostrophesInCodesCannotChangeTheStatement)
{
    // Codes containing apostrophes are treated as plain values. They match nothing and raise no
    // error message.
    EXPECT_EQ(lookups.SuiteCompanyName(QStringLiteral("' OR '1'='1"), QStringLiteral("N")), QStringLiteral(" "));
    EXPECT_FALSE(lookups.ApplicationAllowed(QStringLiteral("X' OR 'a'='a"), {}, QStringLiteral("  "), {}));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(CodeLookupsTest, ErrorsAreReportedWithTheRoutineSourceAndAnsweredAsMissing)
{
    {
        auto db = target->connect();
        // The unit table is dropped and the status table renamed through another connection, so
        // both kinds of read fail from now on.
        db->write(QStringList{QStringLiteral("DROP TABLE Unidade"),
                              QStringLiteral("ALTER TABLE STATUSOCOR RENAME TO STATUSOCOR_GONE")});
    }
    // A failed unit read answers the same 20 blanks as a missing unit, shows one message naming
    // the company and unit, and does not end the program.
    EXPECT_EQ(lookups.UnitName(QStringLiteral("01"), QStringLiteral("0001    "), QStringLiteral("A")), QString(20, u' '));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("Erro na obtenção da Empresa/Unidade: 01/0001    ")))
        << messages.shown[0].text.toStdString();
    // The failed existence check answers false and, like the unit read, leaves the program
    // running.
    EXPECT_FALSE(lookups.UnitExists(QStringLiteral("01"), QStringLiteral("0001")));
    EXPECT_EQ(programEnds, 0);

    // A status name that cannot be read ends the program; later reads are not even tried.
    EXPECT_EQ(lookups.OccurrenceStatusName(QStringLiteral("AB")), QString(20, u' '));
    // Unlike the unit reads, a failed status read asks for the program to end. Three messages have
    // been shown by now, with the status error last.
    EXPECT_EQ(programEnds, 1);
    ASSERT_EQ(messages.shown.size(), 3);
    EXPECT_TRUE(messages.shown[2].text.contains(QStringLiteral("Erro obtendo status da ocorrência: AB")));
    // Once the program's end has been asked for, another status read answers blanks without
    // reading or showing anything further.
    EXPECT_EQ(lookups.OccurrenceStatusName(QStringLiteral("FE")), QString(20, u' '));
    EXPECT_EQ(messages.shown.size(), 3);
}

TEST_P(CodeLookupsTest, AMemoScopeAsksOncePerCode)
{
    {
        // While the MemoScope lives, each code is read from the database only once. The second
        // read of AB keeps the old text even though the row has changed in between.
        CodeLookups::MemoScope memo(lookups);
        EXPECT_EQ(lookups.OccurrenceStatusName(QStringLiteral("AB")), QStringLiteral("Aberta              "));
        auto db = target->connect();
        db->write(QStringLiteral("UPDATE STATUSOCOR SET DESCRICAO = 'Mudou' WHERE CODIGO = 'AB'"));
        EXPECT_EQ(lookups.OccurrenceStatusName(QStringLiteral("AB")), QStringLiteral("Aberta              "));
    }
    // After the scope ends, the next read goes back to the database and sees the new description,
    // padded to 20.
    EXPECT_EQ(lookups.OccurrenceStatusName(QStringLiteral("AB")), QStringLiteral("Mudou               "));
}

TEST_P(CodeLookupsTest, PreloadedNamesAnswerAsTheirOwnReads)
{
    // Found, blank, missing and unpadded codes of each table a list shows; unit 0003 has no short name.
    target->connect()->write(QStringLiteral("INSERT INTO Unidade (CodigoEmp, Codigo, Nome, NomeAbrev) VALUES "
                                            "('01', '0003    ', 'Sem abreviatura', NULL)"));
    // The lists mix found, blank, missing and unpadded codes, so the preloaded answers must
    // reproduce every kind of blank answer, not only the found names.
    const QStringList types = {QStringLiteral("SUP       "), QStringLiteral("BLANK     "), QStringLiteral("NONE      "),
                               QStringLiteral("SUP")};
    const QStringList statuses = {QStringLiteral("AB"), QStringLiteral("XX")};
    const QStringList companies = {QStringLiteral("01"), QStringLiteral("99"), QStringLiteral("1")};
    const QStringList units = {QStringLiteral("0001    "), QStringLiteral("0002    "), QStringLiteral("0003    "),
                               QStringLiteral("9999    "), QStringLiteral("0001")};
    const auto answers = [&] {
        QStringList all;
        for (const QString& code : types)
            all << lookups.OccurrenceTypeName(code);
        for (const QString& code : statuses)
            all << lookups.OccurrenceStatusName(code);
        for (const QString& code : companies)
            all << lookups.SuiteCompanyName(code, QStringLiteral("A"));
        for (const QString& unit : units)
            all << lookups.UnitName(QStringLiteral("01"), unit, QStringLiteral("A"));
        return all;
    };
    // These reference answers are taken outside any scope, so each one comes from its own read.
    const QStringList alone = answers();

    CodeLookups::MemoScope memo(lookups);
    // The preload runs inside the memo scope. The rows changed right after it must not show up,
    // which proves the later answers come from the preload.
    lookups.PreloadListNames(Session().DbKind);
    // Read at the preload: a later change is not asked for within the scope.
    target->connect()->write(QStringList{
        QStringLiteral("UPDATE TIPOOCOR SET DESCRICAO = 'Mudou' WHERE CODIGO = 'SUP       '"),
        QStringLiteral("UPDATE Empresa SET NomeAbrev = 'Mudou' WHERE Codigo = '01'"),
        QStringLiteral("UPDATE Unidade SET NomeAbrev = 'Mudou' WHERE CodigoEmp = '01' AND Codigo = '0001    '")});
    // The answers in the scope equal the ones read alone, including unit 0003 with a NULL short
    // name and the unpadded "SUP", "1" and "0001".
    EXPECT_EQ(answers(), alone);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(CodeLookupsTest, AFailedPreloadLeavesEachCodeToItsOwnRead)
{
    // With the status table gone, part of the preload cannot be read.
    target->connect()->write(QStringLiteral("ALTER TABLE STATUSOCOR RENAME TO STATUSOCOR_GONE"));
    CodeLookups::MemoScope memo(lookups);
    // A failed preload shows no message and does not end the program. It leaves the failing names
    // to their own reads.
    lookups.PreloadListNames(Session().DbKind);
    EXPECT_TRUE(messages.shown.isEmpty());
    // The type names are still answered correctly inside the scope.
    EXPECT_EQ(lookups.OccurrenceTypeName(QStringLiteral("SUP       ")), QStringLiteral("Suporte tecnico a di"));
    EXPECT_EQ(programEnds, 0);
    // The status's own read fails and reports as it always has.
    EXPECT_EQ(lookups.OccurrenceStatusName(QStringLiteral("AB")), QString(20, u' '));
    EXPECT_EQ(programEnds, 1);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("Erro obtendo status da ocorrência: AB")));
}

// Every CodeLookupsTest case runs once on each database engine.
INSTANTIATE_ON_BOTH_ENGINES(CodeLookupsTest);

}  // namespace
