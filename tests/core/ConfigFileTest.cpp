/*
 * Checks ConfigFile's Windows-1252 settings file. Write puts the four known keys in a fixed order
 * with scrambled values, and Read takes keys in any case and order, the last repeat winning.
 * ApplyToSession then copies only the values that were present. Faulty files get a status and a
 * message but no values, and values the file cannot hold are refused before anything is written. A
 * fixture writes raw or scrambled files into a temporary folder.
 */
#include "core/ConfigFile.h"
#include "core/ConfigScramble.h"
#include "core/SessionValues.h"
#include "core/Windows1252.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

class ConfigFileTest : public ::testing::Test {
protected:
    // The keys must be installed before any scrambling, and the session is reset so a value left
    // by an earlier test cannot pass as read.
    void SetUp() override
    {
        InstallTestKeys();
        Session() = SessionValues{};
    }

    // Writes lines "{key}={scrambled value}" in Windows-1252 with CR LF.
    QString writeRaw(const QList<std::pair<QString, QString>>& entries, const QString& name = QStringLiteral("A.INI"))
    {
        QString text;
        for (const auto& [key, value] : entries)
            text += key + QLatin1Char('=') + ConfigScramble(value, int(value.size()), 1) + QStringLiteral("\r\n");
        // Dereferenced because every text these tests build can be encoded.
        return writeBytes(*Windows1252::Encode(text), name);
    }

    // Writes bytes as given, so tests can plant encodings Read must refuse.
    QString writeBytes(const QByteArray& bytes, const QString& name = QStringLiteral("A.INI"))
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        return path;
    }

    // Removed with its files when each test ends.
    QTemporaryDir dir;
};

TEST_F(ConfigFileTest, WrittenFileReadsBackWithTheFourLinesInOrder)
{
    const QString path = dir.filePath(QStringLiteral("SUITE.INI"));
    const QString connect = QStringLiteral("Driver={SQLite3};Database=/dados/São Paulo/suite.db;");
    // An empty message means success; anything else is the reason for failing.
    ASSERT_EQ(ConfigFile::Write(path, QStringLiteral("SQLITE"), connect, QStringLiteral("."), QString()), QString());

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = *Windows1252::Decode(f.readAll());
    // The trailing CR LF leaves an empty fifth piece after the four lines.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Servidor de Dados SQL=")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("String de Conexão=")));
    EXPECT_FALSE(lines[1].contains(QLatin1String("SQLite3")));  // the value is scrambled
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Separador Decimal=")));
    // An empty value is written with nothing after '='.
    EXPECT_EQ(lines[3], QStringLiteral("Rotinas Específicas="));
    EXPECT_EQ(lines[4], QString());
    // The file must be unreadable to group and others and unwritable by others.
    EXPECT_EQ(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther), 0);

    const ConfigReadResult read = ConfigFile::Read(path);
    ASSERT_TRUE(read.ok()) << read.message.toStdString();
    EXPECT_EQ(read.values.DbKind, QStringLiteral("SQLITE"));
    EXPECT_EQ(read.values.ConnectString, connect);
    EXPECT_EQ(read.values.DecimalSeparator, QStringLiteral("."));
    EXPECT_EQ(read.values.SpecificRoutines, QString());
}

TEST_F(ConfigFileTest, OrderUnknownKeysRepeatsAndMissingKeys)
{
    // Preset values show which ones survive a file that lacks their keys.
    Session().DecimalSeparator = QStringLiteral(",");
    Session().SpecificRoutines = QStringLiteral("ANTIGA");
    // Keys match regardless of case, a later repeat replaces an earlier one, an unknown key is
    // skipped, and a value is split only at its first '=', so "x=a=b" stays whole.
    const QString path = writeRaw({{QStringLiteral("String de Conexão"), QStringLiteral("DSN=primeira")},
                                   {QStringLiteral("Outra Chave"), QStringLiteral("ignorada")},
                                   {QStringLiteral("servidor de dados sql"), QStringLiteral("ORACLE")},
                                   {QStringLiteral("Servidor de Dados SQL"), QStringLiteral("POSTGRESQL")},
                                   {QStringLiteral("String de Conexão"), QStringLiteral("DSN=segunda;x=a=b")}});
    const ConfigReadResult read = ConfigFile::Read(path);
    ASSERT_TRUE(read.ok()) << read.message.toStdString();
    // Only the values present in the file are copied.
    ConfigFile::ApplyToSession(read.values);
    EXPECT_EQ(Session().DbKind, QStringLiteral("POSTGRESQL"));
    EXPECT_EQ(Session().ConnectString, QStringLiteral("DSN=segunda;x=a=b"));
    EXPECT_EQ(Session().DecimalSeparator, QStringLiteral(","));  // absent: kept
    EXPECT_EQ(Session().SpecificRoutines, QStringLiteral("ANTIGA"));
}

TEST_F(ConfigFileTest, FaultyFilesAreRefusedWithAMessageAndYieldNoValues)
{
    using Status = ConfigReadResult::Status;
    // The same text in UTF-8 instead of Windows-1252.
    QByteArray utf8 = QStringLiteral("String de Conexão=x\r\n").toUtf8();
    const struct {
        QString path;
        Status status;
        QString message;
    } cases[] = {
        {writeBytes({}, QStringLiteral("VAZIO.INI")), Status::Empty, QStringLiteral("Arquivo inválido")},
        {dir.filePath(QStringLiteral("NADA.INI")), Status::Missing, {}},
        {writeBytes(utf8, QStringLiteral("UTF8.INI")), Status::NotWindows1252, {}},
        {writeBytes(QByteArray("Servidor de Dados SQL=\x81\r\n"), QStringLiteral("INDEF.INI")), Status::NotWindows1252, {}},
        {writeBytes(QByteArray("S\0e\0r\0", 6), QStringLiteral("UTF16.INI")), Status::NotWindows1252, {}},
        {writeBytes(QByteArray("Servidor de Dados SQL=abc\r\nsem sinal de igual\r\n"), QStringLiteral("SEMIGUAL.INI")),
         Status::LineWithoutEquals, {}},
        {writeRaw({{QStringLiteral("Servidor de Dados SQL"), QStringLiteral("MYSQL")}}, QStringLiteral("PROD.INI")),
         Status::UnknownProduct, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const ConfigReadResult read = ConfigFile::Read(c.path);
        EXPECT_EQ(read.status, c.status);
        // Every failure comes with a message, even where its text isn't checked.
        EXPECT_FALSE(read.message.isEmpty());
        if (!c.message.isEmpty()) {
            EXPECT_EQ(read.message, c.message);
        }
        // Neither optional may hold a value after a failed read.
        EXPECT_FALSE(read.values.DbKind || read.values.ConnectString);
    }
}

TEST_F(ConfigFileTest, ConfigurationModeAndBlankLines)
{
    // Blank lines before and after are skipped, and the scrambled value keeps its blanks.
    QString text = QStringLiteral("\r\nString de Conexão=") + ConfigScramble(QStringLiteral("  MIRT "), 7, 1) +
                   QStringLiteral("\r\n\r\n");
    const ConfigReadResult read = ConfigFile::Read(writeBytes(*Windows1252::Encode(text)));
    ASSERT_TRUE(read.ok()) << read.message.toStdString();
    // "MIRT" with blanks around it marks configuration mode; "MIRT" followed by more connect text
    // does not.
    EXPECT_TRUE(ConfigFile::IsConfigurationMode(*read.values.ConnectString));
    EXPECT_FALSE(ConfigFile::IsConfigurationMode(QStringLiteral("MIRT;Database=x")));
}

TEST_F(ConfigFileTest, ValuesTheFileCannotHoldAreRefusedAndNothingIsWritten)
{
    const QString path = dir.filePath(QStringLiteral("B.INI"));
    // A value holding CR LF would split its line, and 'Ł' and 'ź' have no Windows-1252 byte; both
    // are refused.
    EXPECT_FALSE(ConfigFile::Write(path, QStringLiteral("SQLITE"), QStringLiteral("a\r\nb"), QStringLiteral("."), {})
                     .isEmpty());
    EXPECT_FALSE(ConfigFile::Write(path, QStringLiteral("SQLITE"), QStringLiteral("Łódź"), QStringLiteral("."), {})
                     .isEmpty());
    // Neither refusal may leave a file behind.
    EXPECT_FALSE(QFile::exists(path));
    // A folder that doesn't exist gives a message, not a crash.
    EXPECT_FALSE(ConfigFile::Write(dir.filePath(QStringLiteral("nao/existe/C.INI")), QStringLiteral("SQLITE"),
                                   QStringLiteral("x"), QStringLiteral("."), {})
                     .isEmpty());
}

}  // namespace
