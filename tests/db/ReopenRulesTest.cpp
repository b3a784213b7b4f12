/*
 * Checks on each engine that reopening a concluded occurrence clears its conclusion moment, blanks
 * the concluder, records who reopened it and when, and leaves its follow-up and response rows
 * untouched. SetUp writes one concluded occurrence with one HISTOCOR and one RESPOCOR row, all
 * three on the same day. children() snapshots both child rows before and after
 * ReopenRules::Reopen, so the test can compare them value by value.
 */
#include "core/SqlDialect.h"
#include "db/Database.h"
#include "occurrences/ReopenRules.h"
#include "support/DatabaseTestBase.h"

#include <gtest/gtest.h>

namespace {

// A concluded occurrence with a follow-up entry and a response, stored as the register leaves them.
class ReopenRulesTest : public DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        if (IsSkipped())
            return;
        // One day string serves as the conclusion moment and as the registration of both child
        // rows.
        const QString day = SqlDate(QStringLiteral("05122026"), kind());
        db->write(QStringList{
            QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('AB', 'Aberta', 'S')"),
            QStringLiteral("INSERT INTO STATUSHOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('CO', 'Contato', 'S')"),
            QStringLiteral("INSERT INTO TIPOOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('SUP       ', 'Suporte', 'S')"),
            QStringLiteral("INSERT INTO CADOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Descricao, RespOcor, TipoOcor, "
                           "Status, Conclusao, Responsavel, Aplicacao, CodigoEmp, Unidade, MatrCad, MatrConc, "
                           "CodigoMatricula) VALUES ('C', '00001', '0000000001', 'Concluida', 'x', 'SUP       ', 'AB', "
                           "%1, 'DEMO', 'CTR1', '01', '0001', 'DEMO', 'ANA            ', 'ANA            ')")
                .arg(day),
            QStringLiteral("INSERT INTO HISTOCOR (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, REGISTRO, HORA, STATUS, "
                           "MATRICULA, CONTATO, ASSUNTO, VALOR, HISTORICO, DOCUMENTO, CONCLUIDO) VALUES ('C', '00001', "
                           "'0000000001', %1, '0900', 'CO', 'ANA', 'Joao', 'Visita', 0, 'Resolvido', ' ', 'S')")
                .arg(day),
            QStringLiteral("INSERT INTO RESPOCOR (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, REGISTRO, HORA, MATRICULA, "
                           "RESPOSTA, DOCUMENTO, CONCLUIDO, CODIGOMATRICULA) VALUES ('C', '00001', '0000000001', %1, "
                           "'1000', 'ANA', 'Feito', ' ', 'S', 'ANA')")
                .arg(day)});
    }

    QStringList children()
    {
        QStringList out;
        // Reads every column of both child tables, seven from HISTOCOR and six from RESPOCOR, and
        // flattens them row by row into one list; with one row in each table that makes 13 values.
        for (const char* sql : {"SELECT REGISTRO, HORA, STATUS, MATRICULA, HISTORICO, CONCLUIDO, DATAATUAL FROM HISTOCOR",
                                "SELECT REGISTRO, HORA, MATRICULA, RESPOSTA, CONCLUIDO, CODIGOMATRICULA FROM RESPOCOR"}) {
            const ResultSet rows = db->read(QString::fromLatin1(sql));
            for (qsizetype r = 0; r < rows.rowCount(); ++r)
                for (int c = 0; c < rows.columnCount(); ++c)
                    out << rows.value(r, c);
        }
        return out;
    }
};

TEST_P(ReopenRulesTest, ClearsTheConclusionWithBlankConcluderAndLeavesTheChildrenAlone)
{
    const QStringList before = children();
    // Confirms that both child rows exist before reopening, so the final comparison covers real
    // data rather than two empty lists.
    ASSERT_EQ(before.size(), 13);
    EXPECT_EQ(ReopenRules::Reopen(*db, QStringLiteral("C"), QStringLiteral("00001"), QStringLiteral("0000000001"),
                                  QStringLiteral("10122026"), QStringLiteral("DEMO"), kind()),
              ReopenRules::Reopened::Done);
    const ResultSet row = db->read(QStringLiteral("SELECT Conclusao, MatrConc, CodigoMatricula, DataAtual FROM CADOCOR"));
    EXPECT_TRUE(row.isNull(0, 0));
    // The concluder must become 15 blanks, not NULL, so a non-null check comes before the value
    // check.
    EXPECT_FALSE(row.isNull(0, 1));
    EXPECT_EQ(row.value(0, 1), QString(15, QLatin1Char(' ')));
    // CodigoMatricula takes the user passed to Reopen, padded to 15.
    EXPECT_EQ(row.value(0, 2), QStringLiteral("DEMO           "));
    // Only the leading date is compared; it is the DDMMYYYY argument to Reopen rewritten in year,
    // month, day order, and the full value is printed on failure.
    EXPECT_TRUE(row.value(0, 3).startsWith(QStringLiteral("2026-12-10"))) << row.value(0, 3).toStdString();
    EXPECT_EQ(children(), before);
}

INSTANTIATE_ON_BOTH_ENGINES(ReopenRulesTest);

}  // namespace
