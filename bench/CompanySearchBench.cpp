// Times the company search listing every company of the register against the plain ODBC read of the
// same statement, in one run, in wall-clock and processor time: (a) the read, each field touched and
// nothing kept, (b) Processar with every filter empty, from the click until the grid is shown. Each is
// timed seven times and the best counts.
//
//   company_search_bench "Driver={SQLite3};Database=/path/suite.db;" [DBKIND]     (default SQLITE)
//
// A register of 50,000 companies: mirtxat-demo --sqlite FILE --companies 50000 --occurrences 50000

#include "BenchSupport.h"
#include "core/ServerNow.h"
#include "core/Services.h"
#include "core/SessionValues.h"
#include "db/Database.h"
#include "parts/CompanySearchSql.h"
#include "parts/frmBuscaCFT.h"
#include "widgets/FlexGrid.h"
#include "platform/LocalTimeZone.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv)
{
    OffscreenWithoutDisplay();
    PinLocalTimeZone();
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: company_search_bench CONNECT_STRING [DBKIND]\n");
        return 2;
    }
    const ScreenBenchServices services;
    Session().DbKind = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("SQLITE");
    Database& db = SessionDatabase();
    db.open(QString::fromLocal8Bit(argv[1]));

    CompanySearchSql::Filter all;
    all.types = QStringLiteral("FCTRO");
    all.code = QStringLiteral("00000");
    const QString sql = CompanySearchSql::Statement(all, Session().DbKind);

    Elapsed read = Elapsed::Unbeaten(), search = Elapsed::Unbeaten();
    long rows = 0;
    int gridRows = 0;
    for (int run = 0; run < 7; ++run) {
        read.keepBest(ReadPlainly(db, sql, rows));
        frmBuscaCFT screen(AppServices(), nullptr);
        screen.show();
        QCoreApplication::processEvents();
        const Stopwatch stopwatch;
        screen.Processar();
        QCoreApplication::processEvents();
        search.keepBest(stopwatch.elapsed());
        gridRows = screen.grid().rows();
    }
    std::printf("companies read %ld, grid rows %d\n", rows, gridRows);
    return ReportAgainstRead("search fill", search, read, 1.2) ? 0 : 1;
}
