// Times the company search listing every company of the register against the plain ODBC read of the
// same statement, in one run: (a) the read, each field touched and nothing kept, (b) Processar with
// every filter empty, from the click until the grid is shown.
//
//   company_search_bench "Driver={SQLite3};Database=/path/suite.db;"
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
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PinLocalTimeZone();
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: company_search_bench CONNECT_STRING\n");
        return 2;
    }
    SilentMessages messages;
    AppServices().messages = &messages;
    Session().DbKind = QStringLiteral("SQLITE");
    Database& db = SessionDatabase();
    db.open(QString::fromLocal8Bit(argv[1]));

    CompanySearchSql::Filter all;
    all.types = QStringLiteral("FCTRO");
    all.code = QStringLiteral("00000");
    const QString sql = CompanySearchSql::Statement(all, Session().DbKind);

    double bestRead = 1e9, bestSearch = 1e9;
    long rows = 0;
    int gridRows = 0;
    for (int run = 0; run < 3; ++run) {
        bestRead = std::min(bestRead, TimePlainRead(db, sql, rows));
        QElapsedTimer timer;

        frmBuscaCFT search(AppServices(), nullptr);
        search.show();
        QCoreApplication::processEvents();
        timer.restart();
        search.Processar();
        QCoreApplication::processEvents();
        bestSearch = std::min(bestSearch, timer.elapsed() / 1000.0);
        gridRows = search.grid().rows();
    }
    std::printf("companies read %ld, grid rows %d\n", rows, gridRows);
    std::printf("(a) plain read    %.3f s\n(b) search fill   %.3f s   goal < 1 s: %s\nratio (b)/(a)     %.2f\n",
                bestRead, bestSearch, bestSearch < 1.0 ? "met" : "not met", bestSearch / bestRead);
    return 0;
}
