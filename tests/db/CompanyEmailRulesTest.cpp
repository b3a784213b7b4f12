#include "db/Database.h"
#include "db/DbError.h"
#include "email/AttachmentFolderRules.h"
#include "email/CompanyEmailRules.h"
#include "support/DatabaseTestBase.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

using CompanyEmailRules::CompanyKindAllowed;

// A user with rights on clients and carriers only ('1'), an explicit '0' on suppliers and nothing on
// the other kinds.
class CompanyEmailRulesTest : public DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        if (IsSkipped())
            return;
        db->write(QStringLiteral("INSERT INTO GRLAMATR (AMATR_MATRICULA, AMATR_NOME, AMATR_STS_ATIVA, AMATR_EMPRESA_C, "
                                 "AMATR_EMPRESA_F, AMATR_EMPRESA_T) VALUES ('ANA            ', 'Ana', 'S', '1', '0', '1')"));
    }
};

TEST_P(CompanyEmailRulesTest, EachKindAnswersFromItsOwnRightsColumn)
{
    const struct {
        const char* user;
        const char* kind;
        bool allowed;
    } cases[] = {
        {"ANA", "C", true},  {"ANA", "T", true},  {"ANA", "F", false}, {"ANA", "R", false},
        {"ANA", "O", false}, {"ANA", "Z", false}, {"ANA", " ", false}, {"RUI", "C", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompanyKindAllowed(*db, QString::fromLatin1(c.user), QString::fromLatin1(c.kind)), c.allowed)
            << c.user << " " << c.kind;
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(CompanyEmailRulesTest, ADatabaseErrorWhileReadingRightsIsLeftToTheScreen)
{
    db->write(QStringLiteral("DROP TABLE GRLAMATR"));
    EXPECT_THROW(CompanyKindAllowed(*db, QStringLiteral("ANA"), QStringLiteral("C")), DbError);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(CompanyEmailRulesTest, InsertRefusesAStoredAddressAndUpdateAMissingOne)
{
    using CompanyEmailRules::Saving;
    const QDate today(2026, 12, 10);
    CompanyEmailSql::AddressRow row{QStringLiteral("C"), QStringLiteral("00001"), QStringLiteral("a@x.com"),
                                    QStringLiteral("Ana"), true, false};
    EXPECT_EQ(CompanyEmailRules::Save(*db, row, false, today, QStringLiteral("ANA"), kind()), Saving::Missing);
    EXPECT_EQ(CompanyEmailRules::Save(*db, row, true, today, QStringLiteral("ANA"), kind()), Saving::Saved);
    row.name = QStringLiteral("Outro");
    EXPECT_EQ(CompanyEmailRules::Save(*db, row, true, today, QStringLiteral("ANA"), kind()), Saving::AlreadyStored);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM InfoEmailCFT")), 1);
    EXPECT_EQ(stored(QStringLiteral("SELECT NOME FROM InfoEmailCFT")).trimmed(), QStringLiteral("Ana"));
    // The same address for another company is another row.
    row.code = QStringLiteral("00002");
    EXPECT_EQ(CompanyEmailRules::Save(*db, row, true, today, QStringLiteral("ANA"), kind()), Saving::Saved);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM InfoEmailCFT")), 2);
}

TEST_P(CompanyEmailRulesTest, FoldersKeepOneRowAndComeBackCollapsed)
{
    using AttachmentFolderRules::Saving;
    EXPECT_FALSE(AttachmentFolderRules::Load(*db).stored);
    EXPECT_EQ(AttachmentFolderRules::Save(*db, QStringLiteral("/a"), QStringLiteral("/b"), false, kind()), Saving::Missing);
    EXPECT_EQ(AttachmentFolderRules::Save(*db, QStringLiteral("/a"), QStringLiteral("/b"), true, kind()), Saving::Saved);
    EXPECT_EQ(AttachmentFolderRules::Save(*db, QStringLiteral("/c"), QStringLiteral("/d"), true, kind()),
              Saving::AlreadyStored);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PARAMIMPEMAIL")), 1);
    // Doubled backslashes, as another product's row holds them, are shown single.
    db->write(QStringLiteral("UPDATE PARAMIMPEMAIL SET LOCALEMAIL = 'C:\\\\MAIL\\\\OUT'"));
    const AttachmentFolderRules::Folders folders = AttachmentFolderRules::Load(*db);
    EXPECT_TRUE(folders.stored);
    EXPECT_EQ(folders.first.trimmed(), QStringLiteral("C:\\MAIL\\OUT"));
    EXPECT_EQ(folders.second.trimmed(), QStringLiteral("/b"));
}

INSTANTIATE_ON_BOTH_ENGINES(CompanyEmailRulesTest);

TEST(AttachmentFolderRules, AFolderIsAnAbsolutePathThatExists)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("f.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const struct {
        QString folder;
        bool valid;
    } cases[] = {
        {dir.path(), true},
        {dir.path() + QString(20, QLatin1Char(' ')), true},  // as a padded column gives it back
        {dir.path() + QStringLiteral("/missing"), false},
        {file.fileName(), false},  // a file is no folder
        {QStringLiteral("relative"), false},
        {QStringLiteral("   "), false},
        {QString(), false},
    };
    // A relative path is refused even where it exists.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QDir().mkdir(QStringLiteral("relative"));
    for (const auto& c : cases)
        EXPECT_EQ(AttachmentFolderRules::FolderValid(c.folder), c.valid) << c.folder.toStdString();
    QDir::setCurrent(previous);
}

}  // namespace
