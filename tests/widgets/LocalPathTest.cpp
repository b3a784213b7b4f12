#include "platform/LocalPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A path stored by a desktop whose separator is "\" finds its file here; anything else is left as it was.
TEST(LocalPathTest, NamesTheFileUnderEitherSeparator)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("anexos")));
    const QString file = dir.path() + QStringLiteral("/anexos/nota.txt");
    QFile made(file);
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    made.close();
    QString backslashed = file;
    backslashed.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const QString missing = backslashed + QStringLiteral("x");

    const std::pair<QString, QString> cases[] = {
        {QString(), QString()},     // nothing typed
        {file, file},               // already this machine's path
        {backslashed, file},        // stored with "\": the file it names here
        {missing, missing},         // no such file either way: as typed, for the message that names it
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(LocalPath(typed), expected) << typed.toStdString();
}
