#include "ScreenTestBase.h"
#include "mainwindow/MenuTree.h"
#include "support/WaitUntil.h"
#include "widgets/ChildScreen.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace {

// A program of poppler-utils on a PDF file, its standard output ("" when it fails).
QString Poppler(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The help the build made for the program folder (MIRT_HELP_FOLDER), in the test's program folder:
// F1 on every screen of the menu that has a help number opens its topic through the desktop, and the
// menu's Ajuda opens the module's. Each topic is a PDF titled with the caption of its menu item (its
// heading) that shows at least one picture (its screen).
class HelpTopicsTest : public MainWindowTestBase {
protected:
    void SetUp() override
    {
        MainWindowTestBase::SetUp();
        if (IsSkipped())
            return;
        for (const char* program : {"pdfinfo", "pdfimages"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
                GTEST_FAIL() << program << " is missing: scripts/install-deps.sh installs poppler-utils";
        const QDir built(QStringLiteral(MIRT_HELP_FOLDER));
        ASSERT_TRUE(QDir(desktop.programFolder()).mkpath(QStringLiteral("HELP")));
        help = QDir(desktop.programFolder()).filePath(QStringLiteral("HELP"));
        const QStringList files = built.entryList(QDir::Files);
        ASSERT_FALSE(files.isEmpty()) << "no help in " << MIRT_HELP_FOLDER;
        for (const QString& file : files)
            ASSERT_TRUE(QFile::copy(built.filePath(file), QDir(help).filePath(file))) << file.toStdString();
    }

    // The one file the desktop was asked to open since the last call: in the help folder, a PDF titled
    // `title` that shows a picture.
    void expectTopicOpened(const QString& title, const std::string& where)
    {
        ASSERT_EQ(desktop.opened.size(), 1) << where;
        const QFileInfo file(desktop.opened.takeFirst());
        EXPECT_EQ(file.absolutePath(), QFileInfo(help).absoluteFilePath()) << where;
        EXPECT_EQ(file.suffix().toLower(), QStringLiteral("pdf")) << where;
        const QStringList info = Poppler(QStringLiteral("pdfinfo"), {file.filePath()}).split(QLatin1Char('\n'));
        const QStringList titles = info.filter(QRegularExpression(QStringLiteral("^Title:")));
        ASSERT_EQ(titles.size(), 1) << where;
        EXPECT_EQ(titles[0].mid(6).trimmed().toStdString(), title.toStdString()) << where;
        const QStringList images =
            Poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file.filePath()}).split(QLatin1Char('\n'));
        EXPECT_GT(images.size(), 3) << where << ": no picture";  // two heading lines, then one per picture
    }

    QString help;
};

TEST_P(HelpTopicsTest, F1OnEveryScreenOfTheMenuOpensItsTopic)
{
    window->Activate();
    int topics = 0;
    for (const Menu& menu : MainMenuTree()) {
        for (const MenuItem& item : menu.items) {
            if (item.formName.isEmpty() || item.helpContext == 0)
                continue;  // the e-mail, window and "?" items have no help number: F1 does nothing there
            const std::string form = item.formName.toStdString();
            QPointer<ChildScreen> screen = window->OpenScreen(item.formName);
            ASSERT_TRUE(screen) << form;
            ASSERT_TRUE(WaitForPostedEvents()) << form;
            QTest::keyClick(screen->focusWidget() ? screen->focusWidget() : screen.data(), Qt::Key_F1);
            expectTopicOpened(item.caption, form);
            ++topics;
            screen->parentWidget()->close();
            ASSERT_TRUE(WaitUntil([&] { return screen.isNull(); })) << form;
        }
    }
    EXPECT_EQ(topics, 18);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(HelpTopicsTest, AjudaOpensTheModulesTopic)
{
    window->action(QStringLiteral("mnuAjudaAjuda"))->trigger();
    expectTopicOpened(QStringLiteral("MIRT Atendimento a Contratos"), "Ajuda");
}

INSTANTIATE_TEST_SUITE_P(Engines, HelpTopicsTest, ::testing::Values(TestEngine::Sqlite),
                         [](const auto& info) { return EngineName(info.param); });

}  // namespace
