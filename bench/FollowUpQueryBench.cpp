// Times the follow-up by occurrence query for one client, its default parameters (open occurrences,
// open follow-ups and responses, analytic): Consultar, from the click until the grid shows, against
// the raw read of the statements the screen sends (the occurrences, and their follow-ups and
// responses), every field touched and nothing kept. Three runs each; every run is printed.
//
//   follow_up_query_bench KIND "CONNECT STRING" [TYPE CODE]     (default C 00001)
//
// The demo's big client: mirtxat-demo --companies 5000 --occurrences 250000 --heavy-company 20000
// (C 00001, about 6,400 open occurrences).

#include "BenchSupport.h"
#include "core/ServerNow.h"
#include "core/Services.h"
#include "core/SessionValues.h"
#include "db/Database.h"
#include "platform/LocalTimeZone.h"
#include "queries/FollowUpQuerySql.h"
#include "queries/frmConXaAco.h"
#include "widgets/FlexGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>

namespace {

// The raw read of what the screen sends for its filters: seconds, statements and rows.
double TimeStatements(Database& db, const FollowUpQuerySql::Filters& f, const QString& kind, long& statements, long& rows)
{
    QElapsedTimer timer;
    timer.start();
    qsizetype characters = 0;
    QStringList numbers;
    db.readEach(FollowUpQuerySql::Occurrences(f, kind), [&](const RowView& row) {
        numbers << row.view(0).toString();
        for (int c = 1; c < row.columnCount(); ++c)
            characters += row.view(c).size();
        return true;
    });
    rows = numbers.size();
    long children = 0;
    if (FollowUpQuerySql::ChildrenInOneStatement(kind)) {
        TimePlainRead(db, FollowUpQuerySql::ListedChildren(f, kind), children);
        statements = 2;
    } else {
        for (const QString& number : numbers) {
            long some = 0;
            TimePlainRead(db, FollowUpQuerySql::Children(f, number, kind), some);
            children += some;
        }
        statements = 1 + numbers.size();
    }
    rows += children;
    return timer.nsecsElapsed() / 1e9;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PinLocalTimeZone();
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: follow_up_query_bench KIND CONNECT_STRING [TYPE CODE]\n");
        return 2;
    }
    const ScreenBenchServices services;
    Session().DbKind = QString::fromLocal8Bit(argv[1]);
    const QString kind = Session().DbKind;
    SessionDatabase().open(QString::fromLocal8Bit(argv[2]));
    const QString type = argc > 4 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("C");
    const QString code = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral("00001");

    bool allMet = true;
    for (int run = 1; run <= 3; ++run) {
        frmConXaAco screen(AppServices());
        screen.load();
        screen.show();
        QCoreApplication::processEvents();
        screen.findChild<QLineEdit*>(QStringLiteral("txtTipoEmpresaInicial"))->setText(type);
        screen.findChild<QLineEdit*>(QStringLiteral("txtCódigoEmpresaInicial"))->setText(code);
        QElapsedTimer timer;
        timer.start();
        screen.findChild<QPushButton*>(QStringLiteral("cmdConsultar"))->click();
        QCoreApplication::processEvents();
        const double consultar = timer.nsecsElapsed() / 1e9;
        const int gridRows = screen.grid().rows() - screen.grid().fixedRows();
        long statements = 0, rows = 0;
        const double raw = TimeStatements(SessionDatabase(), screen.runFilters(), kind, statements, rows);
        const double ratio = consultar / raw;
        const bool met = consultar < 2.0 && ratio <= 1.5;
        allMet = allMet && met;
        std::printf("%s run %d: Consultar %.3f s (%d grid rows); raw read of its %ld statements %.3f s (%ld rows); "
                    "ratio %.2f   goal < 2 s and <= 1.5x: %s\n",
                    qPrintable(kind), run, consultar, gridRows, statements, raw, rows, ratio, met ? "met" : "not met");
    }
    return allMet ? 0 : 1;
}
