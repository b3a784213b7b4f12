/*
 * Drives the configuration screen over a temporary folder. SetUp writes one valid configuration
 * file through ConfigFile::Write, adds an empty .ini and a .TXT file, then builds and shows
 * frmConfiguracao on that folder. Each test reads the screen's widgets by object name through
 * child(). The tests cover which files are listed and read, the order in which Alterar checks the
 * fields before writing the file back scrambled, and how Enter moves between fields.
 */
#include "ScreenTestBase.h"
#include "core/ConfigFile.h"
#include "login/frmConfiguracao.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

class ConfiguracaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallTestKeys();
        // The screen reports through messages, so the tests check its shown list instead of real
        // dialogs.
        services.messages = &messages;
        // An empty result from Write is taken as success.
        ASSERT_EQ(ConfigFile::Write(folder.filePath(QStringLiteral("SUITE.INI")), QStringLiteral("SQLITE"),
                                    QStringLiteral("Driver={SQLite3};Database=/dados/suite.db;"), QStringLiteral("."),
                                    QStringLiteral("ROTINA")),
                  QString());
        // The empty .ini must be listed yet refused when read, and NOTAS.TXT must not be listed at
        // all.
        QFile(folder.filePath(QStringLiteral("VAZIO.ini"))).open(QIODevice::WriteOnly);
        QFile(folder.filePath(QStringLiteral("NOTAS.TXT"))).open(QIODevice::WriteOnly);
        screen = std::make_unique<frmConfiguracao>(services, folder.path());
        screen->show();
    }
    void TearDown() override
    {
        // The screen is destroyed while the folder it was built on still exists.
        screen.reset();
    }
    template <typename T>
    T* child(const char* name)
    {
        // Searches the whole widget tree under the screen and returns null when no child has that
        // name and type.
        return screen->findChild<T*>(QString::fromUtf8(name));
    }

    // Declared before screen so the folder outlives it; messages is declared before services,
    // which holds a pointer to it, so services is destroyed first.
    QTemporaryDir folder;
    RecordingMessageService messages;
    Services services;
    std::unique_ptr<frmConfiguracao> screen;
};

TEST_F(ConfiguracaoTest, ListsTheConfigurationFilesAndReadsOneOnDoubleClick)
{
    auto* files = child<QListWidget>("FileLocal");
    QStringList names;
    for (int i = 0; i < files->count(); ++i)
        names << files->item(i)->text();
    // Only the two .ini names are listed, whatever their case, and Alterar stays disabled until a
    // file has been read.
    EXPECT_EQ(names, (QStringList{QStringLiteral("SUITE.INI"), QStringLiteral("VAZIO.ini")}));
    EXPECT_FALSE(child<QPushButton>("cmdAltera")->isEnabled());

    // An empty file gives exactly one "Arquivo inválido" message and leaves Alterar disabled.
    screen->OpenFile(QStringLiteral("VAZIO.ini"));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Arquivo inválido"));
    EXPECT_FALSE(child<QPushButton>("cmdAltera")->isEnabled());

    screen->OpenFile(QStringLiteral("SUITE.INI"));
    EXPECT_EQ(child<QLineEdit>("txtServidor")->text(), QStringLiteral("SQLITE"));
    EXPECT_EQ(child<QLineEdit>("txtConexão")->text(), QStringLiteral("Driver={SQLite3};Database=/dados/suite.db;"));
    EXPECT_EQ(child<QLineEdit>("txtIndicativo")->text(), QStringLiteral("."));
    EXPECT_EQ(child<QLineEdit>("txtRotEsp")->text(), QStringLiteral("ROTINA"));
    EXPECT_TRUE(child<QPushButton>("cmdAltera")->isEnabled());
}

TEST_F(ConfiguracaoTest, AlteraChecksTheFieldsInOrderThenSavesScrambled)
{
    screen->OpenFile(QStringLiteral("SUITE.INI"));
    auto* server = child<QLineEdit>("txtServidor");
    auto* connection = child<QLineEdit>("txtConexão");
    auto* separator = child<QLineEdit>("txtIndicativo");
    auto* routines = child<QLineEdit>("txtRotEsp");
    auto* altera = child<QPushButton>("cmdAltera");
    server->clear();
    connection->clear();
    separator->clear();
    // Each click shows one message for the first empty field in the order server, connection,
    // separator; filling that field lets the next click reach the next one.
    const QStringList expected{QStringLiteral("Informe o Nome Comercial do Banco de Dados."),
                               QStringLiteral("Informe o string de conexão para o Banco de Dados"),
                               QStringLiteral("Informe o símbolo de separação decimal do Banco de Dados.")};
    QLineEdit* fields[] = {server, connection, separator};
    for (int i = 0; i < 3; ++i) {
        altera->click();
        ASSERT_EQ(messages.shown.size(), i + 1);
        EXPECT_EQ(messages.shown.last().text, expected[i]);
        // The connection string carries an apostrophe, equals signs and a backslash, so the
        // read-back below shows they survive the round trip.
        fields[i]->setText(i == 0 ? QStringLiteral("POSTGRESQL")
                                  : i == 1 ? QStringLiteral("Driver={PostgreSQL Unicode};Server=db;Pwd=s'e=gr\\edo;")
                                           : QStringLiteral(","));
    }
    // Specific routines may be blank: this click adds no fourth message, saves, and disables
    // Alterar.
    routines->clear();
    altera->click();
    EXPECT_EQ(messages.shown.size(), 3);
    EXPECT_FALSE(altera->isEnabled());

    const ConfigReadResult read = ConfigFile::Read(folder.filePath(QStringLiteral("SUITE.INI")));
    ASSERT_TRUE(read.ok()) << read.message.toStdString();
    EXPECT_EQ(read.values.DbKind, QStringLiteral("POSTGRESQL"));
    EXPECT_EQ(read.values.ConnectString, QStringLiteral("Driver={PostgreSQL Unicode};Server=db;Pwd=s'e=gr\\edo;"));
    EXPECT_EQ(read.values.DecimalSeparator, QStringLiteral(","));
    EXPECT_EQ(read.values.SpecificRoutines, QString());
    QFile raw(folder.filePath(QStringLiteral("SUITE.INI")));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // The file is read raw to show the driver name is not stored as plain text.
    EXPECT_FALSE(raw.readAll().contains("PostgreSQL"));
}

TEST_F(ConfiguracaoTest, EnterMovesOnOnlyFromAFilledField)
{
    // Key clicks move focus only in an active window, so the test waits for activation first.
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    auto* server = child<QLineEdit>("txtServidor");
    server->setFocus();
    // Enter in an empty field keeps the focus there.
    QTest::keyClick(server, Qt::Key_Return);
    EXPECT_TRUE(server->hasFocus());
    QTest::keyClicks(server, QStringLiteral("SQLITE"));
    QTest::keyClick(server, Qt::Key_Return);
    EXPECT_TRUE(child<QLineEdit>("txtConexão")->hasFocus());
    // The hint label now describes the field that took the focus; it ends with a period that
    // Alterar's own message for the same field lacks.
    EXPECT_EQ(child<QLabel>("lblComentário")->text(), QStringLiteral("Informe o string de conexão para o Banco de Dados."));
}

}  // namespace
