#include "core/CommandLine.h"
#include "core/ConfigFolders.h"
#include "core/ProgramOptions.h"
#include "core/ProgramKeys.h"
#include "core/Services.h"
#include "core/SessionValues.h"
#include "login/MDIMainLog.h"
#include "mainwindow/AllScreens.h"
#include "mainwindow/frmSplash.h"
#include "mainwindow/Startup.h"
#include "mainwindow/mdiMain.h"
#include "platform/CoreDumps.h"
#include "platform/DesktopPlatform.h"
#include "platform/LocalTimeZone.h"
#include "parts/ReportPrinterService.h"
#include "platform/ProgramFolder.h"
#include "platform/RegionalSettings.h"
#include "platform/TerminationSignals.h"
#include "widgets/DialogMessageService.h"
#include "widgets/PrintDialogService.h"
#include "widgets/ProgramApplication.h"
#include "widgets/QtFileDialogService.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTextStream>

namespace {

// Maximised, also where no window manager does it for the program.
void ShowMaximized(QWidget& window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    window.activateWindow();
}

// The stand-alone start: the splash, then the login window, which shows the main window after each
// login; Voltar in the main window brings the login window back.
int RunLoginStart(QApplication& app, Services& services, const QStringList& configFolders, bool commandLineStart,
                  const QString& refusedConfigFile)
{
    frmSplash splash;
    splash.show();
    app.processEvents();
    MDIMainLog login(services, configFolders, commandLineStart);
    login.SetRefusedFile(refusedConfigFile);
    std::unique_ptr<mdiMain> main;
    login.showMainWindow = [&] {
        if (!main) {
            main = std::make_unique<mdiMain>(services);
            main->showLoginWindow = [&login] {
                login.show();
                login.activateWindow();
            };
        }
        ShowMaximized(*main);
    };
    login.closeMainWindow = [&main] {
        if (main)
            main->close();
    };
    login.show();
    splash.close();
    return app.exec();
}

}  // namespace

int main(int argc, char* argv[])
{
    DisableCoreDumps();
    PinLocalTimeZone();
    {
        // --help and --version answer on the terminal, without a display.
        QStringList arguments;
        for (int i = 1; i < argc; ++i)
            arguments.append(QString::fromLocal8Bit(argv[i]));
        if (ProgramOptions::AreOptions(arguments)) {
            QTextStream out(stdout);
            QTextStream err(stderr);
            return ProgramOptions::Run(arguments, out, err);
        }
    }
    ProgramApplication app(argc, argv);
    QApplication::setApplicationName(ProgramInfo::ApplicationTitle);
    RegionalSettings::Apply();
    EndOnTerminationSignals([] {
        QApplication::closeAllWindows();  // as Sair: the main window unregisters, the login closes the database
        QCoreApplication::quit();         // and every event loop ends, a message box's too
    });

    DialogMessageService messages;
    SystemClock clock;
    DesktopPlatform desktop;
    QtFileDialogService fileDialogs;
    QtPrintDialogService printDialog;
    Services& services = AppServices();
    QtReportPrinterService reportPrinter(printDialog, services);
    services.messages = &messages;
    services.clock = &clock;
    services.desktop = &desktop;
    services.fileDialogs = &fileDialogs;
    services.printDialog = &printDialog;
    services.reportPrinter = &reportPrinter;

    QString error;
    const auto keys = ProgramKeys::Load(ConfigFolders::ShippedFile(ProgramFolder(), ProgramKeys::FileName()), &error);
    if (!keys) {
        ShowMessage(services, error, MessageIcon::Critical);
        return 1;
    }
    ProgramKeys::Install(*keys);
    AllScreens::Register();

    const QString commandLine = CommandLine::FromArguments(app.arguments().mid(1));
    // Configuration files: the program folder's, and the user's own when the program folder is not
    // writable (an installed program).
    const QStringList configFolders = ConfigFolders::Folders(ProgramFolder());
    Startup::Result start = Startup::Start(commandLine, configFolders, services);
    switch (start.next) {
    case Startup::Result::Next::End:
        return 1;
    case Startup::Result::Next::LoginWindow:
        return RunLoginStart(app, services, configFolders, !commandLine.trimmed().isEmpty(), start.refusedConfigFile);
    case Startup::Result::Next::MainWindow:
        break;
    }
    ShowMaximized(*start.mainWindow);
    return app.exec();
}
