/*
 * Drives the occurrence register's rules on each engine. It covers numbering and inserting an
 * occurrence with its observation lines, changing and deleting it, the lookups behind the
 * register's fields and header, the counters, and the walk between clients. The fixture seeds one
 * status, one type and occurrence 0000000001 of client C 00001. Conflicts are staged with a second
 * connection from target->connect() whose Transaction holds locks until it leaves scope, after
 * which none of its writes remain. The last database test runs four threads, each with its own
 * connection, inserting at once, and a plain test at the end checks the response deadline
 * arithmetic without a database.
 */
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
    // Unless the base SetUp skipped the engine, seeds the status and type the occurrence refers
    // to, then occurrence 0000000001.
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
    // Writes a CADOCOR row for the given number on any connection, so a test can also write one
    // inside another connection's open transaction.
    void store(const QString& number, Database& on)
    {
        on.execute(QStringLiteral("INSERT INTO CADOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Descricao, RespOcor, "
                                 "TipoOcor, Status, Responsavel, Aplicacao, CodigoEmp, Unidade, MatrCad, MatrConc, "
                                 "CodigoMatricula) VALUES ('C', '00001', '%1', 'Gravada antes', 'x', 'SUP       ', "
                                 "'AB', 'DEMO', 'CTR1', '01', '0001', 'DEMO', ' ', 'DEMO')")
                      .arg(number));
    }

    // Observation lines of one occurrence as Linha:Observacao, in Linha order.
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
    // 0000000001 already exists, so Insert takes the next free number and writes the line under
    // it, numbered 01.
    const Insertion inserted = Insert(*db, SampleOccurrence(QStringLiteral("0000000001")), {QStringLiteral("linha")}, kind());
    EXPECT_EQ(inserted.outcome, Written::Saved);
    EXPECT_EQ(inserted.number, QStringLiteral("0000000002"));
    EXPECT_EQ(lines(QStringLiteral("0000000002")), QStringList{QStringLiteral("01:linha")});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CADOCOR")), 2);
}

TEST_P(OccurrenceRulesTest, TheHighestNumberOrALockStoresNothing)
{
    // Stores the largest ten-digit number, after which Insert has no number left and reports
    // HighestReached.
    store(QStringLiteral("9999999999"));
    EXPECT_EQ(Insert(*db, SampleOccurrence(QStringLiteral("9999999999")), {QStringLiteral("x")}, kind()).outcome,
              Written::HighestReached);

    {
        // Another workstation in the middle of writing the same rows: it gives up without writing.
        auto other = target->connect();
        Transaction holding(*other);
        // The other connection's uncommitted update holds occurrence 1, so Update reports Locked.
        other->execute(QStringLiteral("UPDATE CADOCOR SET RespOcor = 'Outro' WHERE Ocorrencia = '0000000001'"));
        EXPECT_EQ(Update(*db, SampleOccurrence(QStringLiteral("0000000001")), true, {QStringLiteral("x")}, kind()),
                  Written::Locked);
        // Within the same transaction the other connection frees 9999999999 and takes 0000000005;
        // Insert meets those locks and reports Locked too.
        other->execute(QStringLiteral("DELETE FROM CADOCOR WHERE Ocorrencia = '9999999999'"));
        store(QStringLiteral("0000000005"), *other);
        EXPECT_EQ(Insert(*db, SampleOccurrence(QStringLiteral("0000000005")), {QStringLiteral("x")}, kind()).outcome,
                  Written::Locked);
    }
    // Only 1 and 9999999999 remain and no line exists: the other connection's changes did not
    // persist, and neither locked call wrote anything.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CADOCOR")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OBSOCOR")), 0);
}

TEST_P(OccurrenceRulesTest, TheRegistersReadsOfNumbersAndObservations)
{
    const auto number = [](const char* n) { return OccurrenceSql::Key{"C", "00001", QString::fromLatin1(n)}; };
    // HighestNumber returns the highest stored number as an integer, and 0 when the company has
    // none.
    EXPECT_EQ(HighestNumber(*db, QStringLiteral("C"), QStringLiteral("00001")), 1);
    EXPECT_EQ(HighestNumber(*db, QStringLiteral("C"), QStringLiteral("00002")), 0);  // a company without any
    store(QStringLiteral("0000000041"));
    EXPECT_EQ(HighestNumber(*db, QStringLiteral("C"), QStringLiteral("00001")), 41);

    // Find returns the row for an exact key and an empty set otherwise.
    EXPECT_EQ(Find(*db, number("0000000041")).rowCount(), 1);
    EXPECT_TRUE(Find(*db, number("0000000040")).isEmpty());

    // The lines come back in their order, whatever order they were written in.
    db->write(QStringList{
        QStringLiteral("INSERT INTO OBSOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Linha, Observacao) VALUES "
                       "('C', '00001', '0000000041', '02', 'segunda')"),
        QStringLiteral("INSERT INTO OBSOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Linha, Observacao) VALUES "
                       "('C', '00001', '0000000041', '01', 'primeira ')")});
    // The first line was written after the second yet comes first; an occurrence without lines
    // gives an empty string.
    EXPECT_EQ(Observation(*db, number("0000000041")), QStringLiteral("primeira segunda"));
    EXPECT_EQ(Observation(*db, number("0000000001")), QString());
}

TEST_P(OccurrenceRulesTest, TheNextNumberIsTheHighestPlusOneUntilTheLast)
{
    // The next number is the highest plus one, padded to ten digits: 1 gives 0000000002, and a
    // company with none starts at 0000000001.
    EXPECT_EQ(NextNumber(*db, QStringLiteral("C"), QStringLiteral("00001")), QStringLiteral("0000000002"));
    EXPECT_EQ(NextNumber(*db, QStringLiteral("C"), QStringLiteral("00002")), QStringLiteral("0000000001"));
    store(QStringLiteral("9999999999"));
    // No number follows 9999999999, so the result is empty.
    EXPECT_EQ(NextNumber(*db, QStringLiteral("C"), QStringLiteral("00001")), std::nullopt);
}

TEST_P(OccurrenceRulesTest, TheFieldChecksDescribeStoredCodesOnly)
{
    // Empresa supplies the abbreviated name; GRLAMATR holds users at their 15-character width with
    // an active flag.
    db->write(QStringList{
        QStringLiteral("INSERT INTO Empresa (Codigo, Nome, NomeAbrev) VALUES ('01', 'Matriz Ltda', 'MATRIZ')"),
        QStringLiteral("INSERT INTO GRLAMATR (AMATR_MATRICULA, AMATR_STS_ATIVA) VALUES ('DEMO           ', 'S')"),
        QStringLiteral("INSERT INTO GRLAMATR (AMATR_MATRICULA, AMATR_STS_ATIVA) VALUES ('VELHO          ', 'N')")});
    EXPECT_EQ(ServingCompanyName(*db, QStringLiteral("01")), QStringLiteral("MATRIZ"));
    EXPECT_EQ(ServingCompanyName(*db, QStringLiteral("02")), std::nullopt);
    // 'SUP' finds the stored code 'SUP       ' despite its trailing blanks.
    EXPECT_EQ(TypeDescription(*db, QStringLiteral("SUP")), QStringLiteral("Suporte"));
    EXPECT_EQ(TypeDescription(*db, QStringLiteral("XX")), std::nullopt);
    EXPECT_EQ(StatusDescription(*db, QStringLiteral("AB")), QStringLiteral("Aberta"));
    EXPECT_EQ(StatusDescription(*db, QStringLiteral("ZZ")), std::nullopt);
    // Active needs both a row and AMATR_STS_ATIVA 'S'.
    EXPECT_TRUE(IsActiveUser(*db, QStringLiteral("DEMO")));
    EXPECT_FALSE(IsActiveUser(*db, QStringLiteral("VELHO")));  // registered, but inactive
    EXPECT_FALSE(IsActiveUser(*db, QStringLiteral("NINGUEM")));
}

// One time entry on 10/12/2026: the registration and conclusion checks compare the day, not the moment.
TEST_P(OccurrenceRulesTest, TimeEntriesBeforeTheRegistrationOrAfterTheConclusion)
{
    const OccurrenceSql::Key one{QStringLiteral("C"), QStringLiteral("00001"), QStringLiteral("0000000001")};
    using OccurrenceSql::EntryDate;
    // With no time entry yet, even EntryDate::Any finds none.
    EXPECT_FALSE(HasTimeEntries(*db, one, EntryDate::Any, {}, kind()));
    db->write(QStringLiteral("INSERT INTO HORASRECOCOR (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, RECURSO, DATAINI, INICIO, "
                             "FIM, QUANTIDADE, UNIDMEDIDA, ATIVIDADE, DESCRICAO, MATRICULA) VALUES ('C', '00001', "
                             "'0000000001', 'ANA', '2026-12-10 00:00:00', '0930', '1000', 0.5, 'HORA', 'DEV', 'x', "
                             "'DEMO')"));
    // Dates are DDMMYYYY and Any ignores them. The entry on 10/12 counts as before a registration
    // on 11/12 but not on 10/12, and as after a conclusion on 09/12 but not on 10/12.
    const struct {
        EntryDate kind;
        const char* date;
        bool found;
    } cases[] = {
        {EntryDate::Any, "", true},
        {EntryDate::BeforeRegistration, "11122026", true},
        {EntryDate::BeforeRegistration, "10122026", false},
        {EntryDate::AfterConclusion, "09122026", true},
        {EntryDate::AfterConclusion, "10122026", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HasTimeEntries(*db, one, c.kind, QString::fromLatin1(c.date), kind()), c.found) << c.date;
}

// The header of client C 00001, status AT, represented by R 00007, with orders at two companies.
TEST_P(OccurrenceRulesTest, TheCompanyHeaderFacts)
{
    // Company returns an empty set until the SUPAEMPR row exists.
    EXPECT_TRUE(Company(*db, QStringLiteral("C"), QStringLiteral("00001")).isEmpty());
    db->write(QStringList{
        QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL, AEMPR_STATUS) VALUES ('C', "
                       "'00001', 'Cliente SA', 'AT')"),
        QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_NOME_ABREV) VALUES ('R', '00007', 'REPR  ')"),
        QStringLiteral("INSERT INTO GRLASTEM (ASTEM_CODIGO, ASTEM_DESCRICAO) VALUES ('AT', 'Ativo   ')"),
        QStringLiteral("INSERT INTO VNDAPECD VALUES ('01', 'C', '00001', '20261101')"),
        QStringLiteral("INSERT INTO VNDAPECD VALUES ('02', 'C', '00001', '20261201')"),
        QStringLiteral("INSERT INTO GRLAACCO (ACAO_COMERCIAL, DESC_ACAO_COMER) VALUES ('A1', 'Campanha')"),
        QStringLiteral("INSERT INTO VNDAACOM (EMPRESA, UNIDADE, TIPO_EMPRESA, COD_EMPRESA, TIPO_REP, REPRESENTANTE, "
                       "ACAO_COMERCIAL, DT_ACAO_COMER_INI, DT_ACAO_COMER_FIN, FAMILIA_VENDA) VALUES ('01', '0001', 'C', "
                       "'00001', 'R', '00007', 'A1', '20261201', '20261215', 'FAM1')")});
    EXPECT_EQ(Company(*db, QStringLiteral("C"), QStringLiteral("00001")).value(0, u"AEMPR_RAZAO_SOCIAL"),
              QStringLiteral("Cliente SA"));

    // After the client come the representative code, the status code and the reference date as
    // YYYYMMDD; 20261210 lies inside the commercial action's 20261201 to 20261215 for
    // representative 00007.
    const CompanyFacts facts = FactsOfCompany(*db, QStringLiteral("C"), QStringLiteral("00001"), QStringLiteral("00007"),
                                              QStringLiteral("AT"), QStringLiteral("20261210"));
    // The abbreviated name comes back without its trailing blanks.
    EXPECT_EQ(facts.representativeName, QStringLiteral("REPR"));
    ASSERT_TRUE(facts.lastOrder.has_value());
    EXPECT_EQ(facts.lastOrder->company, QStringLiteral("02"));  // the latest, whichever company took it
    EXPECT_EQ(facts.lastOrder->storedDate, QStringLiteral("20261201"));
    // No invoice rows were written, so lastInvoice is empty.
    EXPECT_FALSE(facts.lastInvoice.has_value());
    EXPECT_EQ(facts.statusDescription, QStringLiteral("Ativo"));
    EXPECT_TRUE(facts.activeCommercialAction);

    // Past the action, with a representative and a status nobody describes.
    const CompanyFacts later = FactsOfCompany(*db, QStringLiteral("C"), QStringLiteral("00001"), QStringLiteral("00008"),
                                              QStringLiteral("XX"), QStringLiteral("20261216"));
    EXPECT_EQ(later.representativeName, QString());
    EXPECT_EQ(later.statusDescription, std::nullopt);
    EXPECT_FALSE(later.activeCommercialAction);
}

// Occurrence 1 open without a forecast, 2 open and due on 01/12/2026, 3 concluded.
TEST_P(OccurrenceRulesTest, TheCountersCountLateOccurrencesAtTheMomentGiven)
{
    // Clears the seeded occurrence's forecast and conclusion so it counts as open and can never be
    // late.
    db->write(QStringList{
        QStringLiteral("UPDATE CADOCOR SET Prevista = NULL, Conclusao = NULL"),
        QStringLiteral("INSERT INTO CADOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Descricao, RespOcor, TipoOcor, "
                       "Status, Prevista, Responsavel, Aplicacao, CodigoEmp, Unidade, MatrCad, MatrConc, "
                       "CodigoMatricula) VALUES ('C', '00001', '0000000002', 'Atrasada', 'x', 'SUP       ', 'AB', "
                       "'2026-12-01 00:00:00', 'DEMO', 'CTR1', '01', '0001', 'DEMO', ' ', 'DEMO')"),
        QStringLiteral("INSERT INTO CADOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Descricao, RespOcor, TipoOcor, "
                       "Status, Prevista, Conclusao, Responsavel, Aplicacao, CodigoEmp, Unidade, MatrCad, MatrConc, "
                       "CodigoMatricula) VALUES ('C', '00001', '0000000003', 'Feita', 'x', 'SUP       ', 'AB', "
                       "'2026-12-01 00:00:00', '2026-12-05 00:00:00', 'DEMO', 'CTR1', '01', '0001', 'DEMO', 'DEMO', "
                       "'DEMO')")});
    // At 10/12/2026 12:00 the client has three occurrences: two pending, one late and one
    // concluded.
    const Counters counters = CountOccurrences(*db, QStringLiteral("C"), QStringLiteral("00001"),
                                               QDateTime(QDate(2026, 12, 10), QTime(12, 0)), kind());
    EXPECT_EQ(counters.total, 3);
    EXPECT_EQ(counters.pending, 2);
    EXPECT_EQ(counters.late, 1);
    EXPECT_EQ(counters.concluded, 1);
    // One second before 01/12 begins no forecast has passed yet, so nothing is late.
    EXPECT_EQ(CountOccurrences(*db, QStringLiteral("C"), QStringLiteral("00001"),
                               QDateTime(QDate(2026, 11, 30), QTime(23, 59, 59)), kind())
                  .late,
              0);
    // A client without occurrences counts zero.
    EXPECT_EQ(CountOccurrences(*db, QStringLiteral("C"), QStringLiteral("00002"),
                               QDateTime(QDate(2026, 12, 10), QTime(12, 0)), kind())
                  .total,
              0);
}

// Clients C 00001 and C 00003 have occurrences: the walk goes from one to the other and comes round.
TEST_P(OccurrenceRulesTest, TheWalkToTheNeighbouringCompanyComesRoundAtTheEnds)
{
    // Client C 00003 gets occurrence 0000000007; no occurrences exist for 00002, so the walk skips
    // it.
    db->write(QStringLiteral("INSERT INTO CADOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Descricao, RespOcor, "
                             "TipoOcor, Status, Responsavel, Aplicacao, CodigoEmp, Unidade, MatrCad, MatrConc, "
                             "CodigoMatricula) VALUES ('C', '00003', '0000000007', 'Outra', 'x', 'SUP       ', 'AB', "
                             "'DEMO', 'CTR1', '01', '0001', 'DEMO', ' ', 'DEMO')"));
    using OccurrenceSql::Direction;
    // First row of the step as client/number.
    const auto reached = [](const Step& step) {
        return step.occurrence.value(0, u"CodigoEmpresa") + QLatin1Char('/') + step.occurrence.value(0, u"Ocorrencia");
    };
    const Step next = NeighbourCompany(*db, Direction::Next, kind(), QStringLiteral("C"), QStringLiteral("00001"));
    EXPECT_EQ(reached(next), QStringLiteral("00003/0000000007"));
    // cameRoundFrom stays empty when the neighbour lies in the walking direction.
    EXPECT_FALSE(next.cameRoundFrom.has_value());

    // Forwards from the last client the walk comes round to the first, reporting C 00000 as the
    // key it restarted from; backwards from the first it reports Z 99999.
    const Step round = NeighbourCompany(*db, Direction::Next, kind(), QStringLiteral("C"), QStringLiteral("00003"));
    EXPECT_EQ(reached(round), QStringLiteral("00001/0000000001"));
    ASSERT_TRUE(round.cameRoundFrom.has_value());
    EXPECT_EQ(round.cameRoundFrom->type + round.cameRoundFrom->code, QStringLiteral("C00000"));

    const Step back = NeighbourCompany(*db, Direction::Previous, kind(), QStringLiteral("C"), QStringLiteral("00001"));
    EXPECT_EQ(reached(back), QStringLiteral("00003/0000000007"));
    ASSERT_TRUE(back.cameRoundFrom.has_value());
    EXPECT_EQ(back.cameRoundFrom->type + back.cameRoundFrom->code, QStringLiteral("Z99999"));

    // With no occurrences at all the step carries no row.
    db->write(QStringLiteral("DELETE FROM CADOCOR"));
    EXPECT_TRUE(NeighbourCompany(*db, Direction::Next, kind(), QStringLiteral("C"), QStringLiteral("00001"))
                    .occurrence.isEmpty());
}

TEST_P(OccurrenceRulesTest, AChangeRewritesTheLinesOrFindsTheOccurrenceGone)
{
    db->write(QStringLiteral("INSERT INTO OBSOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Linha, Observacao) VALUES "
                             "('C', '00001', '0000000001', '01', 'antiga')"));
    // Update replaces the stored line with the new ones, numbered 01 and 02, and rewrites the
    // occurrence's fields from SampleOccurrence.
    EXPECT_EQ(Update(*db, SampleOccurrence(QStringLiteral("0000000001")), true, {QStringLiteral("um"), QStringLiteral("dois")}, kind()),
              Written::Saved);
    EXPECT_EQ(lines(QStringLiteral("0000000001")), (QStringList{QStringLiteral("01:um"), QStringLiteral("02:dois")}));
    EXPECT_EQ(stored(QStringLiteral("SELECT Descricao FROM CADOCOR WHERE Ocorrencia = '0000000001'")).trimmed(),
              QStringLiteral("Falha"));

    // Once the occurrence is gone, Update reports Gone and writes no lines either.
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
    // A response blocks the delete before anything is removed.
    EXPECT_EQ(Delete(*db, one), Deletion::HasResponses);

    // A table of another module that refers to the occurrence: the database keeps it, and all its rows.
    db->write(QStringList{
        QStringLiteral("DELETE FROM RESPOCOR"),
        QStringLiteral("CREATE TABLE OUTROMOD (T VARCHAR(1), C VARCHAR(5), O VARCHAR(10), FOREIGN KEY (T, C, O) "
                       "REFERENCES CADOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia))"),
        QStringLiteral("INSERT INTO OUTROMOD (T, C, O) VALUES ('C', '00001', '0000000001')")});
    // The foreign key from OUTROMOD makes the delete fail, and the observation line stays too, so
    // children are not removed without their parent.
    EXPECT_EQ(Delete(*db, one), Deletion::Refused);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OBSOCOR")), 1);
    // Clears the referring row so only the lock below stands in the way.
    db->execute(QStringLiteral("DELETE FROM OUTROMOD"));
    {
        auto other = target->connect();
        Transaction holding(*other);
        other->execute(QStringLiteral("UPDATE CADOCOR SET RespOcor = 'Outro' WHERE Ocorrencia = '0000000001'"));
        // The other connection's uncommitted update holds occurrence 1, so Delete reports Locked.
        EXPECT_EQ(Delete(*db, one), Deletion::Locked);
    }
    // With nothing in the way the occurrence and its observation line both go.
    EXPECT_EQ(Delete(*db, one), Deletion::Deleted);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CADOCOR")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OBSOCOR")), 0);
}

// A workstation numbering an occurrence of client C00001 holds the client's numbering lock until it
// commits: another saving for that client waits for it (here beyond the tests' short lock wait, so it
// gives up without writing), while one saving for another client goes on.
TEST_P(OccurrenceRulesTest, TheNumberIsTakenUnderALockOfTheClientAlone)
{
    if (kind() == DbKind::Sqlite)
        GTEST_SKIP() << "SQLite has one writer at a time: its numbering needs no lock of its own";
    auto other = target->connect();
    Transaction numbering(*other);
    // The other connection takes the numbering lock of client C 00001 and keeps it until numbering
    // leaves scope at the end of the test.
    other->execute(OccurrenceSql::NumberingLock(kind(), QStringLiteral("C"), QStringLiteral("00001")));
    struct Case {
        QString code;
        Written outcome;
    };
    for (const Case& c : {Case{QStringLiteral("00001"), Written::Locked}, Case{QStringLiteral("00002"), Written::Saved}}) {
        SCOPED_TRACE(c.code.toStdString());
        OccurrenceSql::Record r = SampleOccurrence(QStringLiteral("0000000002"));
        r.key.code = c.code;
        // Only the client code differs between the two cases.
        EXPECT_EQ(Insert(*db, r, {QStringLiteral("x")}, kind()).outcome, c.outcome);
    }
    // Only the seeded occurrence of 00001 remains: the locked insert wrote nothing.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CADOCOR WHERE CodigoEmpresa = '00001'")), 1);
}

// Four workstations saving the client's new occurrences at the same moment, each taking the highest
// number plus one as the register does: every save lands, under a number of its own.
TEST_P(OccurrenceRulesTest, FourWorkstationsSavingAtOnceLoseNoSave)
{
    constexpr int Workstations = 4, SavesEach = 10;
    // Baseline taken from the seeded data, so the final check counts only the lines the threads
    // add.
    const long long lineCount = count(QStringLiteral("SELECT COUNT(*) FROM OBSOCOR"));
    // Incremented from every thread, hence atomic.
    std::atomic<int> saved{0};
    std::vector<std::thread> workstations;
    for (int w = 0; w < Workstations; ++w)
        workstations.emplace_back([&] {
            auto own = target->connect();
            for (int i = 0; i < SavesEach; ++i) {
                const ResultSet highest = own->read(OccurrenceSql::HighestNumber(QStringLiteral("C"), QStringLiteral("00001")));
                // Highest plus one, padded to ten digits; two threads can read the same highest,
                // and Insert then takes the next free number, as the first test in this file
                // shows.
                const QString next = QString::number(highest.value(0, 0).toLongLong() + 1).rightJustified(10, u'0');
                if (Insert(*own, SampleOccurrence(next), {QStringLiteral("linha")}, kind()).outcome == Written::Saved)
                    ++saved;
            }
        });
    for (std::thread& w : workstations)
        w.join();
    // All 40 saves land: 41 occurrences in all and one line for each save.
    EXPECT_EQ(saved, Workstations * SavesEach);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CADOCOR")), 1 + Workstations * SavesEach);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OBSOCOR")), lineCount + Workstations * SavesEach);
}

INSTANTIATE_ON_BOTH_ENGINES(OccurrenceRulesTest);

// Pure date arithmetic, so a plain TEST without a database.
TEST(OccurrenceRules, TheDeadlineIsTheContractsHoursOrTwoDaysWithTheTimeLeftAsItWas)
{
    const QDateTime registered(QDate(2026, 3, 10), QTime(17, 30));
    // 48 contract hours from 10/03 17:30 give 12/03 17:30.
    const Deadline contract = ResponseDeadline(registered, 48);
    EXPECT_EQ(contract.date, QDate(2026, 3, 12));
    EXPECT_EQ(contract.time, QTime(17, 30));
    // 7 hours run past midnight: 17:30 plus 7 hours is 11/03 00:30.
    const Deadline overnight = ResponseDeadline(registered, 7);
    EXPECT_EQ(overnight.date, QDate(2026, 3, 11));
    EXPECT_EQ(overnight.time, QTime(0, 30));
    // Without contract hours the date is two days on and no time is set.
    const Deadline none = ResponseDeadline(registered, std::nullopt);
    EXPECT_EQ(none.date, QDate(2026, 3, 12));
    EXPECT_FALSE(none.time.has_value());
}

}  // namespace
