/*
 * Tests CodeTableRules::Delete on the occurrence status table. The fixture seeds three codes: AB,
 * which a CADOCOR row refers to; FE, which a table created here refers to through a foreign key;
 * and XX, which nothing refers to. The test expects Delete to answer InUse for both referenced
 * codes and leave them stored. While a second connection holds an open update on XX, Delete must
 * throw a DbError with RecordLocked. Once that connection's transaction scope has ended, Delete
 * must remove XX.
 */
#include "db/Database.h"
#include "db/DbError.h"
#include "support/DatabaseTestBase.h"
#include "tables/CodeTableRules.h"

#include <gtest/gtest.h>

namespace {

using CodeTableRules::Removal;

// The occurrence status table with a code in use by an occurrence, one used by another module's table
// (which the database guards) and one used by nothing.
class CodeTableRulesTest : public DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        // Seeding stops here when the base has skipped this run, so nothing is written.
        if (IsSkipped())
            return;
        // The TIPOOCOR code is padded to ten characters to match the padded TipoOcor value of the
        // CADOCOR row. OUTROMOD is created only to give the database a foreign key that refuses
        // deleting FE.
        db->write(QStringList{
            QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('AB', 'Aberta', 'S')"),
            QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('FE', 'Fechada', 'S')"),
            QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('XX', 'Sem uso', 'S')"),
            QStringLiteral("INSERT INTO TIPOOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('SUP       ', 'Suporte', 'S')"),
            QStringLiteral("INSERT INTO CADOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Descricao, RespOcor, TipoOcor, "
                           "Status, Responsavel, Aplicacao, CodigoEmp, Unidade, MatrCad, MatrConc, CodigoMatricula) "
                           "VALUES ('C', '00001', '0000000001', 'Falha', 'x', 'SUP       ', 'AB', 'DEMO', 'CTR1', "
                           "'01', '0001', 'DEMO', ' ', 'DEMO')"),
            QStringLiteral("CREATE TABLE OUTROMOD (S VARCHAR(2), FOREIGN KEY (S) REFERENCES STATUSOCOR (CODIGO))"),
            QStringLiteral("INSERT INTO OUTROMOD (S) VALUES ('FE')")});
    }

    bool exists(const QString& code)
    {
        // Compares the code exactly, so this is true only when one row with that code is left.
        return count(QStringLiteral("SELECT COUNT(*) FROM STATUSOCOR WHERE CODIGO = '%1'").arg(code)) == 1;
    }
};

TEST_P(CodeTableRulesTest, ACodeInUseStaysAndAnUnusedOneGoes)
{
    const CodeTableSchema& status = CodeTableSql::OccurrenceStatus;
    EXPECT_EQ(CodeTableRules::Delete(*db, status, QStringLiteral("AB")), Removal::InUse);  // counted
    EXPECT_EQ(CodeTableRules::Delete(*db, status, QStringLiteral("FE")), Removal::InUse);  // refused by the database
    EXPECT_TRUE(exists(QStringLiteral("AB")));
    EXPECT_TRUE(exists(QStringLiteral("FE")));

    {
        // Another workstation's lock is no answer of the rule: the screen's error policy warns of it.
        auto other = target->connect();
        // The other connection's update on XX stays open until holding goes out of scope at the
        // closing brace, which keeps the row locked for the Delete below.
        Transaction holding(*other);
        other->execute(QStringLiteral("UPDATE STATUSOCOR SET DESCRICAO = 'Outra' WHERE CODIGO = 'XX'"));
        try {
            // The result is ignored: reaching the next line means no exception came, which is
            // itself the failure.
            CodeTableRules::Delete(*db, status, QStringLiteral("XX"));
            ADD_FAILURE() << "the lock was not reported";
        } catch (const DbError& e) {
            EXPECT_EQ(e.number(), DbErrorNumber::RecordLocked);
        }
    }
    // The other connection's transaction has ended here, so the same call that threw now removes
    // the unused code.
    EXPECT_EQ(CodeTableRules::Delete(*db, status, QStringLiteral("XX")), Removal::Deleted);
    EXPECT_FALSE(exists(QStringLiteral("XX")));
}

INSTANTIATE_ON_BOTH_ENGINES(CodeTableRulesTest);

}  // namespace
