#pragma once

#include "DemoOptions.h"

#include <QString>
#include <QStringList>

#include <optional>

// The demo tool's command line:
//   mirtxat-demo [--sqlite FILE | --postgres "CONNECT STRING"] [--seed N] [--today YYYY-MM-DD]
//                [--companies N] [--occurrences N] [--heavy-company N] [--program-folder DIR]
//                [--config NAME] [--replace] | --help | --version
struct DemoCommandLine {
    bool postgres = false;
    QString sqliteFile;       // empty: demo.db in the program folder
    QString postgresConnect;
    DemoOptions options;      // today stays invalid unless given: the current date
    QString programFolder;    // empty: the folder of the executable, or the user's configuration folder
                              // when that one cannot be written (an installed program)
    QString configName = QStringLiteral("DEMO.INI");
    bool replace = false;
    bool help = false;
    bool version = false;

    // The arguments after the program name. On a fault returns nothing and the message.
    static std::optional<DemoCommandLine> Parse(const QStringList& arguments, QString* error);
    static QString Usage();
};
