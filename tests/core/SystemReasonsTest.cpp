/*
 * Checks that SystemReasonInPortuguese turns the C library's text for a few errno values into
 * Portuguese wording and passes any other text through unchanged. Also checks that
 * ConfigFile::Write reports a failed write with a Portuguese prefix and the translated reason.
 */
#include "core/ConfigFile.h"
#include "core/SystemReasons.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

TEST(SystemReasonsTest, TheSystemsReasonsAreQuotedInPortuguese)
{
    // Each input comes from std::strerror at run time, decoded with fromLocal8Bit. The mapping is
    // therefore checked against this platform's own wording.
    const std::pair<int, QString> cases[] = {
        {EACCES, QStringLiteral("Permissão negada")},
        {ENOENT, QStringLiteral("Arquivo ou diretório inexistente")},
        {ENOSPC, QStringLiteral("Não há espaço disponível no dispositivo")},
        {EROFS, QStringLiteral("Sistema de arquivos somente para leitura")},
    };
    for (const auto& [number, wording] : cases)
        EXPECT_EQ(SystemReasonInPortuguese(QString::fromLocal8Bit(std::strerror(number))), wording) << number;
    // A reason without a wording of its own is quoted as it came.
    EXPECT_EQ(SystemReasonInPortuguese(QStringLiteral("Protocol wrong type for socket?")),
              QStringLiteral("Protocol wrong type for socket?"));
}

TEST(SystemReasonsTest, AConfigurationFileThatCannotBeWrittenSaysWhyInPortuguese)
{
    InstallTestKeys();  // the connect string is written scrambled
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The sem-pasta directory is never created, so the write fails with ENOENT. The message must
    // end with that error's Portuguese wording.
    const QString path = dir.filePath(QStringLiteral("sem-pasta/DEMO.INI"));
    const QString message = ConfigFile::Write(path, QStringLiteral("SQLITE"), QStringLiteral("Database=x"), QStringLiteral(","), {});
    EXPECT_TRUE(message.startsWith(QStringLiteral("Não foi possível gravar o arquivo de configuração"))) << message.toStdString();
    EXPECT_TRUE(message.endsWith(QStringLiteral("Arquivo ou diretório inexistente"))) << message.toStdString();
}
