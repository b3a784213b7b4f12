#include "ScreenTestBase.h"
#include "core/ConfigFile.h"
#include "core/SessionStart.h"
#include "mainwindow/Startup.h"
#include "mainwindow/mdiMain.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using Next = Startup::Result::Next;

class StartupTest : public ScreenTestBase {
protected:
    void writeConfig(const QString& name, const QString& connectString)
    {
        ASSERT_EQ(ConfigFile::Write(folder.filePath(name), target->dbKind(), connectString, QStringLiteral("."), {}),
                  QString());
    }

    Startup::Result start(const QString& line) { return Startup::Start(line, folder.path(), AppServices()); }

    QTemporaryDir folder;
};

TEST_P(StartupTest, FullCommandLineStartsTheMainWindowAndStampsTheVersionOnce)
{
    writeConfig(QStringLiteral("SUITE.INI"), target->connectString());
    const QString line = QStringLiteral("SUITE.INI           99ABCDEFGHDEMO           ");
    ASSERT_EQ(line.size(), 45);

    Startup::Result result = start(line + QStringLiteral("ignorado"));
    ASSERT_EQ(result.next, Next::MainWindow) << (messages.shown.isEmpty() ? "" : messages.shown[0].text.toStdString());
    EXPECT_TRUE(result.mainWindow);
    EXPECT_EQ(Session().UserId, QStringLiteral("DEMO           "));
    EXPECT_EQ(Session().CallMode, QStringLiteral("ABCDEFGH"));
    EXPECT_EQ(Session().DbKind, target->dbKind());
    EXPECT_EQ(Session().CompanyCode, QString());
    EXPECT_EQ(Session().CascadeWindows, QStringLiteral("S"));  // no PARAMAMB row
    EXPECT_EQ(Session().AdjustedResolution, QStringLiteral("S"));
    EXPECT_TRUE(messages.shown.isEmpty());
    const QString stamp = QStringLiteral("SELECT COUNT(*) FROM DocNumero WHERE CodigoEmp = '01' AND "
                                         "Codigo = 'MIRTXAT   ' AND Numero = '6.4 Rev. 3'");
    EXPECT_EQ(count(stamp), 1);

    // A second start updates the same row.
    result.mainWindow.reset();
    SessionDatabase().close();
    auto db = target->connect();
    db->write(QStringLiteral("UPDATE DocNumero SET Numero = '6.3 Rev. 1'"));
    db->write(QStringLiteral("INSERT INTO PARAMAMB (USUARIO, AMBTELAS) VALUES ('DEMO           ', 'N')"));
    ASSERT_EQ(start(line).next, Next::MainWindow);
    EXPECT_EQ(count(stamp), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DocNumero")), 1);
    EXPECT_EQ(Session().CascadeWindows, QStringLiteral("N"));
}

TEST_P(StartupTest, ShortLinesAndFaultyConfigurationsEndInOrder)
{
    writeConfig(QStringLiteral("SUITE.INI"), target->connectString());
    writeConfig(QStringLiteral("RUIM.INI"), QStringLiteral("Driver={Inexistente};Database=x;"));
    writeConfig(QStringLiteral("SEMCONEX.INI"), QString());
    QFile(folder.filePath(QStringLiteral("VAZIO.INI"))).open(QIODevice::WriteOnly);

    const struct {
        QString line;
        Next next;
        QString message;  // start of the first message, empty for none
    } cases[] = {
        // File and company only: no call mode, a blank user, so no permission.
        {QStringLiteral("SUITE.INI           01"), Next::End,
         QStringLiteral("Verifique parâmetros de conexão e permissão de acesso.")},
        {QStringLiteral("NAOEXISTE.INI       01        DEMO"), Next::End,
         QStringLiteral("Arquivo de configuração não encontrado")},
        {QStringLiteral("RUIM.INI            01        DEMO"), Next::End, QStringLiteral("Error #  3151\r")},
        {QStringLiteral("SEMCONEX.INI        01        DEMO"), Next::LoginWindow, {}},
        {QStringLiteral("VAZIO.INI           01        DEMO"), Next::LoginWindow, QStringLiteral("Arquivo inválido")},
        {QString(), Next::LoginWindow, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        Session() = SessionValues{};
        messages.shown.clear();
        const Startup::Result result = start(c.line);
        EXPECT_EQ(result.next, c.next);
        EXPECT_EQ(result.mainWindow != nullptr, c.next == Next::MainWindow);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.shown.isEmpty());
        } else {
            ASSERT_EQ(messages.shown.size(), 1);
            EXPECT_TRUE(messages.shown[0].text.startsWith(c.message)) << messages.shown[0].text.toStdString();
        }
        SessionDatabase().close();
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DocNumero")), 0);
}

TEST_P(StartupTest, AShortCommandLineKeepsItsUserPaddedAndNoCallMode)
{
    writeConfig(QStringLiteral("SUITE.INI"), target->connectString());
    ASSERT_EQ(start(QStringLiteral("SUITE.INI           01      ")).next, Next::End);
    EXPECT_EQ(Session().CallMode, QString(8, QLatin1Char(' ')));  // padded to its columns
    EXPECT_EQ(Session().UserId, QString(15, QLatin1Char(' ')));
}

TEST_P(StartupTest, TheLaunchersUserMustBeAUserOfTheSuite)
{
    writeConfig(QStringLiteral("SUITE.INI"), target->connectString());
    target->connect()->write(QStringLiteral(
        "INSERT INTO Permissao (Matricula, CodigoEmp, Prioridade) VALUES ('FANTASMA       ', '01', 1)"));
    EXPECT_EQ(start(QStringLiteral("SUITE.INI           01        FANTASMA")).next, Next::End);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("O usuário \"FANTASMA\" informado pelo lançador não está cadastrado."));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DocNumero")), 0);
}

INSTANTIATE_ON_BOTH_ENGINES(StartupTest);

}  // namespace
