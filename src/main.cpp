#include "core/CommandLine.h"
#include "core/ProgramKeys.h"
#include "core/Services.h"
#include "core/SessionValues.h"
#include "mainwindow/ScreenRegistry.h"
#include "mainwindow/Startup.h"
#include "mainwindow/mdiMain.h"
#include "platform/DesktopPlatform.h"
#include "platform/ProgramFolder.h"
#include "platform/RegionalSettings.h"
#include "widgets/DialogMessageService.h"
#include "widgets/PrintDialogService.h"
#include "widgets/QtFileDialogService.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(ProgramInfo::ApplicationTitle);
    RegionalSettings::Apply();

    DialogMessageService messages;
    SystemClock clock;
    DesktopPlatform desktop;
    QtFileDialogService fileDialogs;
    QtPrintDialogService printDialog;
    Services& services = AppServices();
    services.messages = &messages;
    services.clock = &clock;
    services.desktop = &desktop;
    services.fileDialogs = &fileDialogs;
    services.printDialog = &printDialog;

    QString error;
    const auto keys = ProgramKeys::Load(QDir(ProgramFolder()).filePath(ProgramKeys::FileName()), &error);
    if (!keys) {
        ShowMessage(error, MessageIcon::Critical);
        return 1;
    }
    ProgramKeys::Install(*keys);
    ScreenRegistry::RegisterAll();

    Startup::Result start = Startup::Start(CommandLine::FromArguments(app.arguments().mid(1)), ProgramFolder(), services);
    switch (start.next) {
    case Startup::Result::Next::End:
        return 1;
    case Startup::Result::Next::LoginWindow:
        ShowMessage(QStringLiteral("A janela de login ainda não está disponível nesta versão: inicie o programa "
                                   "pela linha de comando do lançador (arquivo, empresa, modo e usuário)."),
                    MessageIcon::Information);
        return 1;
    case Startup::Result::Next::MainWindow:
        break;
    }
    start.mainWindow->showMaximized();
    return app.exec();
}
