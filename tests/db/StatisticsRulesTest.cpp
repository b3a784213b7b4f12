/*
 * Tests the occurrence statistics: counts per situation and period, the per-client and
 * per-contract lists, how many clients and contracts have pending or late work, rounded averages
 * and number formatting. The fixture writes occurrences, follow-ups and responses straight into
 * the tables, with moments given as DDMMYYYYHHNNSS. count() runs Count in both its per-moment and
 * per-day readings, expects the two to agree on every figure and returns the per-moment result for
 * each test's own checks. The last test needs no database and checks FormatCount and
 * RoundedAverage directly.
 */
#include "core/SqlDialect.h"
#include "db/Database.h"
#include "parts/CodeLookupsSql.h"
#include "queries/StatisticsRules.h"
#include "support/DatabaseTestBase.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace Statistics;
using Counts = std::array<qint64, PeriodCount>;

// Occurrences written straight into CADOCOR, with their moments given as "DDMMYYYYHHNNSS".
class StatisticsRulesTest : public DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        if (IsSkipped())
            return;
        // Only CTR2 gets a row in GRLAAPLC, so CTR1 covers the case of a contract without a name.
        db->write(QStringList{
            QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('AB', 'Aberta', 'S')"),
            QStringLiteral("INSERT INTO STATUSHOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('CO', 'Contato', 'S')"),
            QStringLiteral("INSERT INTO TIPOOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('SUP', 'Suporte', 'S')"),
            QStringLiteral("INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_DESCRICAO) VALUES ('CTR2', 'Contrato dois')")});
    }

    QString moment(const char* digits) const
    {
        // A null pointer stands for a missing moment and becomes the unquoted SQL NULL literal.
        return digits ? SqlDateTime(QString::fromLatin1(digits), kind()) : QStringLiteral("NULL");
    }

    void occurrence(const char* client, int number, const char* contract, const char* registered, const char* forecast,
                    const char* concluded)
    {
        // The first character of the client string is the company type and the rest is the code,
        // so C00001 becomes type C, code 00001.
        const QString type = QString::fromLatin1(client).left(1), code = QString::fromLatin1(client).mid(1);
        // The occurrence number is zero-padded to 10 digits, so 3 becomes 0000000003; followUp and
        // response pad it the same way so their rows attach to it.
        db->write(QStringLiteral(
                      "INSERT INTO CADOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Descricao, RespOcor, TipoOcor, "
                      "Status, Cadastro, Prevista, Conclusao, Responsavel, Aplicacao, CodigoEmp, Unidade, MatrCad, "
                      "MatrConc, CodigoMatricula) VALUES ('%1', '%2', '%3', 'x', 'x', 'SUP', 'AB', %4, %5, %6, 'DEMO', "
                      "'%7', '01', '0001', 'DEMO', ' ', 'DEMO')")
                      .arg(type, code, QStringLiteral("%1").arg(number, 10, 10, QLatin1Char('0')), moment(registered),
                           moment(forecast), moment(concluded), QString::fromLatin1(contract)));
    }

    void followUp(const char* client, int number)
    {
        // Adds one follow-up entry to the occurrence with the same client and number, at a fixed
        // moment and not concluded.
        db->write(QStringLiteral("INSERT INTO HISTOCOR (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, REGISTRO, HORA, STATUS, "
                                 "MATRICULA, CONTATO, ASSUNTO, VALOR, HISTORICO, DOCUMENTO, CONCLUIDO) VALUES ('%1', "
                                 "'%2', '%3', %4, '0900', 'CO', 'ANA', 'Joao', 'Visita', 0, 'x', ' ', 'N')")
                      .arg(QString::fromLatin1(client).left(1), QString::fromLatin1(client).mid(1),
                           QStringLiteral("%1").arg(number, 10, 10, QLatin1Char('0')), moment("01122026000000")));
    }

    void response(const char* client, int number)
    {
        // Adds one response to the matching occurrence, at a fixed moment and not concluded.
        db->write(QStringLiteral("INSERT INTO RESPOCOR (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA, REGISTRO, HORA, "
                                 "MATRICULA, RESPOSTA, DOCUMENTO, CONCLUIDO, CODIGOMATRICULA) VALUES ('%1', '%2', '%3', "
                                 "%4, '1000', 'ANA', 'x', ' ', 'N', 'ANA')")
                      .arg(QString::fromLatin1(client).left(1), QString::fromLatin1(client).mid(1),
                           QStringLiteral("%1").arg(number, 10, 10, QLatin1Char('0')), moment("02122026000000")));
    }

    // The counts read per moment, checked against the same counts read per day.
    Result count(const QDateTime& now = QDateTime(QDate(2026, 12, 10), QTime(9, 30)))
    {
        // Takes a contract's name from its application row; when none is found it returns 80
        // blanks, which is why an unregistered contract's label is its code, a dash and 80 blanks.
        const auto contractName = [this](const QString& contract) {
            const ResultSet found = db->readFirst(CodeLookupsSql::ApplicationName(contract, QStringLiteral("N")));
            return found.isEmpty() ? QString(80, QLatin1Char(' ')) : found.value(0, 0);
        };
        // Both readings use the same data, the same now and the same name lookup, so every figure
        // compared below has to agree.
        const Result perMoment = Count(*db, now, contractName, Reading::PerMoment, kind());
        const Result perDay = Count(*db, now, contractName, Reading::PerDay, kind());
        EXPECT_EQ(perDay.situations, perMoment.situations);
        EXPECT_EQ(perDay.periodHeaders, perMoment.periodHeaders);
        for (const auto& [a, b] : {std::pair{&perDay.clients, &perMoment.clients},
                                   std::pair{&perDay.contracts, &perMoment.contracts}}) {
            EXPECT_EQ(a->size(), b->size());
            // Compares only up to the shorter list, so a size mismatch that has already been
            // reported does not index past the end.
            for (size_t i = 0; i < std::min(a->size(), b->size()); ++i) {
                const ListRow &x = (*a)[i], &y = (*b)[i];
                EXPECT_EQ(x.label, y.label);
                EXPECT_EQ((std::array{x.total, x.pending, x.late}), (std::array{y.total, y.pending, y.late})) << i;
            }
        }
        EXPECT_EQ((std::array{perDay.clientsWithPending, perDay.clientsLate, perDay.contractsWithPending,
                              perDay.contractsLate}),
                  (std::array{perMoment.clientsWithPending, perMoment.clientsLate, perMoment.contractsWithPending,
                              perMoment.contractsLate}));
        return perMoment;
    }
};

TEST_P(StatisticsRulesTest, AnEmptyRegisterCountsNothing)
{
    const Result r = count();
    for (int s = 0; s < SituationCount; ++s)
        EXPECT_EQ(r.situations[s], (Counts{0, 0, 0, 0, 0, 0})) << s;
    EXPECT_TRUE(r.clients.empty());
    EXPECT_TRUE(r.contracts.empty());
    EXPECT_EQ(r.AveragePerClient(), 0);
    EXPECT_EQ(r.AveragePerContract(), 0);
    EXPECT_EQ(r.clientsWithPending + r.clientsLate + r.contractsWithPending + r.contractsLate, 0);
    // With now in December, the month columns are the previous month of the same year and the
    // current month.
    EXPECT_EQ(r.periodHeaders, (QStringList{"Total Geral", "Total em 2025", "Total em 2026", "Total em 11/2026",
                                            "Total em 12/2026", "Total em 10/12/2026"}));
}

// "Now" is 10/12/2026 09:30. Columns: total, 2025, 2026, 11/2026, 12/2026, today.
TEST_P(StatisticsRulesTest, EachSituationIsPlacedByItsOwnDate)
{
    // Pending without forecast, registered today: placed by its registration, never late.
    occurrence("C00001", 1, "CTR1", "10122026080000", nullptr, nullptr);
    // Registered last year, forecast this month: pending in this year and month, not in last year.
    occurrence("C00001", 2, "CTR1", "20112025100000", "15122026100000", nullptr);
    // Forecast last month, already past; a response and a follow-up: in follow-up once, and late.
    occurrence("C00001", 3, "CTR1", "05112026100000", "08112026100000", nullptr);
    response("C00001", 3);
    followUp("C00001", 3);
    // Forecast today: late once its hour has passed (09:00), not before (10:00).
    occurrence("C00002", 1, "CTR2", "09122026090000", "10122026090000", nullptr);
    occurrence("C00002", 2, "CTR2", "09122026090000", "10122026100000", nullptr);
    // Concluded the day after its forecast: late; concluded on the day of its forecast: on time.
    occurrence("C00002", 3, "CTR2", "01122026090000", "09122026180000", "10122026000000");
    occurrence("C00002", 4, "CTR2", "01122026090000", "09122026170000", "09122026000000");

    const Result r = count();
    // Registered counts by registration moment: seven occurrences, one registered in the previous
    // year and six in the current one; of those, one falls last month, five this month and one
    // today.
    EXPECT_EQ(r.situations[Registered], (Counts{7, 1, 6, 1, 5, 1}));
    // Pending counts the five unconcluded occurrences by forecast, or by registration when there
    // is none: one falls last month, four this month, and three of those today.
    EXPECT_EQ(r.situations[Pending], (Counts{5, 0, 5, 1, 4, 3}));
    // Late pending covers the one forecast last month and the one forecast today at 09:00, which
    // is before now at 09:30; the one forecast at 10:00 is not yet late.
    EXPECT_EQ(r.situations[PendingLate], (Counts{2, 0, 2, 1, 1, 1}));
    // The occurrence with both a response and a follow-up counts only once.
    EXPECT_EQ(r.situations[InFollowUp], (Counts{1, 0, 1, 1, 0, 0}));
    EXPECT_EQ(r.situations[InFollowUpLate], (Counts{1, 0, 1, 1, 0, 0}));
    // Concluded counts by conclusion moment: both fall this month, one of them today.
    EXPECT_EQ(r.situations[Concluded], (Counts{2, 0, 2, 0, 2, 1}));
    // Only the occurrence concluded the day after its forecast is late; the one concluded at 00:00
    // on its forecast day is on time.
    EXPECT_EQ(r.situations[ConcludedLate], (Counts{1, 0, 1, 0, 1, 1}));

    ASSERT_EQ(r.clients.size(), 2u);
    EXPECT_EQ(r.clients[0].label, QStringLiteral("C00001-"));  // not in the company register
    // The first client has three occurrences, all pending, one of them late.
    EXPECT_EQ((std::array{r.clients[0].total, r.clients[0].pending, r.clients[0].late}), (std::array<qint64, 3>{3, 3, 1}));
    EXPECT_EQ((std::array{r.clients[1].total, r.clients[1].pending, r.clients[1].late}), (std::array<qint64, 3>{4, 2, 1}));
    EXPECT_EQ(r.clientsWithPending, 2);
    EXPECT_EQ(r.clientsLate, 2);
    ASSERT_EQ(r.contracts.size(), 2u);
    EXPECT_EQ(r.contracts[0].label, QStringLiteral("CTR1-") + QString(80, QLatin1Char(' ')));  // not registered
    // CTR2 takes its name from the GRLAAPLC row written in SetUp.
    EXPECT_EQ(r.contracts[1].label, QStringLiteral("CTR2-Contrato dois"));
    EXPECT_EQ(r.contractsWithPending, 2);
    EXPECT_EQ(r.contractsLate, 2);
}

TEST_P(StatisticsRulesTest, InJanuaryThePreviousMonthIsDecemberOfThePreviousYear)
{
    occurrence("C00001", 1, "CTR1", "20122026100000", nullptr, nullptr);
    occurrence("C00001", 2, "CTR1", "20112026100000", nullptr, nullptr);
    occurrence("C00001", 3, "CTR1", "20012027100000", nullptr, nullptr);
    // With now in January, the previous month falls in the previous year.
    const Result r = count(QDateTime(QDate(2027, 1, 15), QTime(12, 0)));
    EXPECT_EQ(r.periodHeaders[1], QStringLiteral("Total em 2026"));
    EXPECT_EQ(r.periodHeaders[3], QStringLiteral("Total em 12/2026"));
    EXPECT_EQ(r.periodHeaders[4], QStringLiteral("Total em 01/2027"));
    // The December and November occurrences count in the previous year and the January one in the
    // current year and month; December is the previous month, and none was registered today.
    EXPECT_EQ(r.situations[Registered], (Counts{3, 2, 1, 1, 1, 0}));
}

TEST_P(StatisticsRulesTest, ClientsCarryTheirNamesAndTheAveragesAreRounded)
{
    // The legal name is stored with trailing blanks, and the client label drops them.
    db->write(QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL) VALUES ('C', '00001', "
                             "'Padaria São João   ')"));
    // 11 occurrences over 4 clients (2.75) and 2 contracts (5.5).
    const char* clients[] = {"C00001", "C00001", "C00001", "C00001", "C00001", "C00002",
                             "C00002", "F00003", "F00003", "O00004", "O00004"};
    // Even indices go to CTR1 and odd ones to CTR2, six and five occurrences; every forecast lies
    // after now, so nothing is late and every client has pending work.
    for (int i = 0; i < 11; ++i)
        occurrence(clients[i], i + 1, i % 2 ? "CTR2" : "CTR1", "01122026100000", "20122026100000", nullptr);
    Result r = count();
    ASSERT_EQ(r.clients.size(), 4u);
    EXPECT_EQ(r.clients[0].label, QStringLiteral("C00001-Padaria São João"));
    // F00003 is third in the list, after both C clients.
    EXPECT_EQ(r.clients[2].label, QStringLiteral("F00003-"));
    EXPECT_EQ(r.clients[0].total, 5);
    // 11 over 4 is 2.75, which rounds to 3.
    EXPECT_EQ(r.AveragePerClient(), 3);
    // 11 over 2 is 5.5, which rounds up to 6.
    EXPECT_EQ(r.AveragePerContract(), 6);
    EXPECT_EQ(r.clientsLate, 0);
    EXPECT_EQ(r.clientsWithPending, 4);
}

INSTANTIATE_ON_BOTH_ENGINES(StatisticsRulesTest);

TEST(StatisticsFigures, CountsAreGroupedAndAveragesRoundedToWholeNumbers)
{
    // FormatCount groups thousands with a dot.
    EXPECT_EQ(FormatCount(0), QStringLiteral("0"));
    EXPECT_EQ(FormatCount(999), QStringLiteral("999"));
    EXPECT_EQ(FormatCount(1000), QStringLiteral("1.000"));
    EXPECT_EQ(FormatCount(123456789), QStringLiteral("123.456.789"));
    // Halves round up (5 over 2 gives 3), and a zero count gives 0 instead of dividing by zero.
    const struct { qint64 total, count, average; } cases[] = {{11, 4, 3}, {10, 3, 3}, {5, 2, 3}, {7, 4, 2}, {0, 3, 0}, {4, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundedAverage(c.total, c.count), c.average) << c.total << "/" << c.count;
}

}  // namespace
