/*
 * Handles the command-line options that come in place of the launcher's fixed-column line.
 * AreOptions tells the two kinds of line apart by a leading "--". Run parses the options without
 * any display, writes the help text or the version line, and returns the process exit code. A
 * parse failure or a stray positional argument writes a message to err and gives 2.
 */
#include "ProgramOptions.h"

#include "SessionValues.h"

#include <QCommandLineParser>

namespace {

const char* const HelpText =
    "Usage: mirtxat [CONFIG_FILE(20)COMPANY(2)CALL_MODE(8)USER(15)]\n"
    "       mirtxat --help | --version\n"
    "\n"
    "The contract service-desk module of the MIRT suite.\n"
    "\n"
    "Without a command line the program shows its login window, which lists the connection\n"
    "configuration files (*.INI) of the program folder and, when the user cannot write to that folder\n"
    "(an installed program), of the user's folder ~/.config/mirtxat as well.\n"
    "\n"
    "The suite's launcher passes one fixed-column line instead: columns 1-20 the configuration file\n"
    "name, 21-22 the company code, 23-30 the call mode, 31-45 the user; the program connects and opens\n"
    "the main window at once. Example:\n"
    "  mirtxat \"$(printf '%-20s%-2s%-8s%-15s' DEMO.INI 01 '' DEMO)\"\n"
    "\n"
    "Options:\n"
    "  --help      this text\n"
    "  --version   the program's version\n";

}  // namespace

bool ProgramOptions::AreOptions(const QStringList& argumentsAfterProgram)
{
    // The launcher's line begins with a configuration file name, so a leading "--" marks the
    // arguments as options.
    return !argumentsAfterProgram.isEmpty() && argumentsAfterProgram.constFirst().startsWith(QLatin1String("--"));
}

QString ProgramOptions::VersionLine(const QString& programName)
{
    // The version line is built from the program's version numbers, its product title and its
    // version text.
    return QStringLiteral("%1 %2.%3.%4 (%5 %6)")
        .arg(programName, QString::number(ProgramInfo::VersionMajor), QString::number(ProgramInfo::VersionMinor),
             QString::number(ProgramInfo::VersionRevision), ProgramInfo::ProductTitle, ProgramInfo::VersionText());
}

int ProgramOptions::Run(const QStringList& argumentsAfterProgram, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    // With this mode a single-dash word such as "-help" is read as the long option and not as
    // single letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringLiteral("help"));
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(help);
    parser.addOption(version);
    // The parser takes the program name first.
    const bool parsed = parser.parse(QStringList{QStringLiteral("mirtxat")} + argumentsAfterProgram);
    // Each fault ends with a pointer to --help and returns exit code 2.
    const auto fault = [&err](const QString& message) {
        err << "mirtxat: " << message << "\nTry \"mirtxat --help\".\n";
        err.flush();
        return 2;
    };
    if (!parsed)
        return fault(parser.errorText());
    // Anything left after the options, including the words after a bare "--", is refused.
    if (!parser.positionalArguments().isEmpty())
        return fault(QStringLiteral("unexpected argument \"%1\" after the options (the launcher's line comes alone)")
                         .arg(parser.positionalArguments().constFirst()));
    // When both options are given, help wins and the version line is not printed.
    if (parser.isSet(help))
        out << HelpText;
    else if (parser.isSet(version))
        out << VersionLine(QStringLiteral("mirtxat")) << "\n";
    // With neither option set, such as a bare "--", nothing is printed and the exit code is still
    // 0.
    out.flush();
    return 0;
}
