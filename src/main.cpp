#include "core/ProgramKeys.h"
#include "core/ReportError.h"
#include "core/Services.h"
#include "core/SessionValues.h"
#include "platform/ProgramFolder.h"
#include "widgets/DialogMessageService.h"

#include <QApplication>
#include <QDir>
#include <QLocale>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(ProgramInfo::ApplicationTitle);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));

    DialogMessageService messages;
    AppServices().messages = &messages;

    QString error;
    const auto keys = ProgramKeys::Load(QDir(ProgramFolder()).filePath(ProgramKeys::FileName()), &error);
    if (!keys) {
        messages.show(error, MessageIcon::Critical, MessageButtons::Ok, ProgramInfo::ApplicationTitle);
        return 1;
    }
    ProgramKeys::Install(*keys);

    // The start-up sequence and the main window come next; until then the program only says so.
    messages.show(QStringLiteral("A janela principal ainda não está disponível nesta versão."), MessageIcon::Information,
                  MessageButtons::Ok, ProgramInfo::ApplicationTitle);
    return 0;
}
