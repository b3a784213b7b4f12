/*
 * Tests CommercialActionRules on a fixture holding one action, A1, from 10/01 to 20/01/2027 with
 * one observation line. The tests check several rules. Key codes are stored padded, and
 * observations are cut into 55-character lines, at most 99 of them. A start or period must share
 * no day with another action of the same key, while an unchanged legacy overlap is still allowed.
 * A failed or locked write leaves both tables as they were. The lookup readers must find stored
 * codes, and the walk between clients must come round at both ends. Each write is checked through
 * the raw VNDAACOM and VNDAACOB rows as well as through the rule functions.
 */
#include "commercial/CommercialActionRules.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "support/DatabaseTestBase.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace CommercialActionRules;
using CommercialActionSql::Key;
using CommercialActionSql::Record;

// Client C 00012 with action type A1 through promoter R 00012 at company 01, unit 0001, from 10/01 to
// 20/01/2027, with one observation line.
class CommercialActionRulesTest : public DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        if (IsSkipped())
            return;
        db->write(QStringList{
            QStringLiteral("INSERT INTO GRLAACCO (ACAO_COMERCIAL, DESC_ACAO_COMER) VALUES ('A1', 'Campanha')"),
            QStringLiteral("INSERT INTO GRLAACCO (ACAO_COMERCIAL, DESC_ACAO_COMER) VALUES ('A2', 'Degustacao')")});
        // ASSERT_EQ inside SetUp stops the setup on failure, so no test runs against a fixture
        // without its seeded action.
        ASSERT_EQ(Insert(*db, record(QStringLiteral("20270110"), QStringLiteral("20270120")), {QStringLiteral("antiga")}),
                  Written::Saved);
    }

    // Client and promoter are given unpadded as "12". The stored rows hold "00012", so these tests
    // also cover the padding that the rules apply on the way in.
    static Key key(const QString& action = QStringLiteral("A1"))
    {
        return {QStringLiteral("01"), QStringLiteral("0001"), QStringLiteral("C"), QStringLiteral("12"),
                QStringLiteral("R"), QStringLiteral("12"), action};
    }
    // Builds a record for the given period. The family is the unpadded FAM1, which is stored
    // padded to ten characters.
    static Record record(const QString& start, const QString& end, const Key& k = key())
    {
        return {k, start, end, QStringLiteral("FAM1")};
    }

    // Joins each row's cells with '|' so whole rows compare as strings. For example, the seeded
    // action reads as "A1|20270110|20270120".
    QStringList rows(const QString& sql)
    {
        const ResultSet r = db->read(sql);
        QStringList out;
        for (qsizetype i = 0; i < r.rowCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < r.columnCount(); ++c)
                cells << r.value(i, c);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    QStringList actions() { return rows(QStringLiteral("SELECT ACAO_COMERCIAL, DT_ACAO_COMER_INI, DT_ACAO_COMER_FIN "
                                                       "FROM VNDAACOM ORDER BY 1, 2")); }
    QStringList lines() { return rows(QStringLiteral("SELECT DT_ACAO_COMER_INI, LN_OBS_ACAO_COMER, OBS_ACAO_COMERCIAL "
                                                     "FROM VNDAACOB ORDER BY 1, 2")); }

    // A rule of the server that refuses a statement with an error of its own.
    void refuse(const QString& event, const QString& table, const QString& condition)
    {
        // PostgreSQL needs a plpgsql function raising the error and a row trigger with its
        // condition in parentheses. SQLite takes the condition and a RAISE(ABORT) body inline.
        // Both triggers are named falha, so one must be dropped before another is created.
        if (GetParam() == TestEngine::Postgresql)
            db->write(QStringList{
                QStringLiteral("CREATE OR REPLACE FUNCTION falha() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'falha forcada'; "
                               "END $$ LANGUAGE plpgsql"),
                QStringLiteral("CREATE TRIGGER falha BEFORE %1 ON %2 FOR EACH ROW WHEN (%3) EXECUTE FUNCTION falha()")
                    .arg(event, table, condition)});
        else
            db->write(QStringLiteral("CREATE TRIGGER falha BEFORE %1 ON %2 WHEN %3 BEGIN SELECT RAISE(ABORT, "
                                     "'falha forcada'); END")
                          .arg(event, table, condition));
    }
};

TEST_P(CommercialActionRulesTest, StoresCodesPaddedAndTheObservationInLinesOf55)
{
    // Company "01" is kept as given, while the unit is padded to eight characters ("0001" plus
    // four spaces). Client and promoter codes are zero-filled to five digits ("12" becomes
    // "00012"), and the family is padded to ten.
    EXPECT_EQ(rows(QStringLiteral("SELECT EMPRESA, UNIDADE, TIPO_EMPRESA, COD_EMPRESA, TIPO_REP, REPRESENTANTE, "
                                  "FAMILIA_VENDA FROM VNDAACOM")),
              QStringList{QStringLiteral("01|0001    |C|00012|R|00012|FAM1      ")});
    const QString sixty = QString(55, QLatin1Char('a')) + QStringLiteral("bbbbb");
    const QStringList pieces = CommercialActionSql::ObservationPieces(sixty);
    ASSERT_EQ(Insert(*db, record(QStringLiteral("20270301"), QStringLiteral("20270310")), pieces), Written::Saved);
    // Observation reads the lines back in order and joins them into the original text.
    EXPECT_EQ(Observation(*db, key(), QStringLiteral("20270301")), sixty);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM VNDAACOB WHERE DT_ACAO_COMER_INI = '20270301' AND "
                                   "LN_OBS_ACAO_COMER = '02' AND OBS_ACAO_COMERCIAL = 'bbbbb'")),
              1);

    // 6,000 characters keep their first 99 lines.
    const QStringList many = CommercialActionSql::ObservationPieces(QString(6000, QLatin1Char('x')));
    // 6000 / 55 is about 109.1, so an uncut split would give 110 pieces. The cap keeps 99.
    ASSERT_EQ(many.size(), 99);
    // Update replaces the two lines stored above rather than adding to them, which is why the
    // count is 99, not 101.
    ASSERT_EQ(Update(*db, record(QStringLiteral("20270301"), QStringLiteral("20270310")), many), Written::Saved);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM VNDAACOB WHERE DT_ACAO_COMER_INI = '20270301'")), 99);
    // 99 full lines of 55 characters make 5445 characters, and the rest of the 6000 is dropped.
    EXPECT_EQ(Observation(*db, key(), QStringLiteral("20270301")), QString(99 * 55, QLatin1Char('x')));
}

TEST_P(CommercialActionRulesTest, PeriodsOfOneKeyShareNoDay)
{
    // A second A1 action from 25/01 to 05/02 gives the seeded one a neighbour, leaving 21/01 to
    // 24/01 as the only free gap.
    ASSERT_EQ(Insert(*db, record(QStringLiteral("20270125"), QStringLiteral("20270205")), {}), Written::Saved);
    // Each case gives the answer for the start alone and, when an end is given, the answer for the
    // whole period. Both ends of a stored period count as taken days, as the cases on 20/01 and
    // 10/01 show.
    const struct {
        const char* name;
        const char* start;
        Start startAnswer;
        const char* end;  // nullptr: the start alone
        Period periodAnswer;
    } cases[] = {
        {"start inside", "20270115", Start::Taken, nullptr, Period::Accepted},
        {"start on the last day", "20270120", Start::Taken, nullptr, Period::Accepted},
        {"same start loads the action", "20270110", Start::Existing, "20270120", Period::Accepted},
        {"enclosing", "20270105", Start::Free, "20270130", Period::Collides},
        {"end inside", "20270105", Start::Free, "20270115", Period::Collides},
        {"end on the first day", "20270105", Start::Free, "20270110", Period::Collides},
        {"change of end into the neighbour", "20270110", Start::Existing, "20270130", Period::Collides},
        {"shorter end", "20270110", Start::Existing, "20270112", Period::Accepted},
        {"start after end", "20270122", Start::Free, "20270121", Period::StartAfterEnd},
        {"in the gap", "20270121", Start::Free, "20270124", Period::Accepted},
        {"before", "20270101", Start::Free, "20270109", Period::Accepted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckStart(*db, key(), QString::fromLatin1(c.start)), c.startAnswer);
        if (c.end) {
            // A start equal to a stored start is the action itself, so its own period is left out
            // of the overlap test. That is why shortening the end to 12/01 is accepted, while
            // moving it to 30/01 runs into the 25/01 action.
            EXPECT_EQ(CheckPeriod(*db, key(), QString::fromLatin1(c.start), QString::fromLatin1(c.end)), c.periodAnswer);
        }
    }

    // Another action type, promoter, company or unit overlaps freely.
    std::vector<Key> others(4, key());
    // Each copy of the key differs in one field only: action, promoter, company or unit.
    others[0].action = QStringLiteral("A2");
    others[1].promoter = QStringLiteral("7");
    others[2].company = QStringLiteral("02");
    others[3].unit = QStringLiteral("0002");
    for (const Key& other : others) {
        EXPECT_EQ(CheckStart(*db, other, QStringLiteral("20270115")), Start::Free);
        EXPECT_EQ(CheckPeriod(*db, other, QStringLiteral("20270105"), QStringLiteral("20270130")), Period::Accepted);
    }

    // The writes keep the rule too, whatever was checked before.
    EXPECT_EQ(Insert(*db, record(QStringLiteral("20270105"), QStringLiteral("20270115")), {QStringLiteral("x")}),
              Written::Collides);
    // A new action with the start of a stored one is answered Exists, even though its period lies
    // inside the stored one.
    EXPECT_EQ(Insert(*db, record(QStringLiteral("20270110"), QStringLiteral("20270112")), {QStringLiteral("x")}),
              Written::Exists);
    EXPECT_EQ(Update(*db, record(QStringLiteral("20270110"), QStringLiteral("20270130")), {QStringLiteral("x")}),
              Written::Collides);
    EXPECT_EQ(Insert(*db, record(QStringLiteral("20270105"), QStringLiteral("20270115"), key(QStringLiteral("A2"))), {}),
              Written::Saved);
    // A2 is the only new action kept: all three A1 writes above were refused, and the empty
    // observation list adds no line for A2.
    EXPECT_EQ(actions(), (QStringList{QStringLiteral("A1|20270110|20270120"), QStringLiteral("A1|20270125|20270205"),
                                      QStringLiteral("A2|20270105|20270115")}));
    EXPECT_EQ(lines(), QStringList{QStringLiteral("20270110|01|antiga")});
}

// Legacy rows stored under the old rule overlap: an action whose period is not changed can still be
// changed and deleted.
TEST_P(CommercialActionRulesTest, AnUnchangedPeriodIsAcceptedEvenWhereOldRowsOverlap)
{
    // Inserted directly, past the rules, this row runs from 05/01 to 15/01 and overlaps the seeded
    // 10/01 to 20/01 action.
    db->write(QStringLiteral("INSERT INTO VNDAACOM (EMPRESA, UNIDADE, TIPO_EMPRESA, COD_EMPRESA, ACAO_COMERCIAL, "
                             "DT_ACAO_COMER_INI, TIPO_REP, REPRESENTANTE, DT_ACAO_COMER_FIN, FAMILIA_VENDA) VALUES "
                             "('01', '0001    ', 'C', '00012', 'A1', '20270105', 'R', '00012', '20270115', 'FAM1      ')"));
    // The period is the stored one unchanged, so the overlap with the seeded action does not
    // refuse it.
    EXPECT_EQ(CheckPeriod(*db, key(), QStringLiteral("20270105"), QStringLiteral("20270115")), Period::Accepted);
    EXPECT_EQ(Update(*db, record(QStringLiteral("20270105"), QStringLiteral("20270115")), {QStringLiteral("nova")}),
              Written::Saved);
    // Moving the end one day, to 16/01, makes it a changed period, and that period overlaps the
    // seeded action.
    EXPECT_EQ(Update(*db, record(QStringLiteral("20270105"), QStringLiteral("20270116")), {}), Written::Collides);
    // Only the legacy row goes. The seeded action and its "antiga" line remain.
    EXPECT_EQ(Delete(*db, key(), QStringLiteral("20270105")), Deletion::Deleted);
    EXPECT_EQ(actions(), QStringList{QStringLiteral("A1|20270110|20270120")});
    EXPECT_EQ(lines(), QStringList{QStringLiteral("20270110|01|antiga")});
}

TEST_P(CommercialActionRulesTest, AFailureBetweenTheRowsWritesNothing)
{
    refuse(QStringLiteral("INSERT"), QStringLiteral("VNDAACOB"), QStringLiteral("NEW.LN_OBS_ACAO_COMER = '02'"));
    const QStringList two{QStringLiteral("um"), QStringLiteral("dois")};
    // A refused Insert or Update reaches the caller as a DbError rather than as a Written answer.
    EXPECT_THROW(Insert(*db, record(QStringLiteral("20270301"), QStringLiteral("20270310")), two), DbError);
    // The Update would shorten the seeded action to 12/01 and replace its line. The check below
    // shows that its end and its "antiga" line both survive.
    EXPECT_THROW(Update(*db, record(QStringLiteral("20270110"), QStringLiteral("20270112")), two), DbError);
    EXPECT_EQ(actions(), QStringList{QStringLiteral("A1|20270110|20270120")});
    EXPECT_EQ(lines(), QStringList{QStringLiteral("20270110|01|antiga")});

    // PostgreSQL needs the table in DROP TRIGGER, while SQLite takes the name alone.
    db->write(QStringLiteral("DROP TRIGGER falha") +
              (GetParam() == TestEngine::Postgresql ? QStringLiteral(" ON VNDAACOB") : QString()));
    refuse(QStringLiteral("DELETE"), QStringLiteral("VNDAACOM"), QStringLiteral("OLD.DT_ACAO_COMER_INI = '20270110'"));
    // A delete refused by the server is answered Refused instead of throwing, unlike the refused
    // writes above.
    EXPECT_EQ(Delete(*db, key(), QStringLiteral("20270110")), Deletion::Refused);
    EXPECT_EQ(actions(), QStringList{QStringLiteral("A1|20270110|20270120")});
    EXPECT_EQ(lines(), QStringList{QStringLiteral("20270110|01|antiga")});
}

TEST_P(CommercialActionRulesTest, ALockByAnotherWorkstationWritesNothing)
{
    // A second connection stands in for another workstation.
    auto other = target->connect();
    {
        // Locks taken by the statements below last until holding goes out of scope at the closing
        // brace.
        Transaction holding(*other);
        // The update locks the seeded action's row.
        other->execute(QStringLiteral("UPDATE VNDAACOM SET FAMILIA_VENDA = 'OUTRA' WHERE DT_ACAO_COMER_INI = '20270110'"));
        // The same new action, being stored by the other workstation.
        other->execute(QStringLiteral("INSERT INTO VNDAACOM (EMPRESA, UNIDADE, TIPO_EMPRESA, COD_EMPRESA, ACAO_COMERCIAL, "
                                      "DT_ACAO_COMER_INI, TIPO_REP, REPRESENTANTE, DT_ACAO_COMER_FIN, FAMILIA_VENDA) VALUES "
                                      "('01', '0001    ', 'C', '00012', 'A1', '20270301', 'R', '00012', '20270302', 'X')"));
        // The Update, Delete and Insert must each answer Locked. The Insert clashes with the other
        // connection's uncommitted row of the same key and start.
        EXPECT_EQ(Update(*db, record(QStringLiteral("20270110"), QStringLiteral("20270112")), {QStringLiteral("n")}),
                  Written::Locked);
        EXPECT_EQ(Delete(*db, key(), QStringLiteral("20270110")), Deletion::Locked);
        EXPECT_EQ(Insert(*db, record(QStringLiteral("20270301"), QStringLiteral("20270305")), {QStringLiteral("n")}),
                  Written::Locked);
    }
    // Once holding has ended, the other connection's insert is not kept and nothing from the
    // locked attempts was written.
    EXPECT_EQ(actions(), QStringList{QStringLiteral("A1|20270110|20270120")});
    EXPECT_EQ(lines(), QStringList{QStringLiteral("20270110|01|antiga")});
    EXPECT_EQ(Delete(*db, key(), QStringLiteral("20270110")), Deletion::Deleted);
    // Deleting the action also removes its observation lines, so both tables end empty.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM VNDAACOM")) + count(QStringLiteral("SELECT COUNT(*) FROM VNDAACOB")), 0);
}

// Client C 00012 active, promoter R 00012 of an inactive status, company 01 and family FAM1.
TEST_P(CommercialActionRulesTest, TheFieldChecksDescribeStoredCodesOnly)
{
    // Status 'IN' is stored as inactive with a trailing space ('S '), which the promoter check
    // below must still read as inactive.
    db->write(QStringList{
        QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL, AEMPR_STATUS) VALUES ('C', "
                       "'00012', 'Cliente SA', 'AT')"),
        QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL, AEMPR_STATUS) VALUES ('R', "
                       "'00012', 'Promotor Ltda', 'IN')"),
        QStringLiteral("INSERT INTO GRLASTEM (ASTEM_CODIGO, ASTEM_INATIVO) VALUES ('AT', 'N')"),
        QStringLiteral("INSERT INTO GRLASTEM (ASTEM_CODIGO, ASTEM_INATIVO) VALUES ('IN', 'S ')"),
        QStringLiteral("INSERT INTO Empresa (Codigo, Nome) VALUES ('01', 'Matriz Ltda')"),
        QStringLiteral("INSERT INTO GRLAFAVE (AFAVE_CODIGO, AFAVE_DESCRICAO) VALUES ('FAM1      ', 'Bebidas')")});

    // The client is searched with the unpadded "12" and found under its stored "00012".
    const std::optional<Party> client = FindParty(*db, QStringLiteral("C"), QStringLiteral("12"));
    ASSERT_TRUE(client.has_value());
    EXPECT_EQ(client->name, QStringLiteral("Cliente SA"));
    EXPECT_FALSE(client->inactive);
    const std::optional<Party> promoter = FindParty(*db, QStringLiteral("R"), QStringLiteral("12"));
    ASSERT_TRUE(promoter.has_value());
    EXPECT_TRUE(promoter->inactive);
    // An unknown client gives no value instead of an empty Party.
    EXPECT_FALSE(FindParty(*db, QStringLiteral("C"), QStringLiteral("13")).has_value());

    EXPECT_EQ(ServingCompanyName(*db, QStringLiteral("01")), QStringLiteral("Matriz Ltda"));
    EXPECT_EQ(ServingCompanyName(*db, QStringLiteral("02")), std::nullopt);
    EXPECT_EQ(ActionTypeDescription(*db, QStringLiteral("A2")), QStringLiteral("Degustacao"));
    EXPECT_EQ(ActionTypeDescription(*db, QStringLiteral("A9")), std::nullopt);
    // The unpadded FAM1 finds the family stored as 'FAM1      '.
    EXPECT_EQ(FamilyDescription(*db, QStringLiteral("FAM1")), QStringLiteral("Bebidas"));
    EXPECT_EQ(FamilyDescription(*db, QStringLiteral("FAM2")), std::nullopt);
}

// The action of client 00012, and one of client 00020 added here: the walk between clients comes
// round at the ends; an action is found by its start only.
TEST_P(CommercialActionRulesTest, OneActionFoundAndTheWalkBetweenClientsComesRound)
{
    // FindAction matches the exact start date, and value(0, column) reads the first row.
    EXPECT_EQ(FindAction(*db, key(), QStringLiteral("20270110")).value(0, u"DT_ACAO_COMER_FIN"),
              QStringLiteral("20270120"));
    // 11/01 lies inside the action's period but is not its start, so no row comes back.
    EXPECT_TRUE(FindAction(*db, key(), QStringLiteral("20270111")).isEmpty());

    Key other = key();
    other.client = QStringLiteral("20");
    ASSERT_EQ(Insert(*db, record(QStringLiteral("20270301"), QStringLiteral("20270302"), other), {}), Written::Saved);
    using CommercialActionSql::Direction;
    // Returns the client code of the first row NeighbourClient gives for the given direction.
    const auto reached = [&](Direction direction, const char* client) {
        return NeighbourClient(*db, direction, kind(), QString::fromLatin1(client)).value(0, u"COD_EMPRESA");
    };
    // With clients 00012 and 00020, going forward from 00020 and back from 00012 both come round
    // to the other end.
    EXPECT_EQ(reached(Direction::Next, "12"), QStringLiteral("00020"));
    EXPECT_EQ(reached(Direction::Next, "20"), QStringLiteral("00012"));
    EXPECT_EQ(reached(Direction::Previous, "20"), QStringLiteral("00012"));
    EXPECT_EQ(reached(Direction::Previous, "12"), QStringLiteral("00020"));

    db->write(QStringList{QStringLiteral("DELETE FROM VNDAACOB"), QStringLiteral("DELETE FROM VNDAACOM")});
    // With no actions left there is no client to walk to, and the result is empty.
    EXPECT_TRUE(NeighbourClient(*db, Direction::Next, kind(), QStringLiteral("12")).isEmpty());
}

// Each TEST_P above runs under the engines this macro instantiates. GetParam() separates them
// where the SQL differs.
INSTANTIATE_ON_BOTH_ENGINES(CommercialActionRulesTest);

}  // namespace
