#pragma once

#include "core/Services.h"
#include "core/SessionValues.h"
#include "db/Database.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>

// Message boxes of a benchmark go to the error stream and answer OK at once.
class SilentMessages : public MessageService {
public:
    MessageAnswer show(const QString& text, MessageIcon, MessageButtons, const QString&) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return MessageAnswer::Ok;
    }
};

// What a screen benchmark installs, as the program does at a login: message boxes that answer at once,
// the system's clock and the demo user.
struct ScreenBenchServices {
    SilentMessages messages;
    SystemClock clock;
    ScreenBenchServices()
    {
        AppServices().messages = &messages;
        AppServices().clock = &clock;
        Session().UserId = QStringLiteral("DEMO           ");
    }
};

// Wall-clock time, which the goals are about, and the process's processor time (every thread's),
// which shows the work done whatever else the machine is doing.
struct Elapsed {
    double wall = 0;
    double cpu = 0;

    // The best of several runs, each measure on its own.
    void keepBest(const Elapsed& run)
    {
        wall = std::min(wall, run.wall);
        cpu = std::min(cpu, run.cpu);
    }
    static Elapsed Unbeaten() { return {1e9, 1e9}; }
};

class Stopwatch {
public:
    Stopwatch() : cpuStart_(ProcessorSeconds()) { wall_.start(); }
    Elapsed elapsed() const { return {double(wall_.nsecsElapsed()) / 1e9, ProcessorSeconds() - cpuStart_}; }

private:
    static double ProcessorSeconds()
    {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
    }
    QElapsedTimer wall_;
    double cpuStart_;
};

// The plain read a screen is measured against: every row of the statement, each field touched and
// nothing kept. Gives the time taken and the rows read.
inline Elapsed ReadPlainly(Database& db, const QString& sql, long& rows)
{
    const Stopwatch stopwatch;
    long count = 0;
    qsizetype characters = 0;
    db.readEach(sql, [&](const RowView& row) {
        for (int c = 0; c < row.columnCount(); ++c)
            characters += row.view(c).size();
        ++count;
        return true;
    });
    rows = count;
    return stopwatch.elapsed();
}

// ReadPlainly's wall-clock seconds.
inline double TimePlainRead(Database& db, const QString& sql, long& rows)
{
    return ReadPlainly(db, sql, rows).wall;
}

// One line of a screen measured against its read: both times of each and the ratios.
inline bool ReportAgainstRead(const char* what, const Elapsed& screen, const Elapsed& read, double goalRatio)
{
    const double wallRatio = screen.wall / read.wall, cpuRatio = screen.cpu / read.cpu;
    const bool met = wallRatio <= goalRatio && cpuRatio <= goalRatio;
    std::printf("%-22s wall %.4f s / read %.4f s = %.2f   processor %.4f s / read %.4f s = %.2f   goal <= %.1f: %s\n",
                what, screen.wall, read.wall, wallRatio, screen.cpu, read.cpu, cpuRatio, goalRatio,
                met ? "met" : "not met");
    return met;
}

// The size of a file the benchmark wrote.
inline double MegaBytes(const QString& path)
{
    return double(QFileInfo(path).size()) / (1024 * 1024);
}

// A benchmark that fills widgets runs without a desktop too. Called before the application is made.
inline void OffscreenWithoutDisplay()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The command line of a benchmark over a suite database file: FILE [ROWS], 100,000 rows unless given.
struct DatabaseFileArguments {
    QString database;  // absolute
    long rows;
};
inline std::optional<DatabaseFileArguments> ReadDatabaseFileArguments(int argc, char* argv[], const char* program)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DATABASE_FILE [ROWS]\n", program);
        return std::nullopt;
    }
    return DatabaseFileArguments{QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath(),
                                 argc > 2 ? QString::fromLocal8Bit(argv[2]).toLong() : 100000};
}
