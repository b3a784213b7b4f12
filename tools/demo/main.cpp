/*
 * Runs DemoTool on the arguments after the program name, in the executable's folder, flagging when
 * that folder is not the user's own program folder.
 */
#include "DemoTool.h"
#include "core/ConfigFolders.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const QString folder = QCoreApplication::applicationDirPath();
    return DemoTool(folder, !ConfigFolders::IsUsersOwnProgramFolder(folder), out, err).run(arguments);
}
