/*
 * Tests Startup::Start, which takes the launcher's fixed-column command line, the folder or
 * folders holding configuration files and the services, and returns the next step: main window,
 * login window or end. Each test writes configuration files into a temporary folder with
 * ConfigFile::Write, starts with a command line and checks Session() values, the recorded
 * messages, and rows of DocNumero and InfoConex read on a connection of their own. Between starts
 * the main window is dropped and the session's database closed, so the next start opens it afresh.
 */
#include "ScreenTestBase.h"
#include "core/ConfigFile.h"
#include "core/SqlQuote.h"
#include "core/SessionStart.h"
#include "mainwindow/Startup.h"
#include "mainwindow/mdiMain.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using Next = Startup::Result::Next;

// Its folder stands for the program's folder; the session's database is left closed, so Start
// opens it itself.
class StartupTest : public ScreenTestBase {
protected:
    // The file names the test's database kind and the given connect string; Write returns an empty
    // string on success, so any error text fails the assertion.
    void writeConfig(const QString& name, const QString& connectString)
    {
        ASSERT_EQ(ConfigFile::Write(folder.filePath(name), target->dbKind(), connectString, QStringLiteral("."), {}),
                  QString());
    }

    Startup::Result start(const QString& line) { return Startup::Start(line, folder.path(), services); }

    QTemporaryDir folder;
};

TEST_P(StartupTest, FullCommandLineStartsTheMainWindowAndStampsTheVersionOnce)
{
    writeConfig(QStringLiteral("SUITE.INI"), target->connectString());
    // Fixed columns: file name 20, company 2, call mode 8, user 15, so 20 + 2 + 8 + 15 = 45; here
    // company 99, call mode ABCDEFGH and user DEMO.
    const QString line = QStringLiteral("SUITE.INI           99ABCDEFGHDEMO           ");
    ASSERT_EQ(line.size(), 45);

    // Text past column 45 is ignored.
    Startup::Result result = start(line + QStringLiteral("ignorado"));
    ASSERT_EQ(result.next, Next::MainWindow) << (messages.shown.isEmpty() ? "" : messages.shown[0].text.toStdString());
    EXPECT_TRUE(result.mainWindow);
    EXPECT_EQ(Session().UserId, QStringLiteral("DEMO           "));
    EXPECT_EQ(Session().CallMode, QStringLiteral("ABCDEFGH"));
    EXPECT_EQ(Session().DbKind, target->dbKind());
    EXPECT_EQ(Session().CompanyCode, QString());
    // SetUp set both values to N; Start sets them afresh, and without a PARAMAMB row for the user
    // both come out S.
    EXPECT_EQ(Session().CascadeWindows, QStringLiteral("S"));  // no PARAMAMB row
    EXPECT_EQ(Session().AdjustedResolution, QStringLiteral("S"));
    EXPECT_TRUE(messages.shown.isEmpty());
    // The version is stamped for company 01 under a padded code; exactly one such row is expected.
    const QString stamp = QStringLiteral("SELECT COUNT(*) FROM DocNumero WHERE CodigoEmp = '01' AND "
                                         "Codigo = 'MIRTXAT   ' AND Numero = '6.4 Rev. 3'");
    EXPECT_EQ(count(stamp), 1);

    // A second start updates the same row.
    result.mainWindow.reset();
    // Closed so the second start opens the session itself.
    session.close();
    auto db = target->connect();
    // An older stamp and a PARAMAMB row with AMBTELAS N: the second start must update the one row,
    // not add one, and take the cascade setting from the row.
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
    // RUIM.INI names a driver that doesn't exist, SEMCONEX.INI names no connection, and VAZIO.INI
    // is an empty file.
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
        // Fresh session values and no messages for each case, so nothing of the previous case
        // carries over.
        Session() = SessionValues{};
        messages.shown.clear();
        const Startup::Result result = start(c.line);
        EXPECT_EQ(result.next, c.next);
        // A main window comes back only when the next step is the main window.
        EXPECT_EQ(result.mainWindow != nullptr, c.next == Next::MainWindow);
        // Only the empty file was told here, and the login window must not tell it again.
        EXPECT_EQ(result.refusedConfigFile,
                  c.line.startsWith(QLatin1String("VAZIO")) ? folder.filePath(QStringLiteral("VAZIO.INI")) : QString());
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.shown.isEmpty());
        } else {
            ASSERT_EQ(messages.shown.size(), 1);
            EXPECT_TRUE(messages.shown[0].text.startsWith(c.message)) << messages.shown[0].text.toStdString();
        }
        session.close();
    }
    // No case gets as far as stamping the version.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DocNumero")), 0);
}

// An installed program lists the user's own configuration folder after its folder.
TEST_P(StartupTest, TheLaunchersFileIsFoundInTheUsersFolderAfterTheProgramFolder)
{
    QTemporaryDir user;
    ASSERT_EQ(ConfigFile::Write(user.filePath(QStringLiteral("PESSOAL.INI")), target->dbKind(), target->connectString(),
                                QStringLiteral("."), {}),
              QString());
    // Searched in order: the program folder first, then the user's folder.
    const QStringList folders{folder.path(), user.path()};
    // PESSOAL.INI exists only in the user folder at this point, so it is read from there.
    Startup::Result result = Startup::Start(QStringLiteral("PESSOAL.INI         01        DEMO"), folders, services);
    ASSERT_EQ(result.next, Next::MainWindow) << (messages.shown.isEmpty() ? "" : messages.shown[0].text.toStdString());
    // ConfigFileName keeps the bare file name, not the folder it was found in.
    EXPECT_EQ(Session().ConfigFileName, QStringLiteral("PESSOAL.INI"));
    result.mainWindow.reset();
    session.close();

    // The same name in the program folder is the one read: here a file that names no connection.
    writeConfig(QStringLiteral("PESSOAL.INI"), QStringLiteral("MIRT"));
    // Cleared so the second start can only take its connection from the file it reads.
    Session().ConnectString.clear();
    EXPECT_EQ(Startup::Start(QStringLiteral("PESSOAL.INI         01        DEMO"), folders, services).next,
              Next::LoginWindow);
    // The session stays closed: the user folder's file, which names a working database, was not
    // read.
    EXPECT_FALSE(session.isOpen());
}

TEST_P(StartupTest, AShortCommandLineKeepsItsUserPaddedAndNoCallMode)
{
    writeConfig(QStringLiteral("SUITE.INI"), target->connectString());
    // Only 28 columns: the call mode column holds 6 spaces and the user column nothing, and a
    // blank user ends the start.
    ASSERT_EQ(start(QStringLiteral("SUITE.INI           01      ")).next, Next::End);
    EXPECT_EQ(Session().CallMode, QString(8, QLatin1Char(' ')));  // padded to its columns
    EXPECT_EQ(Session().UserId, QString(15, QLatin1Char(' ')));
}

TEST_P(StartupTest, TheLaunchersUserMustBeAUserOfTheSuite)
{
    writeConfig(QStringLiteral("SUITE.INI"), target->connectString());
    // FANTASMA gets a permission row but no GRLAMATR row.
    target->connect()->write(QStringLiteral(
        "INSERT INTO Permissao (Matricula, CodigoEmp, Prioridade) VALUES ('FANTASMA       ', '01', 1)"));
    EXPECT_EQ(start(QStringLiteral("SUITE.INI           01        FANTASMA")).next, Next::End);
    ASSERT_EQ(messages.shown.size(), 1);
    // The name in the message is trimmed of its padding.
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("O usuário \"FANTASMA\" informado pelo lançador não está cadastrado."));
    // A refused user stops the start before the version is stamped.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DocNumero")), 0);
}

TEST_P(StartupTest, ALockOnTheVersionStampAndTheConnectionRowLetsTheUserIn)
{
    writeConfig(QStringLiteral("SUITE.INI"), target->connectString());
    const QString line = QStringLiteral("SUITE.INI           01        DEMO");
    Startup::Result first = start(line);
    ASSERT_EQ(first.next, Next::MainWindow);
    // The first start and its activation leave the DocNumero and InfoConex rows in place for
    // another connection to lock.
    first.mainWindow->Activate();
    first.mainWindow.reset();
    session.close();

    auto other = target->connect();
    // The other connection keeps its transaction open over both updates, so the second start meets
    // locks on both rows.
    Transaction holding(*other);
    other->execute(QStringLiteral("UPDATE DocNumero SET Numero = Numero"));
    other->execute(QStringLiteral("UPDATE InfoConex SET Conexao = Conexao"));
    Startup::Result result = start(line);
    ASSERT_EQ(result.next, Next::MainWindow);
    result.mainWindow->Activate();
    // Neither the start nor the activation shows a message despite the locks.
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.value(0).text.toStdString();
}

// SQLite files only: the driver would create a missing one, and reads a file that is no database
// only when first asked, once per statement.
TEST_P(StartupTest, ADatabaseFileThatIsMissingOrNoDatabaseIsToldOnceByName)
{
    // Only SQLite works on a database file.
    if (target->engine() != TestEngine::Sqlite)
        GTEST_SKIP() << "a database file is SQLite's";
    const QString missing = folder.filePath(QStringLiteral("naoexiste.db"));
    const QString garbage = folder.filePath(QStringLiteral("lixo.db"));
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 8192 bytes of 'x': a file that exists but is no database.
    file.write(QByteArray(8192, 'x'));
    file.close();
    for (const QString& database : {missing, garbage}) {
        SCOPED_TRACE(database.toStdString());
        messages.shown.clear();
        writeConfig(QStringLiteral("SUITE.INI"), QStringLiteral("Driver={SQLite3};Database=%1;").arg(database));
        EXPECT_EQ(start(QStringLiteral("SUITE.INI           01        DEMO")).next, Next::End);
        ASSERT_EQ(messages.shown.size(), 1);
        // The single message names the file that was asked for.
        EXPECT_TRUE(messages.shown[0].text.contains(database)) << messages.shown[0].text.toStdString();
        session.close();
    }
    // The missing file must not be left created by the attempt.
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_P(StartupTest, AConfigurationFileFarTooLargeIsRefusedUnread)
{
    QFile file(folder.filePath(QStringLiteral("GRANDE.INI")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 8 * 1024 * 1024 bytes; refused with the same message as an empty file.
    file.resize(8 * 1024 * 1024);
    file.close();
    EXPECT_EQ(start(QStringLiteral("GRANDE.INI          01        DEMO")).next, Next::End);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Arquivo inválido"));
}

// The launcher's user enters the statements as a value, whatever it holds.
TEST_P(StartupTest, TheLaunchersUserIsCheckedAndStoredAsTyped)
{
    writeConfig(QStringLiteral("SUITE.INI"), target->connectString());
    // The padding counts the emoji as one character, not its two UTF-16 units: 1 + 7 = 8
    // characters, so 15 - 8 = 7 spaces.
    const QString penguin = QStringLiteral("🐧PINGUIM");
    // Sql::Padded gives the quoted, padded id the rows must match; O NEIL gets a permission row
    // only, with no GRLAMATR row.
    target->connect()->write(QStringList{
        QStringLiteral("INSERT INTO GRLAMATR (AMATR_MATRICULA, AMATR_NOME, AMATR_STS_ATIVA) VALUES (%1, 'Pinguim', 'S')")
            .arg(Sql::Padded(penguin, 15)),
        QStringLiteral("INSERT INTO Permissao (Matricula, CodigoEmp, Prioridade) VALUES (%1, '01', 1)")
            .arg(Sql::Padded(penguin, 15)),
        QStringLiteral("INSERT INTO Permissao (Matricula, CodigoEmp, Prioridade) VALUES ('O NEIL         ', '01', 1)")});

    Startup::Result result = start(QStringLiteral("SUITE.INI           01        ") + penguin);
    ASSERT_EQ(result.next, Next::MainWindow) << messages.shown.value(0).text.toStdString();
    EXPECT_EQ(Session().UserId, penguin + QString(7, QLatin1Char(' ')));
    result.mainWindow->Activate();
    // InfoConex stores the id as Session holds it, padding included.
    EXPECT_EQ(stored(QStringLiteral("SELECT CodigoMatricula FROM InfoConex")), penguin + QString(7, QLatin1Char(' ')));
    result.mainWindow.reset();
    session.close();

    // An apostrophe never reaches the statement as one: the user it would name does not exist.
    messages.shown.clear();
    EXPECT_EQ(start(QStringLiteral("SUITE.INI           01        O'NEIL")).next, Next::End);
    ASSERT_EQ(messages.shown.size(), 1);
    // The message shows the name as typed, apostrophe included.
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("O usuário \"O'NEIL\" informado pelo lançador não está cadastrado."));
}

INSTANTIATE_ON_BOTH_ENGINES(StartupTest);

}  // namespace
