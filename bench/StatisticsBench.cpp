// Times the general situation statistics and the follow-up by occurrence query, in one run each:
// (a) the raw read of the statements the screen runs, every row read and each field touched, nothing
// kept; (b) the screen, from Consultar until its grids show.
//
//   statistics_bench "CONNECT STRING" [DBKIND] [TYPE CODE]     (default SQLITE; the follow-up query
//                                                               for the client with most occurrences)

#include "BenchSupport.h"
#include "core/ServerNow.h"
#include "core/Services.h"
#include "core/SessionValues.h"
#include "core/SqlDialect.h"
#include "queries/StatisticsRules.h"
#include "db/Database.h"
#include "parts/CodeLookupsSql.h"
#include "queries/FollowUpQuerySql.h"
#include "queries/StatisticsSql.h"
#include "queries/frmConXaAco.h"
#include "queries/frmConXaStO.h"
#include "widgets/FlexGrid.h"
#include "platform/LocalTimeZone.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>

namespace {

double Report(const char* what, double raw, double screen, double goalSeconds)
{
    // A raw time of zero gives an infinite or NaN ratio, and both print "not met".
    const double ratio = screen / raw;
    std::printf("%s\n  (a) raw read  %.3f s\n  (b) screen    %.3f s   goal < %.0f s: %s\n  ratio (b)/(a) %.2f   goal <= 1.2: %s\n",
                what, raw, screen, goalSeconds, screen < goalSeconds ? "met" : "not met", ratio,
                ratio <= 1.2 ? "met" : "not met");
    return ratio;
}

}  // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is built, so the screens can be shown without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PinLocalTimeZone();
    QApplication app(argc, argv);
    // The connect string is required; a missing one exits with 2, apart from the 0 of a finished
    // run.
    if (argc < 2) {
        std::fprintf(stderr, "usage: statistics_bench CONNECT_STRING [DBKIND] [TYPE CODE]\n");
        return 2;
    }
    const ScreenBenchServices services;
    // Set before SessionDatabase is opened and before kind and nowLiteral are taken from it;
    // SQLITE when no kind is given.
    Session().DbKind = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("SQLITE");
    Database& db = SessionDatabase();
    db.open(QString::fromLocal8Bit(argv[1]));

    // The statistics, read both ways: the statements per moment with a name read per client and per
    // contract, and the counts added up per day by the database with the names in one statement each.
    const auto screenRun = [&](Statistics::Reading reading) {
        // A new screen on each call, so each reading is timed on a screen of its own.
        frmConXaStO screen(AppServices());
        screen.setReading(reading);
        screen.load();
        screen.resize(1000, 680);
        screen.show();
        // Events of showing the window are handled before the timer starts, so only the query and
        // what it triggers are timed.
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        screen.findChild<QPushButton*>(QStringLiteral("cmdConsultar"))->click();
        // Events queued by the click, the painting of the grids among them, are handled inside the
        // timed span.
        QCoreApplication::processEvents();
        const double shown = timer.elapsed() / 1000.0;
        // rows() - 1 leaves out row 0 of each grid; textMatrix(1, 1) is a cell of the first row
        // after it, as a check that data arrived.
        std::printf("  grids: %d situations, %d clients, %d contracts (all shown: %s); registered %s\n",
                    screen.situations().rows() - 1, screen.clients().rows() - 1, screen.contracts().rows() - 1,
                    screen.situations().isVisible() && screen.clients().isVisible() && screen.contracts().isVisible()
                        ? "yes"
                        : "no",
                    qPrintable(screen.situations().textMatrix(1, 1)));
        return shown;
    };
    const QString kind = Session().DbKind;
    // The current moment as fourteen digits, day first, turned by SqlDateTime into a date-time
    // literal of the session's kind; the per-day statements compare against it.
    const QString nowLiteral = SqlDateTime(QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyyHHmmss")), kind);
    {
        // rows is set by each TimePlainRead and added into total after each statement.
        long rows = 0, total = 0;
        double raw = 0;
        for (const QString& sql : {StatisticsSql::Registered(), StatisticsSql::Pending(), StatisticsSql::InFollowUp(),
                                   StatisticsSql::Concluded(), StatisticsSql::ByClient(), StatisticsSql::ByContract()}) {
            // TimePlainRead gives back the seconds of one statement and leaves its row count in
            // rows.
            raw += TimePlainRead(db, sql, rows);
            total += rows;
        }
        // The name reads are timed apart, including the two DISTINCT reads that list which clients
        // and contracts to look up.
        QElapsedTimer names;
        names.start();
        QStringList clients, contracts;
        db.readEach(QStringLiteral("SELECT DISTINCT TIPOEMPRESA, CODIGOEMPRESA FROM CADOCOR"), [&](const RowView& row) {
            // Type and code are joined into one string; the loop below splits them at the first
            // character, which holds only while the type is one character.
            clients << row.view(0).toString() + row.view(1).toString();
            return true;
        });
        db.readEach(QStringLiteral("SELECT DISTINCT APLICACAO FROM CADOCOR"), [&](const RowView& row) {
            contracts << row.view(0).toString();
            return true;
        });
        for (const QString& c : clients)
            TimePlainRead(db, StatisticsSql::ClientName(c.left(1), c.mid(1)), rows);
        for (const QString& c : contracts)
            TimePlainRead(db, CodeLookupsSql::ApplicationName(c, QStringLiteral("N")), rows);
        const double nameReads = names.elapsed() / 1000.0;
        std::printf("statistics per moment: %ld rows from the six statements in %.3f s; %lld client and %lld contract "
                    "names read one by one in %.3f s\n",
                    total, raw, qint64(clients.size()), qint64(contracts.size()), nameReads);
        // Raw is the six statements plus the name reads, so it covers the same reads the
        // per-moment screen makes.
        Report("statistics per moment (raw = six statements + the name reads)", raw + nameReads,
               screenRun(Statistics::Reading::PerMoment), 3.0);
    }
    {
        long rows = 0, total = 0;
        double raw = 0;
        for (const QString& sql :
             {StatisticsSql::RegisteredPerDay(kind), StatisticsSql::PendingPerDay(kind, nowLiteral),
              StatisticsSql::ConcludedPerDay(kind), StatisticsSql::TotalsPerClient(nowLiteral),
              StatisticsSql::NamesOfClients(), StatisticsSql::TotalsPerContract(nowLiteral),
              StatisticsSql::DescriptionsOfContracts()}) {
            raw += TimePlainRead(db, sql, rows);
            total += rows;
        }
        std::printf("statistics per day: %ld rows from seven statements\n", total);
        // No separate name reads here: the names come from the seven statements themselves.
        Report("statistics per day (raw = the same seven statements)", raw, screenRun(Statistics::Reading::PerDay), 3.0);
    }

    // The follow-up query with its default filters, for one client.
    {
        // Both type and code must be given; a type alone falls back to the client with most
        // occurrences.
        QString type = argc > 4 ? QString::fromLocal8Bit(argv[3]) : QString();
        QString code = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString();
        if (type.isEmpty()) {
            // ORDER BY 3 DESC sorts on the count, so row 0 is the client with most occurrences.
            const ResultSet top = db.read(QStringLiteral(
                "SELECT TIPOEMPRESA, CODIGOEMPRESA, COUNT(*) FROM CADOCOR GROUP BY TIPOEMPRESA, CODIGOEMPRESA ORDER BY 3 DESC"));
            type = top.value(0, 0);
            code = top.value(0, 1);
        }
        FollowUpQuerySql::Filters f;
        f.companyType = type;
        f.companyCode = code;
        // From two spaces to "ZZ" for both statuses: the widest ranges the default filters hold.
        f.occurrenceStatusFrom = QStringLiteral("  ");
        f.occurrenceStatusTo = QStringLiteral("ZZ");
        f.followUpStatusFrom = QStringLiteral("  ");
        f.followUpStatusTo = QStringLiteral("ZZ");
        QElapsedTimer timer;
        timer.start();
        long occurrences = 0, children = 0;
        QStringList numbers;
        // Only the numbers are kept here; each one's children are read after, so the raw time is
        // one statement plus one per occurrence.
        db.readEach(FollowUpQuerySql::Occurrences(f, Session().DbKind), [&](const RowView& row) {
            numbers << row.view(0).toString();
            ++occurrences;
            return true;
        });
        for (const QString& number : numbers) {
            long rows = 0;
            TimePlainRead(db, FollowUpQuerySql::Children(f, number, Session().DbKind), rows);
            children += rows;
        }
        const double raw = timer.elapsed() / 1000.0;

        frmConXaAco screen(AppServices());
        screen.load();
        screen.resize(1000, 680);
        screen.show();
        QCoreApplication::processEvents();
        // The same client is typed into the screen's fields before timing, so both sides query the
        // same rows.
        screen.findChild<QLineEdit*>(QStringLiteral("txtTipoEmpresaInicial"))->setText(type);
        screen.findChild<QLineEdit*>(QStringLiteral("txtCódigoEmpresaInicial"))->setText(code);
        // Restarted so the raw read's span is not counted in the screen's time.
        timer.restart();
        screen.findChild<QPushButton*>(QStringLiteral("cmdConsultar"))->click();
        QCoreApplication::processEvents();
        const double shown = timer.elapsed() / 1000.0;
        std::printf("follow-up of %s-%s: %ld open occurrences, %ld open follow-ups and responses, %d grid rows\n",
                    qPrintable(type), qPrintable(code), occurrences, children, screen.grid().rows());
        Report("follow-up by occurrence, default filters", raw, shown, 3.0);
    }
    return 0;
}
