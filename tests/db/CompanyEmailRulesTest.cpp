/*
 * Tests CompanyEmailRules and AttachmentFolderRules against the database. The rules checked are
 * the per-kind rights read from a user's GRLAMATR columns, and the insert and update answers when
 * saving addresses and folders. The tests also check the lookups of a company, its status and its
 * stored addresses, and the walk among companies with addresses, which comes round at both ends. A
 * last plain test checks FolderValid against real paths in a temporary folder, with no database.
 */
#include "db/Database.h"
#include "db/DbError.h"
#include "email/AttachmentFolderRules.h"
#include "email/CompanyEmailRules.h"
#include "support/DatabaseTestBase.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <utility>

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
        // The user is stored padded to fifteen characters and has rights columns only for kinds C,
        // F and T.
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
    // Kinds without a column (R, O, Z and a blank) are refused, and so is RUI, who has no GRLAMATR
    // row.
    for (const auto& c : cases)
        EXPECT_EQ(CompanyKindAllowed(*db, QString::fromLatin1(c.user), QString::fromLatin1(c.kind)), c.allowed)
            << c.user << " " << c.kind;
    // The rule shows no message of its own for any of these answers.
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(CompanyEmailRulesTest, ADatabaseErrorWhileReadingRightsIsLeftToTheScreen)
{
    // Dropping the table forces a database error on the next read of rights.
    db->write(QStringLiteral("DROP TABLE GRLAMATR"));
    EXPECT_THROW(CompanyKindAllowed(*db, QStringLiteral("ANA"), QStringLiteral("C")), DbError);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_P(CompanyEmailRulesTest, InsertRefusesAStoredAddressAndUpdateAMissingOne)
{
    using CompanyEmailRules::Saving;
    // A fixed date keeps the saved rows independent of the day the test runs.
    const QDate today(2026, 12, 10);
    CompanyEmailSql::AddressRow row{QStringLiteral("C"), QStringLiteral("00001"), QStringLiteral("a@x.com"),
                                    QStringLiteral("Ana"), true, false};
    // Saving with false asks for an update, and no row exists yet, so the answer is Missing. The
    // next call, with true, inserts.
    EXPECT_EQ(CompanyEmailRules::Save(*db, row, false, today, QStringLiteral("ANA"), kind()), Saving::Missing);
    EXPECT_EQ(CompanyEmailRules::Save(*db, row, true, today, QStringLiteral("ANA"), kind()), Saving::Saved);
    row.name = QStringLiteral("Outro");
    // The second insert of the same address is refused, and the stored name stays "Ana".
    EXPECT_EQ(CompanyEmailRules::Save(*db, row, true, today, QStringLiteral("ANA"), kind()), Saving::AlreadyStored);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM InfoEmailCFT")), 1);
    EXPECT_EQ(stored(QStringLiteral("SELECT NOME FROM InfoEmailCFT")).trimmed(), QStringLiteral("Ana"));
    // The same address for another company is another row.
    row.code = QStringLiteral("00002");
    // The same address saved for company 00002 is a separate row, so the count becomes 2.
    EXPECT_EQ(CompanyEmailRules::Save(*db, row, true, today, QStringLiteral("ANA"), kind()), Saving::Saved);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM InfoEmailCFT")), 2);
}

TEST_P(CompanyEmailRulesTest, FoldersKeepOneRowAndComeBackCollapsed)
{
    using AttachmentFolderRules::Saving;
    // With an empty PARAMIMPEMAIL table, Load reports nothing stored.
    EXPECT_FALSE(AttachmentFolderRules::Load(*db).stored);
    EXPECT_EQ(AttachmentFolderRules::Save(*db, QStringLiteral("/a"), QStringLiteral("/b"), false, kind()), Saving::Missing);
    EXPECT_EQ(AttachmentFolderRules::Save(*db, QStringLiteral("/a"), QStringLiteral("/b"), true, kind()), Saving::Saved);
    // The table keeps one row, so a second insert is refused and the first folders stay.
    EXPECT_EQ(AttachmentFolderRules::Save(*db, QStringLiteral("/c"), QStringLiteral("/d"), true, kind()),
              Saving::AlreadyStored);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PARAMIMPEMAIL")), 1);
    // Doubled backslashes, as another product's row holds them, are shown single.
    db->write(QStringLiteral("UPDATE PARAMIMPEMAIL SET LOCALEMAIL = 'C:\\\\MAIL\\\\OUT'"));
    // The update above puts two backslashes before each part of the path. Load must give them back
    // as one.
    const AttachmentFolderRules::Folders folders = AttachmentFolderRules::Load(*db);
    EXPECT_TRUE(folders.stored);
    // trimmed() is needed because the columns come back padded.
    EXPECT_EQ(folders.first.trimmed(), QStringLiteral("C:\\MAIL\\OUT"));
    EXPECT_EQ(folders.second.trimmed(), QStringLiteral("/b"));
}

TEST_P(CompanyEmailRulesTest, TheChecksAnswerWithTheCompanyAndItsStoredAddresses)
{
    // Status '09' is marked inactive, and Alfa's name is stored with trailing spaces.
    db->write(QStringList{
        QStringLiteral("INSERT INTO GRLASTEM (ASTEM_CODIGO, ASTEM_DESCRICAO, ASTEM_INATIVO) VALUES ('09', 'Baixada', 'S')"),
        QStringLiteral("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL, AEMPR_STATUS) VALUES"
                       " ('C', '00001', 'Alfa   ', '09'), ('C', '00002', 'Beta', '01')"),
    });
    const std::optional<CompanyEmailRules::Company> alfa =
        CompanyEmailRules::FindCompany(*db, QStringLiteral("C"), QStringLiteral("00001"));
    ASSERT_TRUE(alfa);
    EXPECT_EQ(alfa->name, QStringLiteral("Alfa"));
    EXPECT_TRUE(CompanyEmailRules::IsInactiveStatus(*db, alfa->status));
    // '01' has no GRLASTEM row, and that counts as not inactive.
    EXPECT_FALSE(CompanyEmailRules::IsInactiveStatus(*db, QStringLiteral("01")));
    // The same code under kind F is another company, and none is stored.
    EXPECT_FALSE(CompanyEmailRules::FindCompany(*db, QStringLiteral("F"), QStringLiteral("00001")));

    EXPECT_FALSE(CompanyEmailRules::FirstAddress(*db, QStringLiteral("C"), QStringLiteral("00001")));
    const QDate today(2026, 12, 10);
    for (const char* address : {"b@x.com", "a@x.com"})
        CompanyEmailRules::Save(*db, {QStringLiteral("C"), QStringLiteral("00001"), QString::fromLatin1(address),
                                      QStringLiteral("Ana"), true, false},
                                true, today, QStringLiteral("ANA"), kind());
    const std::optional<CompanyEmailSql::AddressRow> first =
        CompanyEmailRules::FirstAddress(*db, QStringLiteral("C"), QStringLiteral("00001"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->address, QStringLiteral("a@x.com"));  // by address, right-trimmed
    EXPECT_EQ(first->name, QStringLiteral("Ana"));
    // envio and resposta carry the two flags saved as true and false.
    EXPECT_TRUE(first->envio);
    EXPECT_FALSE(first->resposta);
    EXPECT_TRUE(CompanyEmailRules::StoredAddress(*db, QStringLiteral("C"), QStringLiteral("00001"),
                                                 QStringLiteral("b@x.com")));
    EXPECT_FALSE(CompanyEmailRules::StoredAddress(*db, QStringLiteral("C"), QStringLiteral("00002"),
                                                  QStringLiteral("b@x.com")));
}

// The walk goes among the companies that have addresses and starts again past either end.
TEST_P(CompanyEmailRulesTest, TheWalkWrapsAroundAtEitherEnd)
{
    using CompanyEmailRules::CompanyKey;
    // Joins the key Walk reaches into kind plus code, for example "C00007".
    const auto walk = [&](const char* kindCode, const char* code, bool backwards) {
        const CompanyKey next = CompanyEmailRules::Walk(*db, kind(), {QString::fromLatin1(kindCode), QString::fromLatin1(code)},
                                                        backwards);
        return next.kind + next.code;
    };
    // No company has addresses: the other end's key.
    EXPECT_EQ(walk("C", "00001", false), QStringLiteral(" 00000"));
    // These two keys, " 00000" forwards and "Z99999" backwards, are what Walk answers when no
    // company has an address.
    EXPECT_EQ(walk("C", "00001", true), QStringLiteral("Z99999"));

    const QDate today(2026, 12, 10);
    // This gives three companies with addresses, in the order C00002, C00007, F00001.
    for (const auto& [k, c] : {std::pair{"C", "00002"}, std::pair{"F", "00001"}, std::pair{"C", "00007"}})
        CompanyEmailRules::Save(*db, {QString::fromLatin1(k), QString::fromLatin1(c), QStringLiteral("a@x.com"),
                                      QStringLiteral("Ana"), true, true},
                                true, today, QStringLiteral("ANA"), kind());
    // Forwards from F00001 comes round to C00002, and backwards from C00002 comes round to F00001.
    // C00003 has no address, yet walking forwards from it still reaches the next key up, C00007.
    const struct {
        const char* kind;
        const char* code;
        bool backwards;
        const char* expected;
    } cases[] = {
        {"C", "00002", false, "C00007"}, {"C", "00007", false, "F00001"}, {"F", "00001", false, "C00002"},
        {"C", "00003", false, "C00007"}, {"C", "00007", true, "C00002"},  {"C", "00002", true, "F00001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(walk(c.kind, c.code, c.backwards), QString::fromLatin1(c.expected))
            << c.kind << c.code << (c.backwards ? " backwards" : " forwards");
}

// Runs the CompanyEmailRules database tests under each engine the macro instantiates.
INSTANTIATE_ON_BOTH_ENGINES(CompanyEmailRulesTest);

TEST(AttachmentFolderRules, AFolderIsAnAbsolutePathThatExists)
{
    // The temporary folder and everything in it are removed when dir is destroyed.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // An empty file is created so that a path which exists but is not a folder can be tested.
    QFile file(dir.filePath(QStringLiteral("f.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Trailing spaces are ignored, as the padded case shows, while a blank or empty string is
    // refused.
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
    // Changing into the temporary folder and creating "relative" there makes the relative path
    // really exist, so only its being relative can refuse it.
    QDir::setCurrent(dir.path());
    QDir().mkdir(QStringLiteral("relative"));
    for (const auto& c : cases)
        EXPECT_EQ(AttachmentFolderRules::FolderValid(c.folder), c.valid) << c.folder.toStdString();
    // The working directory is restored at the end; EXPECT failures do not return early, so this
    // line is always reached.
    QDir::setCurrent(previous);
}

}  // namespace
