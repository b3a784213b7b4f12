/*
 * Tests the time-entry rules against a database on each engine. Every entry this module writes
 * becomes two rows: one in HORASRECOCOR and a twin in APONTAMENTO with origin XAT. The tests check
 * that insert, change and delete keep the twins equal, that a refused write leaves neither row
 * behind, and that overlaps are found. They also cover the lookups an entry needs, the walk
 * through entries and the duration arithmetic. SetUp seeds one open occurrence, entry() builds
 * entries on it, storeForeign adds rows of other origins, and twins() and expectTwinsEqual()
 * compare the two tables.
 */
#include "core/SqlDialect.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "occurrences/TimeEntryRules.h"
#include "support/DatabaseTestBase.h"

#include <gtest/gtest.h>

namespace {

using namespace TimeEntryRules;
using TimeEntrySql::Entry;

// These are the eight columns both tables share, in the order twins() reads them by index 0 to 7.
// The suite query appends ORIGEM, CODIGOEMP and APLICACAO as indexes 8, 9 and 10.
const QString Columns = QStringLiteral("RECURSO, DATAINI, INICIO, FIM, QUANTIDADE, UNIDMEDIDA, ATIVIDADE, DESCRICAO");

// Client C 00001 with its open occurrence 0000000001 under contract CTR1, served by suite company 01,
// whose resource ANA records time.
class TimeEntryRulesTest : public DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        // Nothing is seeded when the base marked the test skipped.
        if (IsSkipped())
            return;
        // The padded literals such as 'SUP       ' and 'CTR1           ' fill the fixed widths of
        // their columns, and the later comparisons expect the same padded forms back.
        db->write(QStringList{
            QStringLiteral("INSERT INTO STATUSOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('AB', 'Aberta', 'S')"),
            QStringLiteral("INSERT INTO TIPOOCOR (CODIGO, DESCRICAO, ATIVO) VALUES ('SUP       ', 'Suporte', 'S')"),
            QStringLiteral("INSERT INTO CADOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Descricao, RespOcor, TipoOcor, "
                           "Status, Responsavel, Aplicacao, CodigoEmp, Unidade, MatrCad, MatrConc, CodigoMatricula) "
                           "VALUES ('C', '00001', '0000000001', 'Servidor parado', 'x', 'SUP       ', 'AB', 'DEMO', "
                           "'CTR1           ', '01', '0001', 'DEMO', ' ', 'DEMO')")});
    }


    // Every entry hangs on the seeded occurrence, resource ANA and serving company 01; only start,
    // end and description vary.
    static Entry entry(const QString& start, const QString& end, const QString& description = QStringLiteral("Ajuste"))
    {
        Entry e;
        e.clientType = QStringLiteral("C");
        e.clientCode = QStringLiteral("00001");
        e.number = QStringLiteral("0000000001");
        e.servingCompany = QStringLiteral("01");
        e.application = QStringLiteral("CTR1");
        e.resource = QStringLiteral("ANA");
        e.date = QStringLiteral("10122026");
        e.start = start;
        e.end = end;
        // A blank end marks a quantity entry rather than a time range. An end of "    " gives 3.00
        // in UN, while "1145" gives 1.00 in HORA; the first test reads that 3.0 back.
        e.quantitySql = end.trimmed().isEmpty() ? QStringLiteral("3.00") : QStringLiteral("1.00");
        e.unit = end.trimmed().isEmpty() ? QStringLiteral("UN") : QStringLiteral("HORA");
        e.activity = QStringLiteral("DEV");
        e.description = description;
        e.userId = QStringLiteral("DEMO");
        e.today = QStringLiteral("10122026");
        return e;
    }

    // An entry of another module of the suite.
    void storeForeign(const QString& origin, const QString& start, const QString& end)
    {
        // SqlDate renders the day in the literal form of the running engine, while the times and
        // the origin are spliced in as plain strings.
        db->write(QStringLiteral("INSERT INTO APONTAMENTO (CODIGOEMP, APLICACAO, RECURSO, DATAINI, INICIO, FIM, "
                                 "QUANTIDADE, UNIDMEDIDA, ATIVIDADE, DESCRICAO, ORIGEM, MATRICULA) VALUES ('01', "
                                 "'CTR1           ', 'ANA       ', %1, '%2', '%3', 1, 'HORA', 'DEV', 'Outro modulo', "
                                 "'%4', 'OUTRO')")
                      .arg(SqlDate(QStringLiteral("10122026"), kind()), start, end, origin));
    }

    // The two rows of every entry of this module, as "twin | twin", with the origin of the suite's row.
    QStringList twins()
    {
        // Both tables are sorted by INICIO so that row i of one lines up with row i of the other.
        // Only XAT rows are read from APONTAMENTO, which keeps other modules' rows out of the
        // pairing.
        const ResultSet own = db->read(QStringLiteral("SELECT %1 FROM HORASRECOCOR ORDER BY INICIO").arg(Columns));
        const ResultSet suite = db->read(
            QStringLiteral("SELECT %1, ORIGEM, CODIGOEMP, APLICACAO FROM APONTAMENTO WHERE ORIGEM = 'XAT' ORDER BY INICIO")
                .arg(Columns));
        QStringList out;
        for (qsizetype i = 0; i < std::max(own.rowCount(), suite.rowCount()); ++i) {
            QStringList a, b;
            for (int c = 0; c < 8; ++c) {
                a << (i < own.rowCount() ? own.value(i, c) : QStringLiteral("<none>"));
                b << (i < suite.rowCount() ? suite.value(i, c) : QStringLiteral("<none>"));
            }
            if (i < suite.rowCount())
                b << suite.value(i, 8) << suite.value(i, 9) << suite.value(i, 10);
            out << a.join(QLatin1Char(';')) + QStringLiteral(" | ") + b.join(QLatin1Char(';'));
        }
        return out;
    }

    // Every pair must have eight equal shared columns, and the suite half must then carry origin
    // XAT, serving company 01 and the contract padded to fifteen characters.
    void expectTwinsEqual()
    {
        for (const QString& pair : twins()) {
            const QStringList halves = pair.split(QStringLiteral(" | "));
            ASSERT_EQ(halves.size(), 2);
            EXPECT_TRUE(halves[1].startsWith(halves[0] + QStringLiteral(";XAT;01;CTR1           "))) << pair.toStdString();
        }
    }

    // This reads the quantity of the own row with this start and assumes exactly one such row
    // exists.
    double quantity(const QString& start)
    {
        return stored(QStringLiteral("SELECT QUANTIDADE FROM HORASRECOCOR WHERE INICIO = '%1'").arg(start)).toDouble();
    }

};

TEST_P(TimeEntryRulesTest, InsertChangeAndDeleteKeepTheTwinsEqualAndLeaveOtherModulesAlone)
{
    // This LOM row must stay untouched through every write of this module, which the count at the
    // end of the test checks.
    storeForeign(QStringLiteral("LOM"), QStringLiteral("1500"), QStringLiteral("1600"));
    ASSERT_EQ(Insert(*db, entry(QStringLiteral("0930"), QStringLiteral("1145")), kind()), Written::Saved);
    ASSERT_EQ(Insert(*db, entry(QStringLiteral("1300"), TimeEntrySql::BlankEnd), kind()), Written::Saved);
    // The LOM row is not counted, because twins() only pairs XAT rows.
    ASSERT_EQ(twins().size(), 2);
    expectTwinsEqual();
    // The resource comes back padded to ten characters.
    EXPECT_TRUE(twins().at(1).startsWith(QStringLiteral("ANA       ;"))) << twins().at(1).toStdString();
    // A blank end is stored as four spaces, not as null.
    EXPECT_TRUE(twins().at(1).contains(QStringLiteral(";1300;    ;"))) << twins().at(1).toStdString();
    EXPECT_EQ(quantity(QStringLiteral("1300")), 3.0);

    // The entry is found by its start 0930, and the change moves its end to 1200 and replaces its
    // description in both tables.
    ASSERT_EQ(Update(*db, entry(QStringLiteral("0930"), QStringLiteral("1200"), QStringLiteral("Revisto")), kind()),
              Written::Saved);
    expectTwinsEqual();
    EXPECT_TRUE(twins().at(0).contains(QStringLiteral(";0930;1200;"))) << twins().at(0).toStdString();
    EXPECT_TRUE(twins().at(0).contains(QStringLiteral(";HORA;DEV;Revisto"))) << twins().at(0).toStdString();

    ASSERT_EQ(Delete(*db, entry(QStringLiteral("0930"), QStringLiteral("1200")), kind()), Deletion::Deleted);
    ASSERT_EQ(twins().size(), 1);
    expectTwinsEqual();
    // Deleting the 0930 entry removed only its own twins, so the foreign row remains.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM APONTAMENTO WHERE ORIGEM = 'LOM'")), 1);

    // An entry deleted meanwhile by another workstation is not "changed" into nothing.
    EXPECT_EQ(Update(*db, entry(QStringLiteral("0930"), QStringLiteral("1200")), kind()), Written::Gone);
    // Gone leaves the table as it was, with one pair still present.
    EXPECT_EQ(twins().size(), 1);
}

TEST_P(TimeEntryRulesTest, ASecondStatementThatFailsLeavesNeitherRowWritten)
{
    ASSERT_EQ(Insert(*db, entry(QStringLiteral("0800"), QStringLiteral("0900")), kind()), Written::Saved);
    // This snapshot is compared after the refused writes.
    const QStringList before = twins();
    // From now on the suite's table refuses every write.
    if (GetParam() == TestEngine::Sqlite) {
        for (const char* op : {"INSERT", "UPDATE", "DELETE"})
            db->execute(QStringLiteral("CREATE TRIGGER REFUSE_%1 BEFORE %1 ON APONTAMENTO BEGIN SELECT "
                                       "RAISE(ABORT, 'refused by the suite'); END")
                            .arg(QString::fromLatin1(op)));
    } else {
        db->execute(QStringLiteral("CREATE FUNCTION refuse_apontamento() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION "
                                   "'refused by the suite'; END $$ LANGUAGE plpgsql"));
        db->execute(QStringLiteral("CREATE TRIGGER REFUSE_ALL BEFORE INSERT OR UPDATE OR DELETE ON APONTAMENTO FOR EACH "
                                   "ROW EXECUTE FUNCTION refuse_apontamento()"));
    }
    // The own row is written first, so this failure also proves the HORASRECOCOR insert was undone
    // along with the refused suite insert.
    EXPECT_THROW(Insert(*db, entry(QStringLiteral("1000"), QStringLiteral("1100")), kind()), DbError);
    EXPECT_THROW(Update(*db, entry(QStringLiteral("0800"), QStringLiteral("0945"), QStringLiteral("Mudou")), kind()),
                 DbError);
    // A refused delete is reported as Deletion::Refused rather than thrown.
    EXPECT_EQ(Delete(*db, entry(QStringLiteral("0800"), QStringLiteral("0900")), kind()), Deletion::Refused);
    // Neither table changed, so the three failed writes left no half-written pair.
    EXPECT_EQ(twins(), before);
    expectTwinsEqual();
}

// One entry of this module from 10:00 to 11:00, and one of the other module ("LOM") from 13:00 to 14:00.
TEST_P(TimeEntryRulesTest, OverlapsAtTheStartAndAtTheEnd)
{
    ASSERT_EQ(Insert(*db, entry(QStringLiteral("1000"), QStringLiteral("1100")), kind()), Written::Saved);
    storeForeign(QStringLiteral("LOM"), QStringLiteral("1300"), QStringLiteral("1400"));
    // The OUT row tests an origin other than XAT or LOM.
    storeForeign(QStringLiteral("OUT"), QStringLiteral("1600"), QStringLiteral("1700"));
    // originAtStart is the origin of an entry covering the start, ownStart is the INICIO of this
    // module's entry found at the start, and endOverlaps is the expected EndOverlaps result.
    struct Case {
        const char* start;
        const char* end;
        const char* originAtStart;
        const char* ownStart;
        bool endOverlaps;
    } cases[] = {
        {"1000", "1030", "XAT", "1000", true},   // the same start
        {"1030", "1045", "XAT", "1000", true},   // inside
        {"1100", "1130", "XAT", "1000", false},  // touching the end of the other
        {"0900", "1000", "", "", true},          // touching its start
        {"0900", "1200", "", "", true},          // enclosing it
        {"1130", "1230", "", "", false},         // free
        {"1200", "    ", "", "", false},         // later the same day, end not typed yet
        {"1330", "1345", "LOM", "", true},       // inside the other module's entry
        {"1630", "1800", "OUT", "", false},      // inside an entry of another origin, ending after it
    };
    // Two worked edges: 1100-1130 still reports the 1000-1100 entry at its start, yet its end does
    // not overlap. For 0900-1000 the start is free, but the end touching 1000 counts as an
    // overlap.
    for (const Case& c : cases) {
        const Entry e = entry(QString::fromLatin1(c.start), QString::fromLatin1(c.end));
        SCOPED_TRACE(std::string(c.start) + "-" + c.end);
        EXPECT_EQ(OriginAtStart(*db, e, kind()), QString::fromLatin1(c.originAtStart));
        const OwnEntry own = OccurrenceEntryAtStart(*db, e, kind());
        EXPECT_EQ(own.row.firstValue(u"INICIO").value_or(QString()), QString::fromLatin1(c.ownStart));
        // startsThere holds only when the starts match exactly. It is true for 1000-1030 and false
        // for 1030-1045, although both find the 1000 entry.
        EXPECT_EQ(own.startsThere, e.start == QString::fromLatin1(c.ownStart));
        // The end is checked only for time ranges, so the 1200 case with a blank end is skipped
        // here.
        if (TimeEntrySql::IsTimeRange(e)) {
            EXPECT_EQ(EndOverlaps(*db, e, false, kind()), c.endOverlaps);
        }
    }
    // The entry being changed does not overlap itself; another one still does.
    EXPECT_FALSE(EndOverlaps(*db, entry(QStringLiteral("1000"), QStringLiteral("1100")), true, kind()));
    EXPECT_TRUE(EndOverlaps(*db, entry(QStringLiteral("0930"), QStringLiteral("1030")), true, kind()));
}

TEST_P(TimeEntryRulesTest, TwoWorkstationsRecordingTheSameStartTheSecondIsAnOverlap)
{
    // This opens a second connection to the same database, standing in for another workstation.
    auto other = target->connect();
    const Entry mine = entry(QStringLiteral("1000"), QStringLiteral("1100"), QStringLiteral("Primeira"));
    const Entry theirs = entry(QStringLiteral("1000"), QStringLiteral("1130"), QStringLiteral("Segunda"));
    // Both pass the checks before either writes.
    ASSERT_TRUE(OriginAtStart(*db, mine, kind()).isEmpty());
    ASSERT_TRUE(OriginAtStart(*other, theirs, kind()).isEmpty());
    // Both entries pass the checks while the table is still empty.
    ASSERT_FALSE(EndOverlaps(*other, theirs, false, kind()));

    EXPECT_EQ(Insert(*db, mine, kind()), Written::Saved);
    // The overlap is caught again at write time: the second insert at 1000 gets Overlap rather
    // than Saved.
    EXPECT_EQ(Insert(*other, theirs, kind()), Written::Overlap);
    ASSERT_EQ(twins().size(), 1);
    // Only the first writer's row exists, with its description "Primeira".
    EXPECT_TRUE(twins().at(0).contains(QStringLiteral("Primeira"))) << twins().at(0).toStdString();
    expectTwinsEqual();
}

// Contract CTR1 (closed), client C 00001 with its short name, resource ANA of group G1 counted in "UN",
// resource BIA of a group without a unit, and activity DEV.
TEST_P(TimeEntryRulesTest, TheFieldChecksReadWhatTheEntryNeeds)
{
    // Each seeded value sits behind one of the lookups below. BIA's group G2 has no GRUPORECURSO
    // row, and CAIO differs from ANA only in the last column.
    db->write(QStringList{
        QStringLiteral("INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_DESCRICAO, AAPLC_DATA_INI, AAPLC_DATA_ENC, "
                       "AAPLC_ENCERRADA) VALUES ('CTR1           ', 'Contrato um   ', '20260101', '20261231', 'S')"),
        QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_NOME_ABREV) VALUES ('C', '00001', 'CLIENTE  ')"),
        QStringLiteral("INSERT INTO CADRECURSOS VALUES ('01', 'ANA       ', 'Ana Souza   ', 'G1', 'S', 'N')"),
        QStringLiteral("INSERT INTO CADRECURSOS VALUES ('01', 'BIA       ', 'Bia', 'G2', 'S', 'N')"),
        QStringLiteral("INSERT INTO CADRECURSOS VALUES ('01', 'CAIO      ', 'Caio', 'G1', 'S', 'S')"),
        QStringLiteral("INSERT INTO GRUPORECURSO VALUES ('01', 'G1', 'UN')"),
        QStringLiteral("INSERT INTO CADATIVIDADE VALUES ('DEV', 'Desenvolvimento', 50)"),
        QStringLiteral("UPDATE CADOCOR SET Cadastro = '2026-12-01 08:00:00'")});

    const std::optional<Application> contract = FindApplication(*db, QStringLiteral("CTR1"));
    ASSERT_TRUE(contract.has_value());
    // The description comes back trimmed of its column padding.
    EXPECT_EQ(contract->description, QStringLiteral("Contrato um"));
    // Both limits keep their YYYYMMDD form.
    EXPECT_EQ(contract->startYmd + contract->closeYmd, QStringLiteral("2026010120261231"));
    EXPECT_TRUE(contract->closed);
    EXPECT_FALSE(FindApplication(*db, QStringLiteral("NADA")).has_value());

    const std::optional<Occurrence> open = FindOccurrence(*db, QStringLiteral("0000000001"), QStringLiteral("CTR1"));
    ASSERT_TRUE(open.has_value());
    // Only the date part of the Cadastro timestamp is kept.
    EXPECT_EQ(open->registration, QDate(2026, 12, 1));
    EXPECT_EQ(open->clientType + open->clientCode + QLatin1Char(' ') + open->servingCompany, QStringLiteral("C00001 01"));
    EXPECT_EQ(open->clientShortName, QStringLiteral("CLIENTE"));
    EXPECT_EQ(open->description, QStringLiteral("Servidor parado"));
    EXPECT_FALSE(open->concluded);
    // The same occurrence number under another contract is not found.
    EXPECT_FALSE(FindOccurrence(*db, QStringLiteral("0000000001"), QStringLiteral("CTR2")).has_value());
    // Setting a conclusion and removing the client register shows that the occurrence is still
    // found, though now concluded and without a client name.
    db->write(QStringList{QStringLiteral("UPDATE CADOCOR SET Conclusao = '2026-12-05 00:00:00'"),
                          QStringLiteral("DELETE FROM SUPAEMPR")});
    const std::optional<Occurrence> concluded = FindOccurrence(*db, QStringLiteral("0000000001"), QStringLiteral("CTR1"));
    ASSERT_TRUE(concluded.has_value());
    EXPECT_TRUE(concluded->concluded);
    EXPECT_EQ(concluded->clientShortName, QString());  // a client gone from the register names nobody

    const std::optional<Resource> ana = FindResource(*db, QStringLiteral("01"), QStringLiteral("ANA"));
    ASSERT_TRUE(ana.has_value());
    EXPECT_EQ(ana->description, QStringLiteral("Ana Souza"));
    // Unlike the description, the group unit keeps its padding to four characters.
    EXPECT_EQ(ana->groupUnit, QStringLiteral("UN  "));
    // A group with no unit row gives four blanks rather than no resource.
    EXPECT_EQ(FindResource(*db, QStringLiteral("01"), QStringLiteral("BIA"))->groupUnit, QStringLiteral("    "));
    EXPECT_FALSE(FindResource(*db, QStringLiteral("01"), QStringLiteral("CAIO")).has_value());  // inactive
    // A resource exists only under its serving company, so 02 finds nothing.
    EXPECT_FALSE(FindResource(*db, QStringLiteral("02"), QStringLiteral("ANA")).has_value());

    const std::optional<QString> activity = ActivityDescription(*db, QStringLiteral("DEV"), kind());
    ASSERT_TRUE(activity.has_value());
    // The overtime percentage 50 of the activity is appended to its description. startsWith leaves
    // room for whatever follows.
    EXPECT_TRUE(activity->startsWith(QStringLiteral("Desenvolvimento Hora Extra: 50"))) << activity->toStdString();
    EXPECT_FALSE(ActivityDescription(*db, QStringLiteral("XYZ"), kind()).has_value());
}

// Entries of ANA on contract CTR1 and of BIA on contract CTR2: the walk goes from one to the other and
// comes round at the ends.
TEST_P(TimeEntryRulesTest, TheWalkThroughAllEntriesComesRoundAtTheEnds)
{
    using TimeEntrySql::Direction;
    // With no entries at all, the walk returns an empty result.
    EXPECT_TRUE(NeighbourEntry(*db, Direction::Next, kind(), QString(), QString()).isEmpty());
    // A second occurrence, this one on CTR2, lets BIA's entry be stored.
    db->write(QStringLiteral("INSERT INTO CADOCOR (TipoEmpresa, CodigoEmpresa, Ocorrencia, Descricao, RespOcor, TipoOcor, "
                             "Status, Responsavel, Aplicacao, CodigoEmp, Unidade, MatrCad, MatrConc, CodigoMatricula) "
                             "VALUES ('C', '00001', '0000000002', 'Outra', 'x', 'SUP       ', 'AB', 'DEMO', "
                             "'CTR2           ', '01', '0001', 'DEMO', ' ', 'DEMO')"));
    ASSERT_EQ(Insert(*db, entry(QStringLiteral("0900"), QStringLiteral("1000")), kind()), Written::Saved);
    Entry bia = entry(QStringLiteral("0900"), QStringLiteral("1000"));
    bia.number = QStringLiteral("0000000002");
    bia.application = QStringLiteral("CTR2");
    bia.resource = QStringLiteral("BIA");
    ASSERT_EQ(Insert(*db, bia, kind()), Written::Saved);

    // The fields are trimmed because they come back padded.
    const auto reached = [&](Direction direction, const char* application, const char* resource) {
        const ResultSet found =
            NeighbourEntry(*db, direction, kind(), QString::fromLatin1(application), QString::fromLatin1(resource));
        return found.value(0, u"Aplicacao").trimmed() + QLatin1Char('/') + found.value(0, u"Recurso").trimmed();
    };
    // Blank keys start the walk at the first entry.
    EXPECT_EQ(reached(Direction::Next, "", ""), QStringLiteral("CTR1/ANA"));
    EXPECT_EQ(reached(Direction::Next, "CTR1", "ANA"), QStringLiteral("CTR2/BIA"));
    // Going Next from the last entry wraps round to the first.
    EXPECT_EQ(reached(Direction::Next, "CTR2", "BIA"), QStringLiteral("CTR1/ANA"));
    // Going Previous from the first entry wraps round to the last.
    EXPECT_EQ(reached(Direction::Previous, "CTR1", "ANA"), QStringLiteral("CTR2/BIA"));
    EXPECT_EQ(reached(Direction::Previous, "CTR2", "BIA"), QStringLiteral("CTR1/ANA"));
}

TEST(TimeEntryDurations, HoursWithTwoDecimalsAndTotalsInHoursAndMinutes)
{
    // The scale holds four decimals. 0930 to 1145 is 2h15, which is 2.25 hours or 22500.
    EXPECT_EQ(DurationHours(QStringLiteral("0930"), QStringLiteral("1145")), Currency::FromScaled(22500));
    // 0800 to 0940 is 1h40, or 1.6667 hours, which rounds to two decimals as 1.67, or 16700.
    EXPECT_EQ(DurationHours(QStringLiteral("0800"), QStringLiteral("0940")), Currency::FromScaled(16700));
    EXPECT_EQ(DurationText(QStringLiteral("0930"), QStringLiteral("1145")), QStringLiteral("02:15"));
    // The 1050 to 1110 range crosses the hour and still gives 20 minutes.
    EXPECT_EQ(DurationText(QStringLiteral("1050"), QStringLiteral("1110")), QStringLiteral("00:20"));

    Totals totals;
    EXPECT_EQ(totals.hoursText(), QStringLiteral("0:00"));
    totals.addRange(QStringLiteral("0800"), QStringLiteral("0940"));
    totals.addRange(QStringLiteral("1400"), QStringLiteral("1430"));
    totals.addQuantity(Currency::FromUnits(3));
    totals.addQuantity(Currency::FromScaled(15000));
    // The totals add 1h40 and 0h30 as minutes, giving 2:10, and 3 plus 1.5 gives a quantity of
    // 4.50.
    EXPECT_EQ(totals.hoursText(), QStringLiteral("2:10"));
    // The quantity is printed with a comma as the decimal separator.
    EXPECT_EQ(totals.quantityText(), QStringLiteral("4,50"));
}

// Every TEST_P above runs once per engine.
INSTANTIATE_ON_BOTH_ENGINES(TimeEntryRulesTest);

}  // namespace
