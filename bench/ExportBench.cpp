// What exporting a result grid to a file costs next to the database engine writing the same rows as
// CSV, in one run on one statement:
//   (a) GridExport::Write of a filled FlexGrid, delimited, to a .csv file;
//   (b) `sqlite3 -csv FILE "<the same SELECT>" > out.csv` as a child process.
// Goal: (a) no more than twice (b). The fixed-width export is timed too, for information.
//
//   export_bench /path/suite.db [ROWS]
//
// The database needs the suite schema and at least ROWS occurrences (default 100,000): see
// make_bench_db.sh beside this file, or the demo builder with a large --occurrences.

#include "BenchSupport.h"
#include "OccurrenceListing.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "parts/GridExport.h"
#include "widgets/FlexGrid.h"
#include "widgets/GridHelpers.h"
#include "platform/LocalTimeZone.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

qint64 TimeExport(const FlexGrid& grid, const GridExport::Options& options, const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    if (!GridExport::Write(grid, options, path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    return timer.nsecsElapsed();
}

qint64 TimeSqlite(const QString& database, const QString& sql, const QString& path)
{
    QProcess sqlite;
    sqlite.setStandardOutputFile(path);
    QElapsedTimer timer;
    timer.start();
    sqlite.start(QStringLiteral("sqlite3"), {QStringLiteral("-csv"), database, sql});
    if (!sqlite.waitForFinished(-1) || sqlite.exitCode() != 0)
        std::fprintf(stderr, "sqlite3 failed: %s\n", sqlite.readAllStandardError().constData());
    return timer.nsecsElapsed();
}

double Seconds(qint64 nanoseconds) { return double(nanoseconds) / 1e9; }

constexpr int Runs = 3;

}  // namespace

int main(int argc, char* argv[])
{
    OffscreenWithoutDisplay();
    PinLocalTimeZone();
    QApplication app(argc, argv);
    const std::optional<DatabaseFileArguments> arguments = ReadDatabaseFileArguments(argc, argv, "export_bench");
    if (!arguments)
        return 2;
    const QString database = arguments->database;
    const long wanted = arguments->rows;
    const QString sql = QString::fromLatin1(OccurrenceListing::Statement).arg(wanted);
    QTemporaryDir out;

    FlexGrid grid;
    const auto shown = [](const RowView& row, int col) { return row.view(col); };
    if (OccurrenceListing::FillFromFile(database, wanted, grid, shown) < 0)
        return 1;

    GridExport::Options delimited;
    delimited.delimited = true;
    delimited.delimiter = QStringLiteral(",");
    const GridExport::Options fixed;
    const QString exported = out.filePath(QStringLiteral("grid.csv"));
    const QString fixedFile = out.filePath(QStringLiteral("grid.txt"));
    const QString engine = out.filePath(QStringLiteral("sqlite.csv"));

    // Warm-up: the database in the page cache, the program loaded. Then the two take turns; the best
    // of each counts, as other work on the machine only adds time.
    TimeSqlite(database, sql, engine);
    TimeExport(grid, delimited, exported);
    qint64 bestExport = std::numeric_limits<qint64>::max();
    qint64 bestSqlite = bestExport;
    qint64 bestFixed = bestExport;
    for (int run = 0; run < Runs; ++run) {
        const qint64 exportTime = TimeExport(grid, delimited, exported);
        const qint64 sqliteTime = TimeSqlite(database, sql, engine);
        const qint64 fixedTime = TimeExport(grid, fixed, fixedFile);
        bestExport = std::min(bestExport, exportTime);
        bestSqlite = std::min(bestSqlite, sqliteTime);
        bestFixed = std::min(bestFixed, fixedTime);
        std::printf("run %d: (a) %.3f s  (b) %.3f s  fixed width %.3f s\n", run + 1, Seconds(exportTime),
                    Seconds(sqliteTime), Seconds(fixedTime));
    }

    const double ratio = double(bestExport) / double(bestSqlite);
    std::printf("\nbest of %d runs\n", Runs);
    std::printf("(a) grid export, delimited   %.3f s  %.1f MB\n", Seconds(bestExport), MegaBytes(exported));
    std::printf("(b) sqlite3 -csv             %.3f s  %.1f MB\n", Seconds(bestSqlite), MegaBytes(engine));
    std::printf("(a) / (b)                    %.2f    goal <= 2.0: %s\n", ratio, ratio <= 2.0 ? "met" : "missed");
    std::printf("grid export, fixed width     %.3f s  %.1f MB\n", Seconds(bestFixed), MegaBytes(fixedFile));
    return 0;
}
