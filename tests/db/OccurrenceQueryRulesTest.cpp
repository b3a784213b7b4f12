/*
 * Checks the occurrence query, the situation query and the printed query report against rows
 * written by OccurrenceQueryFixture for the engine in use. Every QueryFilter starts from
 * defaults(), which opens all ranges, and each case narrows one thing. Results are read back as
 * short client/number strings so whole orderings, children included, can be compared at once. The
 * report test feeds the query's rows through ReportJob into LineDevice, which turns each printed
 * line into plain text, and compares every line with the expected column layout. Now fixes the
 * moment that the due and late checks compare against.
 */
#include "core/ReportJob.h"
#include "db/Database.h"
#include "queries/OccurrenceQueryRules.h"
#include "queries/OccurrenceQuerySql.h"
#include "core/ReportDevice.h"
#include "support/OccurrenceQueryFixture.h"
#include "support/DatabaseTestBase.h"

#include <gtest/gtest.h>

namespace {

using namespace OccurrenceQuerySql;
using namespace OccurrenceQueryRules;

// Fixed at 10/12/2026 09:30 so the late and due-from-now splits do not depend on the clock.
const QDateTime Now(QDate(2026, 12, 10), QTime(9, 30));

// The printed lines as text, trailing blanks cut.
class LineDevice : public ReportDevice {
public:
    // Holds a reference to the caller's list, which must outlive the device.
    explicit LineDevice(QStringList& lines) : lines_(lines) {}
    // 60 lines per page; the expected report has no page marker, so it fits on one.
    int linesPerPage() const override { return 60; }
    void advance(double) override {}
    void printLine(const QString& text) override
    {
        QString t = text;
        // Chops trailing spaces only, so expected lines need no padding at their ends while the
        // leading blanks that carry the columns stay.
        while (t.endsWith(QLatin1Char(' ')))
            t.chop(1);
        lines_ << t;
    }
    void rule() override {}
    // A marker line makes any page break visible in the comparison.
    void newPage() override { lines_ << QStringLiteral("<nova página>"); }
    void setFont() override {}
    void end() override {}
    bool ok() const override { return true; }

private:
    QStringList& lines_;
};

class OccurrenceQueryRulesTest : public DatabaseTestBase {
protected:
    // Seeds the fixture's statements for this engine unless the base SetUp skipped it.
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        if (IsSkipped())
            return;
        db->write(OccurrenceQueryFixture::Statements(kind()));
    }

    // Upper bounds of Z's at each field's width and a description range from 55 blanks to 55 'z'
    // let every row through the ranges, so only situation and status activity filter anything;
    // Normalise runs after the upper bounds are set.
    static QueryFilter defaults()
    {
        QueryFilter f;
        f.ranges.occurrenceFin = QStringLiteral("ZZZZZZZZZZ");
        f.ranges.typeFin = QStringLiteral("ZZZZZZZZZZ");
        f.ranges.responsibleFin = QStringLiteral("ZZZZZZZZZZZZZZZ");
        f.ranges.applicationFin = QStringLiteral("ZZZZZZZZZZZZZZZ");
        f.ranges.statusFin = QStringLiteral("ZZ");
        Normalise(f.ranges);
        f.descriptionIni = QString(55, QLatin1Char(' '));
        f.descriptionFin = QString(55, QLatin1Char('z'));
        f.now = Now;
        return f;
    }

    // Each row as "{client}/{number} {word or number} {HH:MM}".
    QStringList rows(const QString& sql)
    {
        // Sequencia 2 marks a child row, whose Ocorrencia column carries the word and Hora its
        // time; any other row is the occurrence itself, shown by client and the last digit of
        // cOcorrencia.
        const ResultSet result = db->read(sql);
        QStringList out;
        for (qsizetype r = 0; r < result.rowCount(); ++r) {
            QString line = result.value(r, u"cCodigoEmpresa") + QLatin1Char('/') +
                           result.value(r, u"cOcorrencia").right(1);
            if (result.value(r, u"Sequencia") == QStringLiteral("2"))
                line += QLatin1Char(' ') + result.value(r, u"Ocorrencia") + QLatin1Char(' ') + result.value(r, u"Hora");
            out << line;
        }
        return out;
    }
};

TEST_P(OccurrenceQueryRulesTest, TheQueryKeepsOnlyChildrenOfOccurrencesThatPassEveryFilter)
{
    // Each case names itself, changes the defaults, and lists the rows expected in query order.
    struct Case {
        const char* name;
        std::function<void(QueryFilter&)> change;
        QStringList expected;
    };
    // Occurrence 1 of client 00001 followed by its follow-up and its two responses, the rows
    // several cases share.
    const QStringList firstWithChildren{"00001/1", "00001/1 HISTÓRICO 10:00", "00001/1 RESPOSTA 09:15",
                                        "00001/1 RESPOSTA 14:30"};
    const std::vector<Case> cases{
        // Open, due from now on, active: the late one, the concluded one and the inactive one stay out,
        // and so do their response and follow-up.
        {"defaults", [](QueryFilter&) {}, firstWithChildren + QStringList{"00002/1", "00002/2"}},
        {"like with %", [](QueryFilter& f) {
             // With like set, descriptionIni is the pattern and % stands for any run of
             // characters.
             f.like = true;
             f.descriptionIni = QStringLiteral("%REDE%");
         },
         firstWithChildren + QStringList{"00002/1"}},
        {"like without %: the exact text", [](QueryFilter& f) {
             f.like = true;
             f.descriptionIni = QStringLiteral("REDE");
         },
         {"00002/1"}},
        {"late only", [](QueryFilter& f) { f.situations = {false, true, false}; }, {"00001/2"}},
        {"concluded only", [](QueryFilter& f) { f.situations = {false, false, true}; },
         {"00001/3", "00001/3 RESPOSTA 09:00"}},
        {"inactive statuses only", [](QueryFilter& f) {
             f.active = false;
             f.inactive = true;
         },
         {"00001/4", "00001/4 HISTÓRICO 11:00"}},
        {"a type range leaves out the children of the other types", [](QueryFilter& f) {
             // Situations are open, late and concluded in that order, as the late-only and
             // concluded-only cases show; with all three on, only the type range filters.
             f.situations = {true, true, true};
             // Type codes compare at their ten-character width, so both bounds are padded.
             f.ranges.typeIni = Sql::PadRight(QStringLiteral("SUPORTE"), 10);
             f.ranges.typeFin = Sql::PadRight(QStringLiteral("SUPORTE"), 10);
         },
         {"00001/3", "00001/3 RESPOSTA 09:00", "00002/1", "00002/2"}},
        {"in progress, every situation and status", [](QueryFilter& f) {
             f.situations = {true, true, true};
             f.inProgress = true;
             f.inactive = true;
         },
         firstWithChildren + QStringList{"00001/3", "00001/3 RESPOSTA 09:00", "00001/4", "00001/4 HISTÓRICO 11:00"}},
        {"description between", [](QueryFilter& f) {
             f.situations = {true, true, true};
             // Description bounds padded to 55; from 'B' to 'C' only occurrence 3 qualifies.
             f.descriptionIni = Sql::PadRight(QStringLiteral("B"), 55);
             f.descriptionFin = Sql::PadRight(QStringLiteral("C"), 55);
         },
         {"00001/3", "00001/3 RESPOSTA 09:00"}},
        {"nothing found", [](QueryFilter& f) { f.ranges.companyTypeIni = f.ranges.companyTypeFin = QStringLiteral("F"); },
         {}},
    };
    for (const Case& c : cases) {
        // Every case starts from fresh defaults, so no change carries over to the next.
        QueryFilter f = defaults();
        c.change(f);
        const QStringList found = rows(OccurrenceQuery(f, kind()));
        // The failure message names the case and lists what was found, separated by |.
        EXPECT_EQ(found, c.expected) << c.name << ": " << found.join(QLatin1Char('|')).toStdString();
    }
}

TEST_P(OccurrenceQueryRulesTest, TheSituationQuerySelectsAPeriodOfTheChosenDate)
{
    // Runs the situation query over the default ranges with inactive statuses included, and
    // returns client/number:Acompanha for each row in query order.
    auto run = [&](DateChoice date, Situations situations, const QString& start, const QString& end) {
        SituationFilter f;
        const QueryFilter d = defaults();
        f.ranges = d.ranges;
        f.now = Now;
        f.situations = situations;
        f.inactive = true;
        f.date = date;
        // Period bounds as DDMMYYYY digits; an empty bound leaves that end open, as the forecast
        // case shows.
        f.startDigits = start;
        f.endDigits = end;
        const ResultSet result = db->read(SituationQuery(f, kind()));
        QStringList out;
        for (qsizetype r = 0; r < result.rowCount(); ++r)
            out << result.value(r, u"CodigoEmpresa") + QLatin1Char('/') + result.value(r, u"Ocorrencia").right(1) +
                       QLatin1Char(':') + result.value(r, u"Acompanha");
        return out;
    };
    // Open occurrences have no conclusion date: they come first, before the concluded one.
    EXPECT_EQ(run(DateChoice::Conclusion, {true, false, true}, {}, {}),
              (QStringList{"00001/1:1", "00001/4:1", "00002/1:0", "00002/2:0", "00001/3:1"}));
    // With a period on the conclusion, open occurrences never appear.
    EXPECT_EQ(run(DateChoice::Conclusion, {true, true, true}, "01112026", "30112026"), QStringList{"00001/3:1"});
    // The final day counts whole; the rows come in the order of the date.
    EXPECT_EQ(run(DateChoice::Registration, {true, true, true}, "08122026", "08122026"),
              (QStringList{"00002/1:0", "00001/4:1", "00002/2:0"}));
    // With no start only the end bound applies, and among late occurrences only 00001/2 qualifies.
    EXPECT_EQ(run(DateChoice::Forecast, {false, true, false}, {}, "09122026"), QStringList{"00001/2:0"});
}

TEST_P(OccurrenceQueryRulesTest, TheReportPrintsAnOccurrenceWithItsResponsesAndFollowUp)
{
    QueryFilter f = defaults();
    // Upper bounds of C and 00001 confine the report to the first client.
    f.ranges.companyTypeFin = QStringLiteral("C");
    f.ranges.companyCodeFin = QStringLiteral("00001");
    const ResultSet rows = db->read(OccurrenceQuery(f, kind()));
    QStringList lines;
    LineDevice device(lines);
    // The page header callback prints one marker line and returns 1.
    ReportJob job(device, [](ReportJob& j, int) {
        j.PrintLine(1, QStringLiteral("<cabeçalho>"));
        return 1;
    });
    TextReader texts(*db, kind());
    PrintQueryReport(job, rows, {false, false, true}, texts, Now);
    // Child lines start at column 44 and continuation lines at column 55; the occurrence line
    // itself starts at column 0.
    const QString blanks55(55, QLatin1Char(' '));
    const QString blanks44(44, QLatin1Char(' '));
    // Dates print as DD/MM/YYYY and values with a decimal comma; the long text wraps after 90
    // characters.
    const QStringList expected{
        QStringLiteral("<cabeçalho>"),
        QString(),
        QStringLiteral("C00001 Alfa Comercio Ltda                              0000000001 Falha na REDE local"),
        blanks55 + QStringLiteral("04/12/2026 10:00 11/12/2026 10:00                  3,96 Carla Cliente"),
        blanks55 + QStringLiteral("CTR1            REDE      -Rede                           AB-Aberta               DEMO"),
        QString(),
        QString(),  // the blank key and name reach column 54: the word goes to the next line
        blanks44 + QStringLiteral("HISTÓRICO  09/12/2026 10:00 Ana") + QString(53, QLatin1Char(' ')) +
            QStringLiteral("CT-Contato"),
        QString(72, QLatin1Char(' ')) + QStringLiteral("Retorno por telefone") + QString(36, QLatin1Char(' ')) +
            QStringLiteral("DEMO"),
        blanks55 + QStringLiteral("ANEXO: \\\\srv\\anexos\\foto.png"),
        blanks55 + OccurrenceQueryFixture::LongText().left(90),
        blanks55 + OccurrenceQueryFixture::LongText().mid(90),
        blanks44 + QStringLiteral("RESPOSTA   08/12/2026 09:15 09/12/2026                        1,38 DEMO"),
        blanks44 + QStringLiteral("RESPOSTA   07/12/2026 14:30 07/12/2026       07/12/2026       0,00 DEMO"),
    };
    // On failure both the printed and the expected text are shown, separated by a dashed line.
    EXPECT_EQ(lines, expected) << lines.join(QLatin1Char('\n')).toStdString() << "\n----\n"
                               << expected.join(QLatin1Char('\n')).toStdString();
}

// Instantiates the TEST_P cases over the engines the macro supplies.
INSTANTIATE_ON_BOTH_ENGINES(OccurrenceQueryRulesTest);

}  // namespace
