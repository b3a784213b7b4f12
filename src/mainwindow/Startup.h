#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class mdiMain;
struct Services;

// The start decision and the command-line start.
namespace Startup {

struct Result {
    enum class Next { MainWindow, LoginWindow, End };
    Next next = Next::End;
    std::unique_ptr<mdiMain> mainWindow;  // set when next is MainWindow
    // The command line's configuration file when it was empty: told here already, so the login
    // window does not open it again by itself.
    QString refusedConfigFile = {};
};

// Reads the command line's configuration file from the program folder, connects, loads the session
// and builds the main window. Without a command line, or with a file that names no connection, the
// login window comes next. Every failure is reported here; End means the program ends in order.
Result Start(const QString& commandLine, const QString& programFolder, Services& services);
// The same with the configuration folders of ConfigFolders: the file is taken from the first folder
// that holds it.
Result Start(const QString& commandLine, const QStringList& configFolders, Services& services);

}  // namespace Startup
