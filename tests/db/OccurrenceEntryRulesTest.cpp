/*
 * Exercises the follow-up and response entry rules against a live database, once for each engine
 * the suite instantiates. A fixture seeds one follow-up status, one occurrence status, one type
 * and occurrence 0000000001 of client C 00001. It also builds follow-up and response entries keyed
 * to that occurrence, varying only their time. Each test drives Insert, Update, Delete, FindEntry
 * or NeighbourOccurrence and checks both the Written outcome and the padded values actually stored
 * in HISTOCOR and RESPOCOR. A second connection from target->connect() inside a Transaction stands
 * for another workstation holding row locks, and the checks after such a block show none of its
 * writes remain once that Transaction leaves scope.
 */
#include "core/DbKind.h"
#include "db/Database.h"
#include "occurrences/OccurrenceEntryRules.h"
#include "occurrences/OccurrenceRules.h"
#include "support/DatabaseTestBase.h"

#include <gtest/gtest.h>

namespace {

using namespace OccurrenceEntryRules;

// One client with its occurrence 0000000001 and the follow-up status "CT".
class OccurrenceEntryRulesTest : public DatabaseTestBase {
protected:
    // The base SetUp runs first; when it reports the engine skipped, no rows are seeded. The type
    // code is stored with trailing blanks to its ten-character width, and the CADOCOR row is the
    // parent every entry below refers to.
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        if (IsSkipped())
            return;
        db->write(QStringList{
            QStringLiteral("INSERT INTO STATUSHOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('CT', 'Contato', 'S')"),
            QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('AB', 'Aberta', 'S')"),
            QStringLiteral("INSERT INTO TIPOOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('SUP       ', 'Suporte', 'S')"),
            QStringLiteral("INSERT INTO CADOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Descricao, RespOcor, TipoOcor, "
                           "Status, Responsavel, Aplicacao, CodigoEmp, Unidade, MatrCad, MatrConc, CodigoMatricula) "
                           "VALUES ('C', '00001', '0000000001', 'Gravada antes', 'x', 'SUP       ', 'AB', 'DEMO', 'CTR1', "
                           "'01', '0001', 'DEMO', ' ', 'DEMO')")});
    }

    // Builds a follow-up for the fixture's occurrence on 10/12/2026 with status CT, the only
    // follow-up status seeded. Only the time varies, and key, date and time together are what
    // Update, Delete and FindEntry use to pick the entry.
    FollowUpSql::Entry followUp(const QString& time) const
    {
        FollowUpSql::Entry e;
        e.key = key;
        // Dates travel as DDMMYYYY digits; this one comes back from REGISTRO as 2026-12-10
        // 00:00:00.
        e.date = QStringLiteral("10122026");
        e.time = time;
        e.status = QStringLiteral("CT");
        e.userId = QStringLiteral("DEMO");
        e.contact = QStringLiteral("Maria");
        e.subject = QStringLiteral("Impressora");
        e.value = QStringLiteral("0.00");
        // 4500 characters, 4499 'h' then 'Z', so the check below can tell whether the last
        // character survived inside the 5000-wide column.
        e.history = QString(4499, u'h') + QStringLiteral("Z");
        e.document = QStringLiteral("/tmp/anexo.pdf");
        // Read back as 'S' in CONCLUIDO.
        e.concluded = true;
        e.today = QStringLiteral("10122026");
        return e;
    }

    // Builds a response for the same occurrence; concluded keeps its default, which the response
    // test reads back as 'N'.
    ResponseSql::Entry response(const QString& time) const
    {
        ResponseSql::Entry e;
        e.key = key;
        e.date = QStringLiteral("10122026");
        e.time = time;
        e.responsible = QStringLiteral("DEMO");
        // The delivery day becomes DATARESP.
        e.delivery = QStringLiteral("15122026");
        e.response = QStringLiteral("Trocado o cartucho");
        e.today = QStringLiteral("10122026");
        e.userId = QStringLiteral("DEMO");
        return e;
    }

    // Matches the CADOCOR row seeded in SetUp; tests that need another occurrence copy it and
    // change only the number.
    const OccurrenceEntrySql::Key key{QStringLiteral("C"), QStringLiteral("00001"), QStringLiteral("0000000001")};
};

TEST_P(OccurrenceEntryRulesTest, AFollowUpIsStoredInItsFixedWidthsChangedAndDeleted)
{
    // ASSERT because every later check reads the single row this insert writes.
    ASSERT_EQ(Insert(*db, followUp(QStringLiteral("1430")), kind()), Written::Saved);
    const QString history = stored(QStringLiteral("SELECT HISTORICO FROM HISTOCOR"));
    // Columns come back padded to their fixed widths: HISTORICO 5000, DOCUMENTO 80, CONTATO 55,
    // MATRICULA 15.
    EXPECT_EQ(history.size(), 5000);
    EXPECT_EQ(history.left(4500), QString(4499, u'h') + QStringLiteral("Z"));  // whole on this engine
    EXPECT_EQ(stored(QStringLiteral("SELECT DOCUMENTO FROM HISTOCOR")), QStringLiteral("/tmp/anexo.pdf").leftJustified(80));
    EXPECT_EQ(stored(QStringLiteral("SELECT CONTATO FROM HISTOCOR")), QStringLiteral("Maria").leftJustified(55));
    EXPECT_EQ(stored(QStringLiteral("SELECT CONCLUIDO FROM HISTOCOR")), QStringLiteral("S"));
    EXPECT_EQ(stored(QStringLiteral("SELECT MATRICULA FROM HISTOCOR")), QStringLiteral("DEMO").leftJustified(15));
    EXPECT_EQ(stored(QStringLiteral("SELECT REGISTRO FROM HISTOCOR")), QStringLiteral("2026-12-10 00:00:00"));
    // A second entry at the same moment is refused, whoever added the first.
    EXPECT_EQ(Insert(*db, followUp(QStringLiteral("1430")), kind()), Written::Taken);

    FollowUpSql::Entry changed = followUp(QStringLiteral("1430"));
    changed.subject = QStringLiteral("Outro assunto");
    changed.value = QStringLiteral("12.50");
    changed.document.clear();
    // Update rewrites the other fields of the row found by key, date and time, so an emptied
    // document is stored as 80 blanks rather than kept as it was.
    EXPECT_EQ(Update(*db, changed, kind()), Written::Saved);
    EXPECT_EQ(stored(QStringLiteral("SELECT ASSUNTO FROM HISTOCOR")).trimmed(), QStringLiteral("Outro assunto"));
    EXPECT_EQ(stored(QStringLiteral("SELECT DOCUMENTO FROM HISTOCOR")), QString(80, u' '));
    EXPECT_DOUBLE_EQ(stored(QStringLiteral("SELECT VALOR FROM HISTOCOR")).toDouble(), 12.5);

    // Table::FollowUps selects HISTOCOR; the date and time select the row.
    EXPECT_EQ(Delete(*db, Table::FollowUps, key, QStringLiteral("10122026"), QStringLiteral("1430"), kind()), Written::Saved);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HISTOCOR")), 0);
}

TEST_P(OccurrenceEntryRulesTest, AChangeOrDeleteOfAnEntryDeletedMeanwhileSaysItIsGone)
{
    // Nothing was ever stored at 0900, so every change and delete in both tables reports Gone, and
    // the counts confirm nothing was created along the way.
    EXPECT_EQ(Update(*db, followUp(QStringLiteral("0900")), kind()), Written::Gone);
    EXPECT_EQ(Delete(*db, Table::FollowUps, key, QStringLiteral("10122026"), QStringLiteral("0900"), kind()), Written::Gone);
    EXPECT_EQ(Update(*db, response(QStringLiteral("0900")), kind()), Written::Gone);
    EXPECT_EQ(Delete(*db, Table::Responses, key, QStringLiteral("10122026"), QStringLiteral("0900"), kind()), Written::Gone);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HISTOCOR")) + count(QStringLiteral("SELECT COUNT(*) FROM RESPOCOR")),
              0);
}

TEST_P(OccurrenceEntryRulesTest, ALockHeldByAnotherWorkstationWritesNothing)
{
    ASSERT_EQ(Insert(*db, followUp(QStringLiteral("1430")), kind()), Written::Saved);
    ASSERT_EQ(Insert(*db, response(QStringLiteral("1430")), kind()), Written::Saved);
    {
        // A separate connection stands for the other workstation; its uncommitted updates hold
        // both entries at 1430.
        auto other = target->connect();
        Transaction holding(*other);
        other->execute(QStringLiteral("UPDATE HISTOCOR SET ASSUNTO = 'Outro' WHERE HORA = '1430'"));
        other->execute(QStringLiteral("UPDATE RESPOCOR SET RESPOSTA = 'Outra' WHERE HORA = '1430'"));
        FollowUpSql::Entry changed = followUp(QStringLiteral("1430"));
        changed.subject = QStringLiteral("Meu assunto");
        // Both calls meet the other connection's locks and report Locked.
        EXPECT_EQ(Update(*db, changed, kind()), Written::Locked);
        EXPECT_EQ(Delete(*db, Table::Responses, key, QStringLiteral("10122026"), QStringLiteral("1430"), kind()), Written::Locked);
    }
    // After holding leaves scope the other connection's updates are gone as well, so the original
    // subject and both rows remain.
    EXPECT_EQ(stored(QStringLiteral("SELECT ASSUNTO FROM HISTOCOR")).trimmed(), QStringLiteral("Impressora"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HISTOCOR")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM RESPOCOR")), 1);
}

TEST_P(OccurrenceEntryRulesTest, DeletingTheLastResponseLetsTheOccurrenceBeDeleted)
{
    ASSERT_EQ(Insert(*db, response(QStringLiteral("1430")), kind()), Written::Saved);
    // DATARESP comes from delivery, RESPOSTA is padded to 5000, and CONCLUIDO is 'N' because
    // response() leaves concluded unset.
    EXPECT_EQ(stored(QStringLiteral("SELECT DATARESP FROM RESPOCOR")), QStringLiteral("2026-12-15 00:00:00"));
    EXPECT_EQ(stored(QStringLiteral("SELECT RESPOSTA FROM RESPOCOR")).size(), 5000);
    EXPECT_EQ(stored(QStringLiteral("SELECT CONCLUIDO FROM RESPOCOR")), QStringLiteral("N"));
    ResponseSql::Entry changed = response(QStringLiteral("1430"));
    changed.concluded = true;
    changed.delivery = QStringLiteral("20122026");
    // One Update rewrites both the delivery date and the conclusion flag.
    EXPECT_EQ(Update(*db, changed, kind()), Written::Saved);
    EXPECT_EQ(stored(QStringLiteral("SELECT DATARESP FROM RESPOCOR")), QStringLiteral("2026-12-20 00:00:00"));
    EXPECT_EQ(stored(QStringLiteral("SELECT CONCLUIDO FROM RESPOCOR")), QStringLiteral("S"));

    // The occurrence rules refuse the delete while any response exists; once the last one is
    // deleted, the same call removes the CADOCOR row.
    EXPECT_EQ(OccurrenceRules::Delete(*db, key), OccurrenceRules::Deletion::HasResponses);
    EXPECT_EQ(Delete(*db, Table::Responses, key, QStringLiteral("10122026"), QStringLiteral("1430"), kind()), Written::Saved);
    EXPECT_EQ(OccurrenceRules::Delete(*db, key), OccurrenceRules::Deletion::Deleted);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CADOCOR")), 0);
}

TEST_P(OccurrenceEntryRulesTest, AnEntryForAnOccurrenceDeletedMeanwhileWritesNothing)
{
    // Removes the parent behind the fixture's key, as another workstation might in the meantime.
    db->write(QStringLiteral("DELETE FROM CADOCOR"));
    // Both entry families check the parent first and report OccurrenceGone, so neither table gains
    // a row.
    EXPECT_EQ(Insert(*db, followUp(QStringLiteral("1430")), kind()), Written::OccurrenceGone);
    EXPECT_EQ(Insert(*db, response(QStringLiteral("1430")), kind()), Written::OccurrenceGone);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HISTOCOR")) + count(QStringLiteral("SELECT COUNT(*) FROM RESPOCOR")),
              0);
}

TEST_P(OccurrenceEntryRulesTest, TheMenuChecksReadTheCompanyTheOccurrenceAndTheEntry)
{
    // True only for a company whose code has a stored occurrence.
    EXPECT_TRUE(CompanyHasOccurrences(*db, QStringLiteral("C"), QStringLiteral("00001")));
    EXPECT_FALSE(CompanyHasOccurrences(*db, QStringLiteral("C"), QStringLiteral("00002")));

    // Trailing blanks in Descricao and a registration timestamp let the checks below see the
    // trimming and the date turned into DDMMYYYY digits.
    db->write(QStringLiteral("UPDATE CADOCOR SET Descricao = 'Impressora   ', Cadastro = '2026-12-01 08:30:00'"));
    const std::optional<Occurrence> open = FindOccurrence(*db, key);
    ASSERT_TRUE(open.has_value());
    EXPECT_EQ(open->description, QStringLiteral("Impressora"));
    EXPECT_EQ(open->registrationDigits, QStringLiteral("01122026"));
    // Open means Conclusao is empty; filling it below makes concluded true.
    EXPECT_FALSE(open->concluded);
    db->write(QStringLiteral("UPDATE CADOCOR SET Conclusao = '2026-12-05 00:00:00'"));
    EXPECT_TRUE(FindOccurrence(*db, key)->concluded);
    // A number with no CADOCOR row gives an empty optional.
    EXPECT_FALSE(FindOccurrence(*db, {key.type, key.code, QStringLiteral("0000000002")}).has_value());

    ASSERT_EQ(Insert(*db, followUp(QStringLiteral("1430")), kind()), Written::Saved);
    // Counts the rows FindEntry returns for the given table and time on 10/12/2026.
    const auto found = [&](Table table, const char* time) {
        return FindEntry(*db, table, key, QStringLiteral("10122026"), QString::fromLatin1(time), kind()).rowCount();
    };
    EXPECT_EQ(found(Table::FollowUps, "1430"), 1);
    EXPECT_EQ(found(Table::FollowUps, "1431"), 0);
    EXPECT_EQ(found(Table::Responses, "1430"), 0);  // the other family's table

    // Stored with trailing blanks so the lookup can be seen to return the description trimmed.
    db->write(QStringLiteral("INSERT INTO STATUSHOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('RT', 'Retorno   ', 'S')"));
    EXPECT_EQ(FollowUpStatusDescription(*db, QStringLiteral("CT")), QStringLiteral("Contato"));
    EXPECT_EQ(FollowUpStatusDescription(*db, QStringLiteral("RT")), QStringLiteral("Retorno"));
    EXPECT_EQ(FollowUpStatusDescription(*db, QStringLiteral("ZZ")), std::nullopt);
}

// Follow-ups of occurrences 0000000001 and 0000000003 (0000000002 has none): the walk passes over the
// occurrence without entries and comes round at the ends, from the other end's key.
TEST_P(OccurrenceEntryRulesTest, TheWalkGoesToTheNeighbouringOccurrenceWithEntries)
{
    using OccurrenceEntrySql::Direction;
    // With no entries anywhere the walk finds nothing, and from holds type C with code 00000, the
    // same key a forward walk reports after coming round below.
    const Step none = NeighbourOccurrence(*db, Table::FollowUps, Direction::Next, kind(), key);
    EXPECT_TRUE(none.entry.isEmpty());
    EXPECT_EQ(none.from.type + none.from.code, QStringLiteral("C00000"));

    // Adds occurrences 2 and 3 to the client; only 1 and 3 get follow-ups, so 2 is the one the
    // walk must pass over.
    for (const char* number : {"0000000002", "0000000003"})
        db->write(QStringLiteral("INSERT INTO CADOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Descricao, RespOcor, "
                                 "TipoOcor, Status, Responsavel, Aplicacao, CodigoEmp, Unidade, MatrCad, MatrConc, "
                                 "CodigoMatricula) VALUES ('C', '00001', '%1', 'Outra', 'x', 'SUP       ', 'AB', "
                                 "'DEMO', 'CTR1', '01', '0001', 'DEMO', ' ', 'DEMO')")
                      .arg(QString::fromLatin1(number)));
    ASSERT_EQ(Insert(*db, followUp(QStringLiteral("1430")), kind()), Written::Saved);
    FollowUpSql::Entry third = followUp(QStringLiteral("0800"));
    third.key.number = QStringLiteral("0000000003");
    ASSERT_EQ(Insert(*db, third, kind()), Written::Saved);

    // Walks follow-ups from the given number of client C 00001.
    const auto step = [&](Direction direction, const char* number) {
        return NeighbourOccurrence(*db, Table::FollowUps, direction, kind(),
                                   {key.type, key.code, QString::fromLatin1(number)});
    };
    // Reads the OCORRENCIA column of the first row the step found.
    const auto reached = [](const Step& s) { return s.entry.value(0, u"OCORRENCIA"); };
    const Step next = step(Direction::Next, "0000000001");
    EXPECT_EQ(reached(next), QStringLiteral("0000000003"));
    // Without coming round, from is simply the starting key.
    EXPECT_EQ(next.from.number, QStringLiteral("0000000001"));
    const Step round = step(Direction::Next, "0000000003");
    EXPECT_EQ(reached(round), QStringLiteral("0000000001"));
    // Coming round forwards restarts from C 00000; coming round backwards, below, restarts from Z
    // 99999 ZZZZZZZZZZ.
    EXPECT_EQ(round.from.type + round.from.code, QStringLiteral("C00000"));
    EXPECT_EQ(reached(step(Direction::Previous, "0000000003")), QStringLiteral("0000000001"));
    const Step back = step(Direction::Previous, "0000000001");
    EXPECT_EQ(reached(back), QStringLiteral("0000000003"));
    EXPECT_EQ(back.from.type + back.from.code + back.from.number, QStringLiteral("Z99999ZZZZZZZZZZ"));
    // No responses exist, so a walk over RESPOCOR finds nothing even though follow-ups do.
    EXPECT_TRUE(NeighbourOccurrence(*db, Table::Responses, Direction::Next, kind(), key).entry.isEmpty());
}

// Instantiates the TEST_P cases over the engines the macro supplies, which kind() then reports
// inside each test.
INSTANTIATE_ON_BOTH_ENGINES(OccurrenceEntryRulesTest);

}  // namespace
