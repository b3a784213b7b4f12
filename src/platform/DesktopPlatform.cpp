/*
 * Implements the desktop services on Qt: screen size, detached programs, default-program opening,
 * the program folder, the workstation's IPv4 addresses and a calculator found on the PATH. Each
 * method delegates to one Qt call or helper function and keeps no state.
 */
#include "DesktopPlatform.h"

#include "ProgramFolder.h"
#include "WorkstationAddress.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>

QSize DesktopPlatform::screenSize() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, 1024×768 is assumed.
    return screen ? screen->size() : QSize(1024, 768);
}

bool DesktopPlatform::startProgram(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

bool DesktopPlatform::openWithDefaultProgram(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString DesktopPlatform::programFolder() const
{
    return ProgramFolder();
}

QStringList DesktopPlatform::ipv4Addresses() const
{
    return WorkstationIPv4Addresses();
}

QString DesktopPlatform::calculatorProgram() const
{
    // The first name found on the PATH, in this list's order, wins; an empty string when none is
    // installed.
    for (const char* name : {"gnome-calculator", "kcalc", "galculator", "mate-calc", "xcalc"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    return {};
}
