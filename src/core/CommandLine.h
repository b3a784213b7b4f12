#pragma once

#include <QString>
#include <QStringList>

// The launcher's fixed-column command line: columns 1-20 configuration file, 21-22 company code,
// 23-30 call mode, 31-45 user. Anything after column 45 is ignored.
struct CommandLine {
    QString ConfigFileName;  // trailing blanks removed
    QString CompanyCode;
    QString CallMode;        // empty when the line ends before column 23
    QString UserId;          // padded with blanks to 15

    static CommandLine Parse(const QString& line);

    // The one command-line string from the program's arguments: a launcher passes it as one argument;
    // split arguments are joined again with single blanks.
    static QString FromArguments(const QStringList& argumentsAfterProgram);
};
