// What filling a result grid costs next to reading the rows it shows, in one run on one statement:
//   (a) the plain ODBC read of the rows (each field touched, nothing kept),
//   (b) the same read filling a FlexGrid the way the query screens do (FitGridCell, then the text),
//       until the grid is shown.
// Fill cost = (b) - (a). Goals: fill cost no more than the read, (b) under 1.5 s, the filled grid
// under 300 MB of resident memory. (a) and (b) take turns a few times and the best of each counts;
// (c) then fills a grid from rows read beforehand, the grid's own cost with no driver in between.
//
//   grid_fill_bench "Driver={SQLite3};Database=/path/suite.db;" [ROWS]
//
// The database needs the suite schema and at least ROWS occurrences (default 100,000); see
// make_bench_db.sh beside this file, or the demo builder with a large --occurrences.

#include "BenchSupport.h"
#include "OccurrenceListing.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "widgets/FlexGrid.h"
#include "widgets/GridHelpers.h"
#include "platform/LocalTimeZone.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Resident memory in kB, after handing freed heap pages back, so that it counts what is still in use.
long ResidentKb()
{
    malloc_trim(0);
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpression line(QStringLiteral("^VmRSS:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    return line.match(QString::fromLatin1(status.readAll())).captured(1).toLong();
}

struct ReadResult {
    long rows = 0;
    Elapsed time;
};

ReadResult ReadOnly(Database& db, const QString& sql)
{
    ReadResult result;
    qsizetype characters = 0;
    const Stopwatch stopwatch;
    db.readEach(sql, [&](const RowView& row) {
        for (int col = 0; col < row.columnCount(); ++col)
            characters += row.view(col).size();
        ++result.rows;
        return true;
    });
    result.time = stopwatch.elapsed();
    if (characters == 0 && result.rows > 0)
        std::printf("every field was empty\n");  // and the read cannot have been left out
    return result;
}

// As a query screen does: hide every column, let the headers set the first widths, keep only the
// header row, then one grid row per result row with each cell fitted before it is written.
template <typename ForEachRow>
Elapsed Fill(FlexGrid& grid, ForEachRow forEachRow)
{
    const Stopwatch stopwatch;
    const std::vector<FlexGrid::Align> alignments = OccurrenceListing::PrepareGrid(grid);
    forEachRow([&](int columns, auto field) { OccurrenceListing::AddRow(grid, alignments, columns, field); });

    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setRow(1);
    grid.setCol(0);
    grid.show();
    QCoreApplication::processEvents();
    return stopwatch.elapsed();
}

ReadResult ReadAndFill(Database& db, const QString& sql, FlexGrid& grid)
{
    ReadResult result;
    result.time = Fill(grid, [&](const auto& addRow) {
        db.readEach(sql, [&](const RowView& row) {
            addRow(row.columnCount(), [&](int col) { return row.view(col); });
            ++result.rows;
            return true;
        });
    });
    return result;
}

// The fill alone, from rows read beforehand: the same figure without the noise of the read.
Elapsed FillFromMemory(const ResultSet& rows, FlexGrid& grid)
{
    return Fill(grid, [&](const auto& addRow) {
        for (qsizetype row = 0; row < rows.rowCount(); ++row)
            addRow(rows.columnCount(), [&](int col) { return rows.view(row, col); });
    });
}

constexpr int Runs = 5;

}  // namespace

int main(int argc, char* argv[])
{
    OffscreenWithoutDisplay();
    PinLocalTimeZone();
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: grid_fill_bench CONNECT_STRING [ROWS]\n");
        return 2;
    }
    const QString connectString = QString::fromLocal8Bit(argv[1]);
    const long wanted = argc > 2 ? QString::fromLocal8Bit(argv[2]).toLong() : 100000;
    const QString sql = QString::fromLatin1(OccurrenceListing::Statement).arg(wanted);

    try {
        Database db;
        db.open(connectString);
        ReadOnly(db, sql);  // warm-up: the file in the page cache, the driver loaded

        // (a) and (b) take turns; the best of each counts, as other work on the machine only adds time.
        Elapsed bestRead{1e9, 1e9};
        Elapsed bestFill{1e9, 1e9};
        long rows = 0;
        long gridKb = 0;
        std::vector<int> widths;
        for (int run = 0; run < Runs; ++run) {
            const ReadResult read = ReadOnly(db, sql);
            if (read.time.wall < bestRead.wall)
                bestRead = read.time;
            const long residentBefore = ResidentKb();
            FlexGrid grid;
            grid.resize(1000, 700);
            const ReadResult filled = ReadAndFill(db, sql, grid);
            if (filled.time.wall < bestFill.wall)
                bestFill = filled.time;
            gridKb = std::max(gridKb, ResidentKb() - residentBefore);
            rows = filled.rows;
            widths.clear();
            for (int col = 0; col < grid.cols(); ++col)
                widths.push_back(grid.colWidth(col));
            std::printf("run %d: (a) %.3f s (processor %.3f s)  (b) %.3f s (processor %.3f s)\n", run + 1,
                        read.time.wall, read.time.cpu, filled.time.wall, filled.time.cpu);
        }
        if (rows < wanted)
            std::printf("only %ld rows: the database has fewer occurrences than asked\n", rows);

        const double fill = bestFill.wall - bestRead.wall;
        const double ratio = fill / bestRead.wall;
        const double gridMb = double(gridKb) / 1024;
        std::printf("\nbest of %d runs, %ld rows x %zu columns\n", Runs, rows, widths.size());
        std::printf("(a) read              %.3f s   (processor %.3f s)\n", bestRead.wall, bestRead.cpu);
        std::printf("(b) read + fill       %.3f s   (processor %.3f s)   goal < 1.5 s: %s\n", bestFill.wall,
                    bestFill.cpu, bestFill.wall < 1.5 ? "met" : "missed");
        std::printf("fill = (b) - (a)      %.3f s   (processor %.3f s)\n", fill, bestFill.cpu - bestRead.cpu);
        std::printf("fill / read           %.2f      goal <= 1.0: %s\n", ratio, ratio <= 1.0 ? "met" : "missed");
        std::printf("grid resident memory  %.1f MB   goal < 300 MB: %s\n", gridMb, gridMb < 300 ? "met" : "missed");
        {
            const ResultSet resultRows = db.read(sql);
            FlexGrid grid;
            grid.resize(1000, 700);
            const Elapsed fillAlone = FillFromMemory(resultRows, grid);
            std::printf("(c) fill from memory  %.3f s   (processor %.3f s; the fill alone, from rows read beforehand)\n",
                        fillAlone.wall, fillAlone.cpu);
        }
        std::printf("column widths (twips)");
        for (int width : widths)
            std::printf(" %d", width);
        std::printf("\n");
    } catch (const DbError& error) {
        std::fprintf(stderr, "database error: %s\n", qPrintable(error.message()));
        return 1;
    }
    return 0;
}
