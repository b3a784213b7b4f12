#pragma once

#include <QStringList>
#include <QTextStream>

// The program's own options (--help, --version). They come in front of the launcher's fixed-column
// command line, which starts with a configuration file name and never with "--".
namespace ProgramOptions {

// The arguments after the program name are options: the first one starts with "--".
bool AreOptions(const QStringList& argumentsAfterProgram);

// Answers the options: the text goes to `out`, a fault to `err`. Returns the process exit code
// (0, or 2 for an unknown option or a stray argument). Needs no display.
int Run(const QStringList& argumentsAfterProgram, QTextStream& out, QTextStream& err);

// "mirtxat 6.4.3 (MIRT Atendimento a Contratos 6.4 Rev. 3)"
QString VersionLine(const QString& programName);

}  // namespace ProgramOptions
