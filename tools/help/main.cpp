// Builds the module's help: pictures of the menu's screens on a demo database, then one PDF per topic.
//
//   mirtxat-help-builder PROGRAM_FOLDER DEMO_FOLDER TOPICS_FOLDER HELP_FOLDER
//
// PROGRAM_FOLDER holds the key file; DEMO_FOLDER a demo database with its DEMO.INI (mirtxat-demo
// --program-folder), where the pictures go too (DEMO_FOLDER/screens); TOPICS_FOLDER the topics, one
// Markdown file per topic named as the program looks the topic up; HELP_FOLDER receives "{topic}.pdf"
// for each and keeps no other PDF. Runs on any Qt platform, offscreen included.
#include "ScreenPictures.h"
#include "TopicDocument.h"

#include "core/ProgramKeys.h"
#include "core/Services.h"
#include "core/SessionValues.h"
#include "mainwindow/AllScreens.h"
#include "mainwindow/Startup.h"
#include "mainwindow/mdiMain.h"
#include "platform/RegionalSettings.h"
#include "widgets/ProgramApplication.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

// The design desktop: screens keep their design sizes. Nothing is started or opened.
class PictureDesktop : public Desktop {
public:
    explicit PictureDesktop(QString programFolder) : programFolder_(std::move(programFolder)) {}
    QSize screenSize() const override { return {1024, 768}; }
    bool startProgram(const QString&, const QStringList&) override { return false; }
    bool openWithDefaultProgram(const QString&) override { return false; }
    QString calculatorProgram() const override { return {}; }
    QString programFolder() const override { return programFolder_; }
    QStringList ipv4Addresses() const override { return {QStringLiteral("127.0.0.1")}; }

private:
    QString programFolder_;
};

// Messages are kept, not shown: the notifications of the demo user are expected, a screen that speaks
// while it opens is not (ScreenPictures tells it).
class KeptMessages : public MessageService {
public:
    MessageAnswer show(const QString& text, MessageIcon, MessageButtons, const QString&) override
    {
        texts.append(text);
        return MessageAnswer::Ok;
    }
    QStringList texts;
};

int Fail(const QString& text)
{
    QTextStream(stderr) << "mirtxat-help-builder: " << text << '\n';
    return 1;
}

// One PDF per Markdown topic; the folder keeps no PDF of a topic that is gone.
int WriteTopics(const QString& topicsFolder, const QString& pictureFolder, const QString& helpFolder)
{
    QDir help(helpFolder);
    if (!help.mkpath(QStringLiteral(".")))
        return Fail(QStringLiteral("cannot create %1").arg(helpFolder));
    for (const QString& old : help.entryList({QStringLiteral("*.pdf")}, QDir::Files))
        help.remove(old);
    const QFileInfoList topics = QDir(topicsFolder).entryInfoList({QStringLiteral("*.md")}, QDir::Files, QDir::Name);
    if (topics.isEmpty())
        return Fail(QStringLiteral("no topics in %1").arg(topicsFolder));
    for (const QFileInfo& topic : topics) {
        QString error;
        if (!TopicDocument::WritePdf(topic.filePath(), pictureFolder,
                                     help.filePath(topic.completeBaseName() + QLatin1String(".pdf")), &error))
            return Fail(topic.fileName() + QLatin1String(": ") + error);
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    ProgramApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() != 4)
        return Fail(QStringLiteral("usage: mirtxat-help-builder PROGRAM_FOLDER DEMO_FOLDER TOPICS_FOLDER HELP_FOLDER"));
    const QString& programFolder = arguments[0];
    const QString& demoFolder = arguments[1];
    RegionalSettings::Apply();

    QString error;
    const auto keys = ProgramKeys::Load(QDir(programFolder).filePath(ProgramKeys::FileName()), &error);
    if (!keys)
        return Fail(error);
    ProgramKeys::Install(*keys);
    AllScreens::Register();

    KeptMessages messages;
    SystemClock clock;
    PictureDesktop desktop(programFolder);
    Services& services = AppServices();
    services.messages = &messages;
    services.clock = &clock;
    services.desktop = &desktop;

    // The launcher's command line: configuration file, company 01, user DEMO.
    const QString commandLine = QStringLiteral("%1%2%3%4")
                                    .arg(QStringLiteral("DEMO.INI").leftJustified(20), QStringLiteral("01"),
                                         QString(8, QLatin1Char(' ')), QStringLiteral("DEMO").leftJustified(15));
    Startup::Result start = Startup::Start(commandLine, QStringList{demoFolder}, services);
    if (start.next != Startup::Result::Next::MainWindow)
        return Fail(QStringLiteral("the demo database in %1 does not open").arg(demoFolder));
    Session().AdjustedResolution = QStringLiteral("N");
    Session().CascadeWindows = QStringLiteral("N");
    start.mainWindow->resize(1280, 900);  // room for the largest screen
    start.mainWindow->show();
    start.mainWindow->Activate();

    const QString pictures = QDir(demoFolder).filePath(QStringLiteral("screens"));
    if (!ScreenPictures::TakeAll(*start.mainWindow, DatabaseOf(services), pictures, messages.texts, &error))
        return Fail(error);
    start.mainWindow->close();
    return WriteTopics(arguments[2], pictures, arguments[3]);
}
