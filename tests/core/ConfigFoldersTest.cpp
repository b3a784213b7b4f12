#include "core/ConfigFolders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

void touch(const QTemporaryDir& folder, const QString& name)
{
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(ConfigFolders, TheUsersFolderJoinsOnlyWhenTheProgramFolderCannotBeWritten)
{
    const QString program = QStringLiteral("/usr/lib/mirtxat");
    const QString user = QStringLiteral("/home/ana/.config/mirtxat");
    EXPECT_EQ(ConfigFolders::Folders(program, user, true), QStringList{program});
    EXPECT_EQ(ConfigFolders::Folders(program, user, false), (QStringList{program, user}));
    EXPECT_EQ(ConfigFolders::Folders(program, program + QStringLiteral("/"), false), QStringList{program});
    // New files (the demo's) go where the user can write.
    EXPECT_EQ(ConfigFolders::WritableFolder(ConfigFolders::Folders(program, user, true)), program);
    EXPECT_EQ(ConfigFolders::WritableFolder(ConfigFolders::Folders(program, user, false)), user);
    EXPECT_TRUE(ConfigFolders::UserFolder().endsWith(QStringLiteral("/mirtxat")));
}

TEST(ConfigFolders, ListsBothFoldersByNameAndTheProgramFolderWinsANameInBoth)
{
    QTemporaryDir program, user;
    for (const char* name : {"ZETA.INI", "norte.ini", "NOTAS.TXT"})
        touch(program, QString::fromUtf8(name));
    for (const char* name : {"ZETA.INI", "Alfa.Ini", "MEIO.INI"})
        touch(user, QString::fromUtf8(name));
    ASSERT_TRUE(QDir(user.path()).mkdir(QStringLiteral("PASTA.INI")));  // a folder is no file

    QStringList names, paths;
    for (const ConfigFolders::Entry& e : ConfigFolders::List({program.path(), user.path()})) {
        names << e.name;
        paths << e.path;
    }
    EXPECT_EQ(names, (QStringList{"Alfa.Ini", "MEIO.INI", "norte.ini", "ZETA.INI"}));
    EXPECT_EQ(paths, (QStringList{user.filePath("Alfa.Ini"), user.filePath("MEIO.INI"), program.filePath("norte.ini"),
                                  program.filePath("ZETA.INI")}));

    EXPECT_EQ(ConfigFolders::Locate({program.path(), user.path()}, QStringLiteral("ZETA.INI")), program.filePath("ZETA.INI"));
    EXPECT_EQ(ConfigFolders::Locate({program.path(), user.path()}, QStringLiteral("MEIO.INI")), user.filePath("MEIO.INI"));
    // Missing everywhere: told by its program-folder path.
    EXPECT_EQ(ConfigFolders::Locate({program.path(), user.path()}, QStringLiteral("NADA.INI")), program.filePath("NADA.INI"));
}

}  // namespace
