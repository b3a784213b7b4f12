#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

// The demo tool as the command line runs it: creates (or replaces) the database, loads the suite
// schema from the program folder, builds the demo data and writes the connection configuration
// file. Returns the process exit code; messages go to `out` and `err`.
class DemoTool {
public:
    // `installed`: the executable is an installed program's (see ConfigFolders), whose folder it never
    // writes to.
    DemoTool(QString executableFolder, bool installed, QTextStream& out, QTextStream& err)
        : executableFolder_(std::move(executableFolder)), installed_(installed), out_(out), err_(err) {}

    int run(const QStringList& arguments);

private:
    QString findFile(const QString& programFolder, const QString& relative) const;

    QString executableFolder_;
    bool installed_;
    QTextStream& out_;
    QTextStream& err_;
};
