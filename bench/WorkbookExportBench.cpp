// What exporting a result grid to a spreadsheet workbook costs, in time and in memory beyond the
// grid's own, next to the delimited text export of the same grid:
//   (a) WorkbookExport::Write of a filled FlexGrid to a .xlsx file;
//   (b) GridExport::Write of the same grid, delimited, to a .csv file.
// Goals for 100,000 rows of 25 columns: (a) under 3 s, and its peak resident memory within 10 MB of
// the process's once the grid is filled (the library's constant-memory mode).
//
//   workbook_export_bench /path/suite.db [ROWS]
//
// The database needs the suite schema and at least ROWS occurrences (default 100,000): see
// make_bench_db.sh beside this file. The dates are shown as the query screens show them.

#include "BenchSupport.h"
#include "OccurrenceListing.h"
#include "core/Dates.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "parts/GridExport.h"
#include "parts/WorkbookExport.h"
#include "platform/LocalTimeZone.h"
#include "widgets/FlexGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <set>

namespace {

const std::set<int> DateColumns = {14, 15, 16, 23};  // Cadastro, Prevista, Conclusao, DataAtual

// A figure of /proc/self/status in kB ("VmRSS", "VmHWM").
long StatusKb(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qsizetype(qstrlen(key)) + 1).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Makes the peak resident size start again from the current one.
void ResetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// The processor time the process has used, which other work on the machine does not lengthen.
double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

constexpr int Runs = 3;

}  // namespace

int main(int argc, char* argv[])
{
    OffscreenWithoutDisplay();
    PinLocalTimeZone();
    QApplication app(argc, argv);
    const std::optional<DatabaseFileArguments> arguments = ReadDatabaseFileArguments(argc, argv, "workbook_export_bench");
    if (!arguments)
        return 2;
    const QString database = arguments->database;
    const long wanted = arguments->rows;
    QTemporaryDir out;

    FlexGrid grid;
    const auto shown = [](const RowView& row, int col) {
        return DateColumns.count(col) ? GridMoment(row.view(col), row.isNull(col), true) : row.view(col).toString();
    };
    if (OccurrenceListing::FillFromFile(database, wanted, grid, shown) < 0)
        return 1;

    WorkbookDetails details;
    details.screenCaption = QStringLiteral("Consulta Ocorrências");
    details.parameters = {{QStringLiteral("txtTipoEmpresaInicial"), QStringLiteral("C")}};
    GridExport::Options delimited;
    delimited.delimited = true;
    delimited.delimiter = QStringLiteral(";");
    const QString workbook = out.filePath(QStringLiteral("grid.xlsx"));
    const QString text = out.filePath(QStringLiteral("grid.csv"));

    for (int run = 1; run <= Runs; ++run) {
        const long gridKb = StatusKb("VmRSS");
        ResetPeak();
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = CpuSeconds();
        if (!WorkbookExport::Write(grid, details, false, workbook))
            std::fprintf(stderr, "could not write %s\n", qPrintable(workbook));
        const double workbookSeconds = timer.nsecsElapsed() / 1e9;
        const double workbookCpu = CpuSeconds() - cpuStart;
        const long peakKb = StatusKb("VmHWM");
        timer.restart();
        GridExport::Write(grid, delimited, text);
        const double textSeconds = timer.nsecsElapsed() / 1e9;
        const double overMb = double(peakKb - gridKb) / 1024;
        std::printf("run %d: (a) workbook %.3f s (processor %.3f s) %.1f MB, peak %.1f MB over the grid's %.1f MB "
                    "(goals 3 s, 10 MB: %s)  (b) text %.3f s %.1f MB\n",
                    run, workbookSeconds, workbookCpu, MegaBytes(workbook), overMb, double(gridKb) / 1024,
                    workbookSeconds < 3 && overMb <= 10 ? "met" : "missed", textSeconds, MegaBytes(text));
    }
    return 0;
}
