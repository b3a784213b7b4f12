#pragma once

#include "core/Services.h"
#include "core/SessionValues.h"
#include "db/Database.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>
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

// The plain read a screen is measured against: every row of the statement, each field touched and
// nothing kept. Gives the seconds taken and the rows read.
inline double TimePlainRead(Database& db, const QString& sql, long& rows)
{
    QElapsedTimer timer;
    timer.start();
    long count = 0;
    qsizetype characters = 0;
    db.readEach(sql, [&](const RowView& row) {
        for (int c = 0; c < row.columnCount(); ++c)
            characters += row.view(c).size();
        ++count;
        return true;
    });
    rows = count;
    return timer.nsecsElapsed() / 1e9;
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
