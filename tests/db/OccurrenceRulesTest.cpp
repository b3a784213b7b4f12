#include "core/DbKind.h"
#include "db/Database.h"
#include "occurrences/OccurrenceRules.h"
#include "support/SampleOccurrence.h"
#include "support/DatabaseTestBase.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using namespace OccurrenceRules;

// The suite's tables with one client and its occurrence 0000000001, stored as another workstation would.
class OccurrenceRulesTest : public DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        if (IsSkipped())
            return;
        db->write(QStringList{
            QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('AB', 'Aberta', 'S')"),
            QStringLiteral("INSERT INTO TIPOOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('SUP       ', 'Suporte', 'S')")});
        store(QStringLiteral("0000000001"));
    }

    void store(const QString& number) { store(number, *db); }
    void store(const QString& number, Database& on)
    {
        on.execute(QStringLiteral("INSERT INTO CADOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Descricao, RespOcor, "
                                 "TipoOcor, Status, Responsavel, Aplicacao, CodigoEmp, Unidade, MatrCad, MatrConc, "
                                 "CodigoMatricula) VALUES ('C', '00001', '%1', 'Gravada antes', 'x', 'SUP       ', "
                                 "'AB', 'DEMO', 'CTR1', '01', '0001', 'DEMO', ' ', 'DEMO')")
                      .arg(number));
    }

    QStringList lines(const QString& number)
    {
        const ResultSet rows = db->read(
            QStringLiteral("SELECT Linha, Observacao FROM OBSOCOR WHERE Ocorrencia = '%1' ORDER BY Linha").arg(number));
        QStringList out;
        for (qsizetype i = 0; i < rows.rowCount(); ++i)
            out << rows.value(i, 0) + QLatin1Char(':') + rows.value(i, 1);
        return out;
    }
};

TEST_P(OccurrenceRulesTest, ANumberTakenMeanwhileGivesTheNextFreeOneWithItsLines)
{
    const Insertion inserted = Insert(*db, SampleOccurrence(QStringLiteral("0000000001")), {QStringLiteral("linha")}, kind());
    EXPECT_EQ(inserted.outcome, Written::Saved);
    EXPECT_EQ(inserted.number, QStringLiteral("0000000002"));
    EXPECT_EQ(lines(QStringLiteral("0000000002")), QStringList{QStringLiteral("01:linha")});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CADOCOR")), 2);
}

TEST_P(OccurrenceRulesTest, TheHighestNumberOrALockStoresNothing)
{
    store(QStringLiteral("9999999999"));
    EXPECT_EQ(Insert(*db, SampleOccurrence(QStringLiteral("9999999999")), {QStringLiteral("x")}, kind()).outcome,
              Written::HighestReached);

    {
        // Another workstation in the middle of writing the same rows: it gives up without writing.
        auto other = target->connect();
        Transaction holding(*other);
        other->execute(QStringLiteral("UPDATE CADOCOR SET RespOcor = 'Outro' WHERE Ocorrencia = '0000000001'"));
        EXPECT_EQ(Update(*db, SampleOccurrence(QStringLiteral("0000000001")), true, {QStringLiteral("x")}, kind()),
                  Written::Locked);
        other->execute(QStringLiteral("DELETE FROM CADOCOR WHERE Ocorrencia = '9999999999'"));
        store(QStringLiteral("0000000005"), *other);
        EXPECT_EQ(Insert(*db, SampleOccurrence(QStringLiteral("0000000005")), {QStringLiteral("x")}, kind()).outcome,
                  Written::Locked);
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CADOCOR")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OBSOCOR")), 0);
}

TEST_P(OccurrenceRulesTest, TheRegistersReadsOfNumbersAndObservations)
{
    const auto number = [](const char* n) { return OccurrenceSql::Key{"C", "00001", QString::fromLatin1(n)}; };
    EXPECT_EQ(HighestNumber(*db, QStringLiteral("C"), QStringLiteral("00001")), 1);
    EXPECT_EQ(HighestNumber(*db, QStringLiteral("C"), QStringLiteral("00002")), 0);  // a company without any
    store(QStringLiteral("0000000041"));
    EXPECT_EQ(HighestNumber(*db, QStringLiteral("C"), QStringLiteral("00001")), 41);

    EXPECT_EQ(Find(*db, number("0000000041")).rowCount(), 1);
    EXPECT_TRUE(Find(*db, number("0000000040")).isEmpty());

    // The lines come back in their order, whatever order they were written in.
    db->write(QStringList{
        QStringLiteral("INSERT INTO OBSOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Linha, Observacao) VALUES "
                       "('C', '00001', '0000000041', '02', 'segunda')"),
        QStringLiteral("INSERT INTO OBSOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Linha, Observacao) VALUES "
                       "('C', '00001', '0000000041', '01', 'primeira ')")});
    EXPECT_EQ(Observation(*db, number("0000000041")), QStringLiteral("primeira segunda"));
    EXPECT_EQ(Observation(*db, number("0000000001")), QString());
}

TEST_P(OccurrenceRulesTest, AChangeRewritesTheLinesOrFindsTheOccurrenceGone)
{
    db->write(QStringLiteral("INSERT INTO OBSOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Linha, Observacao) VALUES "
                             "('C', '00001', '0000000001', '01', 'antiga')"));
    EXPECT_EQ(Update(*db, SampleOccurrence(QStringLiteral("0000000001")), true, {QStringLiteral("um"), QStringLiteral("dois")}, kind()),
              Written::Saved);
    EXPECT_EQ(lines(QStringLiteral("0000000001")), (QStringList{QStringLiteral("01:um"), QStringLiteral("02:dois")}));
    EXPECT_EQ(stored(QStringLiteral("SELECT Descricao FROM CADOCOR WHERE Ocorrencia = '0000000001'")).trimmed(),
              QStringLiteral("Falha"));

    db->write(QStringList{QStringLiteral("DELETE FROM OBSOCOR"), QStringLiteral("DELETE FROM CADOCOR")});
    EXPECT_EQ(Update(*db, SampleOccurrence(QStringLiteral("0000000001")), true, {QStringLiteral("x")}, kind()), Written::Gone);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OBSOCOR")), 0);
}

TEST_P(OccurrenceRulesTest, ADeleteTakesTheChildrenOrIsRefused)
{
    const OccurrenceSql::Key one{QStringLiteral("C"), QStringLiteral("00001"), QStringLiteral("0000000001")};
    db->write(QStringList{
        QStringLiteral("INSERT INTO OBSOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Linha, Observacao) VALUES "
                       "('C', '00001', '0000000001', '01', 'obs')"),
        QStringLiteral("INSERT INTO RESPOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Registro, Hora, Matricula, "
                       "Resposta, Documento, Concluido, CodigoMatricula) VALUES ('C', '00001', '0000000001', "
                       "'2026-12-10 00:00:00', '0930', 'DEMO', 'feito', ' ', 'N', 'DEMO')")});
    EXPECT_EQ(Delete(*db, one), Deletion::HasResponses);

    // A table of another module that refers to the occurrence: the database keeps it, and all its rows.
    db->write(QStringList{
        QStringLiteral("DELETE FROM RESPOCOR"),
        QStringLiteral("CREATE TABLE OUTROMOD (T VARCHAR(1), C VARCHAR(5), O VARCHAR(10), FOREIGN KEY (T, C, O) "
                       "REFERENCES CADOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia))"),
        QStringLiteral("INSERT INTO OUTROMOD (T, C, O) VALUES ('C', '00001', '0000000001')")});
    EXPECT_EQ(Delete(*db, one), Deletion::Refused);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OBSOCOR")), 1);
    db->execute(QStringLiteral("DELETE FROM OUTROMOD"));
    {
        auto other = target->connect();
        Transaction holding(*other);
        other->execute(QStringLiteral("UPDATE CADOCOR SET RespOcor = 'Outro' WHERE Ocorrencia = '0000000001'"));
        EXPECT_EQ(Delete(*db, one), Deletion::Locked);
    }
    EXPECT_EQ(Delete(*db, one), Deletion::Deleted);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CADOCOR")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OBSOCOR")), 0);
}

// Four workstations saving the client's new occurrences at the same moment, each taking the highest
// number plus one as the register does: every save lands, under a number of its own.
TEST_P(OccurrenceRulesTest, FourWorkstationsSavingAtOnceLoseNoSave)
{
    constexpr int Workstations = 4, SavesEach = 10;
    const long long lineCount = count(QStringLiteral("SELECT COUNT(*) FROM OBSOCOR"));
    std::atomic<int> saved{0};
    std::vector<std::thread> workstations;
    for (int w = 0; w < Workstations; ++w)
        workstations.emplace_back([&] {
            auto own = target->connect();
            for (int i = 0; i < SavesEach; ++i) {
                const ResultSet highest = own->read(OccurrenceSql::HighestNumber(QStringLiteral("C"), QStringLiteral("00001")));
                const QString next = QString::number(highest.value(0, 0).toLongLong() + 1).rightJustified(10, u'0');
                if (Insert(*own, SampleOccurrence(next), {QStringLiteral("linha")}, kind()).outcome == Written::Saved)
                    ++saved;
            }
        });
    for (std::thread& w : workstations)
        w.join();
    EXPECT_EQ(saved, Workstations * SavesEach);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CADOCOR")), 1 + Workstations * SavesEach);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OBSOCOR")), lineCount + Workstations * SavesEach);
}

INSTANTIATE_ON_BOTH_ENGINES(OccurrenceRulesTest);

TEST(OccurrenceRules, TheDeadlineIsTheContractsHoursOrTwoDaysWithTheTimeLeftAsItWas)
{
    const QDateTime registered(QDate(2026, 3, 10), QTime(17, 30));
    const Deadline contract = ResponseDeadline(registered, 48);
    EXPECT_EQ(contract.date, QDate(2026, 3, 12));
    EXPECT_EQ(contract.time, QTime(17, 30));
    const Deadline overnight = ResponseDeadline(registered, 7);
    EXPECT_EQ(overnight.date, QDate(2026, 3, 11));
    EXPECT_EQ(overnight.time, QTime(0, 30));
    const Deadline none = ResponseDeadline(registered, std::nullopt);
    EXPECT_EQ(none.date, QDate(2026, 3, 12));
    EXPECT_FALSE(none.time.has_value());
}

}  // namespace
