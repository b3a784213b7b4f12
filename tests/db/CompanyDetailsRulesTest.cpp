/*
 * Tests the CompanyDetailsRules readers on a client with its register, holders, representative and
 * credit rows, and on a second client with a register row alone. The register and representative
 * must come back with their codes joined to their descriptions. Holders must show a formatted tax
 * number, and credit must show its situation and a limit range. The advance account must be found
 * only once a default account exists. The fixture sets the session's decimal separator to "." and
 * restores it in TearDown, because amounts depend on it.
 */
#include "core/SessionValues.h"
#include "db/Database.h"
#include "parts/CompanyDetailsRules.h"
#include "support/DatabaseTestBase.h"

#include <gtest/gtest.h>

namespace {

using namespace CompanyDetailsRules;

// A client with its register row, holders, representative and credit; a second client with its
// register row alone.
class CompanyDetailsRulesTest : public DatabaseTestBase {
protected:
    void SetUp() override
    {
        // Amounts are read and written with the session's separator.
        savedSeparator_ = Session().DecimalSeparator;
        // The separator is set before the base setup runs, so it is saved and restored even when
        // the run is skipped.
        Session().DecimalSeparator = QStringLiteral(".");
        DatabaseTestBase::SetUp();
        if (IsSkipped())
            return;
        // Client 00002 carries a status '09' that GRLASTEM lacks, a zeroed date and no
        // representative. Both credit ranges share the reference 100.00 and differ only in
        // QtdReferencias.
        db->write(QStringList{
            QStringLiteral("INSERT INTO GRLASTEM (ASTEM_CODIGO, ASTEM_DESCRICAO) VALUES ('01', 'ATIVO')"),
            QStringLiteral("INSERT INTO GRLAZONA (AZONA_CODIGO, AZONA_DESCRICAO) VALUES ('05', 'Zona Sul')"),
            QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV,"
                           " AEMPR_STATUS, AEMPR_DT_CADASTRO, AEMPR_REPR, AEMPR_NOME_CONT1, AEMPR_FAX_CONT2) VALUES"
                           " ('C', '00001', 'Alfa Comercio Ltda  ', 'ALFA', '01', '20240105', '00007', 'Ana',"
                           " '1130002099'), ('C', '00002', 'Beta', 'BETA', '09', '00000000', '', '', '')"),
            QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL) VALUES ('R', '00007',"
                           " 'Representacoes Sul SA')"),
            QStringLiteral("INSERT INTO SUPADREP (ADREP_TIPO, ADREP_CODIGO, ADREP_ZONA_ATUA, ADREP_TIPO_COMI) VALUES"
                           " ('R', '00007', '05', 'P')"),
            QStringLiteral(
                "INSERT INTO InfoExtCFT (TipoEmpresa, CodigoEmpresa, NomeTitular1, NomeTitular2, NomeTitular3,"
                " CGCTitular1, CGCTitular2, CGCTitular3, CPFTitular1, CPFTitular2, CPFTitular3, Telefone1, Telefone2,"
                " Telefone3, EMail1, EMail2) VALUES ('C', '00001', 'Joao', 'Beta Part', 'Ambos',"
                " '00000000000000', '011222333000181', '011222333000181', '12345678909', '00000000000',"
                " '12345678909', '1133334444', '0000000000 ', '11987654321', 'joao@alfa.com.br', 'beta@alfa.com.br')"),
            QStringLiteral("INSERT INTO InfoCredCFT (TipoEmpresa, CodigoEmpresa, SituacaoCred, LimiteCred, Mercado)"
                           " VALUES ('C', '00001', '07', 0, '001')"),
            QStringLiteral("INSERT INTO TabLimCred (Codigo, Descricao, QtdReferencias, Referencia) VALUES"
                           " ('B2', 'Ate dois mil', 20, 100.00), ('A1', 'Ate mil', 10, 100.00)"),
        });
    }

    void TearDown() override
    {
        // Restores the value saved in SetUp so later tests see the session as it was.
        Session().DecimalSeparator = savedSeparator_;
        DatabaseTestBase::TearDown();
    }

private:
    QString savedSeparator_;
};

TEST_P(CompanyDetailsRulesTest, RegisterAndRepresentativeComeWithTheirCodeDescriptions)
{
    const std::optional<Register> company = ReadRegister(*db, QStringLiteral("C"), QStringLiteral("00001"));
    ASSERT_TRUE(company);
    // The stored name's trailing spaces are trimmed.
    EXPECT_EQ(company->name, QStringLiteral("Alfa Comercio Ltda"));
    // The stored 20240105 comes back as day/month/year.
    EXPECT_EQ(company->registered, QStringLiteral("05/01/2024"));
    EXPECT_EQ(company->status, QStringLiteral("01 - ATIVO"));
    EXPECT_EQ(company->contacts[0].name, QStringLiteral("Ana"));
    // contacts[1] is the second contact, read from the AEMPR_FAX_CONT2 column.
    EXPECT_EQ(company->contacts[1].fax, QStringLiteral("1130002099"));
    // A status the code table lacks keeps a blank description.
    EXPECT_EQ(ReadRegister(*db, QStringLiteral("C"), QStringLiteral("00002"))->status, QStringLiteral("09 -  "));
    // An absent company gives no value.
    EXPECT_FALSE(ReadRegister(*db, QStringLiteral("C"), QStringLiteral("00003")));

    // The representative code, 00007, is taken from the client's own register row.
    const std::optional<Representative> representative = ReadRepresentative(*db, company->representative);
    ASSERT_TRUE(representative);
    EXPECT_EQ(representative->name, QStringLiteral("Representacoes Sul SA"));
    EXPECT_EQ(representative->zone, QStringLiteral("05 - Zona Sul"));
    // Commission type 'P' has no description row, so only the code and the separator show.
    EXPECT_EQ(representative->commission, QStringLiteral("P -  "));
    EXPECT_FALSE(ReadRepresentative(*db, QStringLiteral("00008")));
}

// A holder's tax number is shown only when exactly one of CNPJ and CPF is set; the blank phone stays
// empty and the third holder shares the second e-mail.
TEST_P(CompanyDetailsRulesTest, HoldersShowTheOneTaxNumberTheyHave)
{
    // Holder 1 has an all-zero CNPJ and a CPF, so the CPF shows. Holder 2 has a 15-digit CNPJ and
    // an all-zero CPF, so the CNPJ shows with its leading zero dropped. Holder 3 has both numbers
    // set, so nothing shows.
    const std::array<Holder, 3> holders = ReadHolders(*db, QStringLiteral("C"), QStringLiteral("00001"));
    EXPECT_EQ(holders[0].taxNumber, QStringLiteral("123.456.789-09"));
    EXPECT_EQ(holders[1].taxNumber, QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(holders[2].taxNumber, QString());
    // The stored '0000000000 ' is treated as blank.
    EXPECT_EQ(holders[1].phone, QString());
    EXPECT_FALSE(holders[0].phone.isEmpty());
    EXPECT_EQ(holders[2].email, QStringLiteral("beta@alfa.com.br"));
    // Client 00002 has no InfoExtCFT row, yet three empty holders still come back.
    for (const Holder& holder : ReadHolders(*db, QStringLiteral("C"), QStringLiteral("00002")))
        EXPECT_TRUE(holder.name.isEmpty() && holder.taxNumber.isEmpty() && holder.email.isEmpty());
}

TEST_P(CompanyDetailsRulesTest, CreditFallsBackToTheSituationCodeAndTakesTheSmallestRange)
{
    // The credit row's limit is 0, and the situation '07' is expected back as its code alone.
    const std::optional<Credit> credit = ReadCredit(*db, QStringLiteral("C"), QStringLiteral("00001"));
    ASSERT_TRUE(credit);
    EXPECT_EQ(credit->situation, QStringLiteral("07"));
    EXPECT_EQ(credit->market, QStringLiteral("001 -  "));
    // The expected range is A1, the one with fewer references. It was inserted after B2, so
    // insertion order cannot be what picks it.
    EXPECT_EQ(credit->range, QStringLiteral("A1 - Ate mil"));
    // Without an InfoCredCFT row there is no credit at all.
    EXPECT_FALSE(ReadCredit(*db, QStringLiteral("C"), QStringLiteral("00002")));
}

TEST_P(CompanyDetailsRulesTest, TheAdvanceAccountNeedsTheDefaultOne)
{
    const QString company = QStringLiteral("01");
    // No ContaPadrao row of type AD exists yet, so there is no default.
    EXPECT_FALSE(DefaultAdvanceAccount(*db, company));
    db->write(QStringList{
        QStringLiteral("INSERT INTO ContaPadrao (CodigoEmp, Tipo, CodigoBanco, CodigoAgencia, CodigoConta) VALUES"
                       " ('01', 'AD', '104', '0001000000', '000000000001')"),
        QStringLiteral("INSERT INTO Conta (CodigoEmp, CodigoBanco, CodigoAgencia, Codigo) VALUES ('01', '104',"
                       " '0001000000', 'C00001      ')"),
    });
    const std::optional<QString> defaultAccount = DefaultAdvanceAccount(*db, company);
    ASSERT_TRUE(defaultAccount);
    // The account found for client C 00001 is the one whose code is 'C00001' padded to twelve
    // characters.
    const BankAccount found = AdvanceAccount(*db, company, *defaultAccount, QStringLiteral("C"), QStringLiteral("00001"));
    EXPECT_EQ(found.bank, QStringLiteral("104"));
    EXPECT_EQ(found.agency, QStringLiteral("0001000000"));
    EXPECT_EQ(found.account, QStringLiteral("C00001      "));
    // A client without an account gets a BankAccount with every field empty, not a missing value.
    const BankAccount none = AdvanceAccount(*db, company, *defaultAccount, QStringLiteral("C"), QStringLiteral("00002"));
    EXPECT_TRUE(none.bank.isEmpty() && none.agency.isEmpty() && none.account.isEmpty());
}

// Runs the CompanyDetailsRules tests under each engine the macro instantiates.
INSTANTIATE_ON_BOTH_ENGINES(CompanyDetailsRulesTest);

}  // namespace
