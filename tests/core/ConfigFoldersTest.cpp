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

TEST(ConfigFolders, AnInstalledProgramAlsoLooksInTheSharedAndTheUsersFolders)
{
    const QString program = QStringLiteral("/usr/lib/mirtxat");
    const QString shared = QStringLiteral("/etc/mirtxat");
    const QString user = QStringLiteral("/home/ana/.config/mirtxat");
    EXPECT_EQ(ConfigFolders::Folders(program, shared, user, true), QStringList{program});
    EXPECT_EQ(ConfigFolders::Folders(program, shared, user, false), (QStringList{program, shared, user}));
    EXPECT_EQ(ConfigFolders::Folders(program, shared, program + QStringLiteral("/"), false), (QStringList{program, shared}));
    // New files (the demo's) go where the user can write.
    EXPECT_EQ(ConfigFolders::WritableFolder(ConfigFolders::Folders(program, shared, user, true)), program);
    EXPECT_EQ(ConfigFolders::WritableFolder(ConfigFolders::Folders(program, shared, user, false)), user);
    EXPECT_TRUE(ConfigFolders::UserFolder().endsWith(QStringLiteral("/mirtxat")));
    EXPECT_TRUE(ConfigFolders::UserDataFolder().endsWith(QStringLiteral("/mirtxat")));

    // A build in a folder of the user's is the user's own; an installed program's folder never is, even
    // for an administrator who could write to it.
    QTemporaryDir build;
    EXPECT_TRUE(ConfigFolders::IsUsersOwnProgramFolder(build.path()));
    EXPECT_FALSE(ConfigFolders::IsUsersOwnProgramFolder(QStringLiteral("/usr/lib")));
    EXPECT_FALSE(ConfigFolders::IsUsersOwnProgramFolder(build.filePath(QStringLiteral("missing"))));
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

// A file the user cannot read (an administrator's, mode 0600) hides nothing: the user's own file of
// the same name is listed and opened; one that is unreadable everywhere is named by the message.
TEST(ConfigFolders, AFileTheUserCannotReadIsPassedOver)
{
    QTemporaryDir program, user;
    touch(program, QStringLiteral("DEMO.INI"));
    touch(program, QStringLiteral("SO_ADMIN.INI"));
    touch(user, QStringLiteral("DEMO.INI"));
    const auto readable = [&program](const QString& path) { return !path.startsWith(program.path()); };
    const QStringList folders{program.path(), user.path()};

    const QList<ConfigFolders::Entry> entries = ConfigFolders::List(folders, readable);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].path, user.filePath("DEMO.INI"));
    EXPECT_EQ(ConfigFolders::Locate(folders, QStringLiteral("DEMO.INI"), readable), user.filePath("DEMO.INI"));
    EXPECT_EQ(ConfigFolders::Locate(folders, QStringLiteral("SO_ADMIN.INI"), readable), program.filePath("SO_ADMIN.INI"));
}

// The key file and the schema lie beside a build's program, and in share/mirtxat of an installed one.
TEST(ConfigFolders, AShippedFileIsFoundBesideTheProgramOrAmongThePackagesData)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("lib/mirtxat")));
    ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("share/mirtxat/schema")));
    touch(prefix, QStringLiteral("share/mirtxat/schema/sqlite.sql"));
    touch(prefix, QStringLiteral("share/mirtxat/mirtxat-keys.json"));
    touch(prefix, QStringLiteral("lib/mirtxat/mirtxat-keys.json"));
    const QString program = prefix.filePath(QStringLiteral("lib/mirtxat"));
    EXPECT_EQ(ConfigFolders::ShippedFile(program, QStringLiteral("mirtxat-keys.json")),
              prefix.filePath(QStringLiteral("lib/mirtxat/mirtxat-keys.json")));
    EXPECT_EQ(ConfigFolders::ShippedFile(program, QStringLiteral("schema/sqlite.sql")),
              prefix.filePath(QStringLiteral("share/mirtxat/schema/sqlite.sql")));
    EXPECT_EQ(ConfigFolders::ShippedFile(program, QStringLiteral("schema/postgresql.sql")),
              prefix.filePath(QStringLiteral("lib/mirtxat/schema/postgresql.sql")));
}

}  // namespace
