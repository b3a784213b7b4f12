/*
 * Checks the InfoEmailCFT statements of CompanyEmailSql and the PARAMIMPEMAIL statements of
 * AttachmentFolderSql. Keys are padded, apostrophes are blanked, date literals and walk conditions
 * follow the DbKind, and folder paths have their backslashes doubled only where the product needs
 * it.
 */
#include "core/DbKind.h"
#include "email/AttachmentFolderSql.h"
#include "email/CompanyEmailSql.h"

#include <gtest/gtest.h>

#include <QDate>

namespace {

TEST(CompanyEmailSql, RightsColumnFollowsTheKindAndUnknownKindsNameNoColumn)
{
    // Kind "F" selects the AMATR_EMPRESA_F column, and the registration is padded to 15.
    EXPECT_EQ(CompanyEmailSql::KindRight(QStringLiteral("DEMO"), QStringLiteral("F")),
              QStringLiteral("SELECT AMATR_EMPRESA_F AS REG FROM GRLAMATR WHERE AMATR_MATRICULA = 'DEMO           ' "));
    // Any other kind, including a lowercase letter, two letters or an empty text, yields an empty
    // statement, which the caller can test for.
    for (const char* kind : {"Z", " ", "", "CF", "c"})
        EXPECT_TRUE(CompanyEmailSql::KindRight(QStringLiteral("DEMO"), QString::fromLatin1(kind)).isEmpty()) << kind;
}

TEST(CompanyEmailSql, StatementsPadTheKeyAndBlankApostrophes)
{
    // Envio true and Resposta false are written as 'S' and 'N'.
    const CompanyEmailSql::AddressRow row{QStringLiteral("C"), QStringLiteral("7"), QStringLiteral("o'neil@x.com"),
                                          QStringLiteral("Ana"), true, false};
    // The address is blanked and padded to 50 inside its quotes: 12 characters plus 38 blanks.
    const QString address = QStringLiteral("'o neil@x.com") + QString(38, QLatin1Char(' ')) + QLatin1Char('\'');
    // The name is also padded to 50: 3 characters plus 47 blanks.
    const QString name = QStringLiteral("'Ana") + QString(47, QLatin1Char(' ')) + QLatin1Char('\'');
    // The code "7" is zero-filled to '00007', and DbKind::SybaseAny writes the date as DATE
    // ('2026/12/10').
    EXPECT_EQ(CompanyEmailSql::Insert(row, QDate(2026, 12, 10), QStringLiteral("DEMO"), DbKind::SybaseAny),
              QStringLiteral("INSERT INTO InfoEmailCFT (  TIPOEMPRESA,  CODIGOEMPRESA,  Email,  Nome,  Envio,  Resposta,  "
                             "DataAtual, CodigoMatricula ) VALUES ( 'C', '00007', ") +
                  address + QStringLiteral(", ") + name +
                  QStringLiteral(",  'S',  'N',  DATE ('2026/12/10'), 'DEMO           ' )"));
    // The WHERE reuses the padded, blanked address as part of the key, so it matches the value
    // Insert stored.
    EXPECT_EQ(CompanyEmailSql::Update(row, QDate(2026, 12, 10), QStringLiteral("DEMO"), DbKind::SybaseAny),
              QStringLiteral("UPDATE InfoEmailCFT SET  Email     = ") + address + QStringLiteral(",  Nome      = ") + name +
                  QStringLiteral(",  Envio     = 'S',  Resposta  = 'N',  DataAtual =  DATE ('2026/12/10'),  "
                                 "CodigoMatricula = 'DEMO           '  WHERE TIPOEMPRESA   = 'C'   AND  CODIGOEMPRESA = "
                                 "'00007'   AND  EMAIL         = ") +
                  address + QLatin1Char(' '));
    // Delete is given the code already zero-filled and pads only the address, "a@b" plus 47
    // blanks.
    EXPECT_EQ(CompanyEmailSql::Delete(QStringLiteral("C"), QStringLiteral("00007"), QStringLiteral("a@b")),
              QStringLiteral("DELETE FROM InfoEmailCFT  WHERE TIPOEMPRESA = 'C'   AND  CODIGOEMPRESA = '00007'   "
                             "AND  EMAIL         = 'a@b") + QString(47, QLatin1Char(' ')) + QStringLiteral("' "));
}

TEST(CompanyEmailSql, WalkJoinsKindAndCodeInEachProductsDialect)
{
    struct Case {
        QString dbKind;
        bool backwards;
        QString expected;
    };
    // DbKind::Postgresql compares a row value and orders by both columns. The other two join the
    // columns into one text, DbKind::SqlServer with + and DbKind::SybaseAny with CAST, and walk
    // backwards with DESC on both.
    const Case cases[] = {
        {DbKind::Postgresql, false,
         QStringLiteral("SELECT * FROM InfoEmailCFT WHERE (TIPOEMPRESA, CODIGOEMPRESA) > ('C', '00012') ORDER BY 1, 2 ")},
        {DbKind::SqlServer, true,
         QStringLiteral("SELECT * FROM InfoEmailCFT WHERE TIPOEMPRESA+CODIGOEMPRESA < 'C00012' ORDER BY 1 DESC,2 DESC")},
        {DbKind::SybaseAny, true,
         QStringLiteral("SELECT * FROM InfoEmailCFT WHERE CAST(TIPOEMPRESA AS CHAR) + CAST(CODIGOEMPRESA AS CHAR) < "
                        "'C00012' ORDER BY 1 DESC,2 DESC")},
    };
    for (const Case& c : cases) {
        // Backwards cases use Previous, the others Next, both with kind "C" and code "12".
        const QString sql = c.backwards ? CompanyEmailSql::Previous(c.dbKind, QStringLiteral("C"), QStringLiteral("12"))
                                        : CompanyEmailSql::Next(c.dbKind, QStringLiteral("C"), QStringLiteral("12"));
        EXPECT_EQ(sql, c.expected) << c.dbKind.toStdString();
    }
    // The wrap of Próximo starts below every kind: a blank kind and code 00000.
    EXPECT_TRUE(CompanyEmailSql::Next(DbKind::Postgresql, QStringLiteral(" "), QStringLiteral("00000"))
                    .contains(QStringLiteral("> (' ', '00000')")));
}

TEST(AttachmentFolderSql, BackslashesDoubledOnlyOnSybaseAnyAndCollapsedWhenRead)
{
    // 11 characters, 13 once each backslash is doubled.
    const QString folder = QStringLiteral("C:\\MAIL\\OUT");
    const QString doubled = QStringLiteral("C:\\\\MAIL\\\\OUT");
    // On DbKind::SybaseAny the doubled text fills the 80 columns, so only 67 blanks follow it.
    const QString pad = [](int n) { return QString(n, QLatin1Char(' ')); }(80 - 13);
    EXPECT_EQ(AttachmentFolderSql::Insert(folder, QStringLiteral("D:\\A"), DbKind::SybaseAny),
              QStringLiteral("INSERT INTO PARAMIMPEMAIL (             LOCALEMAIL,             LOCALANEXO ) VALUES ( '") +
                  doubled + pad + QStringLiteral("', 'D:\\\\A") + QString(80 - 5, QLatin1Char(' ')) +
                  QStringLiteral("') "));
    // DbKind::Postgresql keeps single backslashes: 11 characters plus 69 blanks.
    EXPECT_EQ(AttachmentFolderSql::Update(folder, folder, DbKind::Postgresql),
              QStringLiteral("UPDATE PARAMIMPEMAIL SET  LOCALEMAIL    = '") + folder + QString(69, QLatin1Char(' ')) +
                  QStringLiteral("',  LOCALANEXO    = '") + folder + QString(69, QLatin1Char(' ')) + QStringLiteral("' "));
    // Shown turns doubled backslashes back into single ones; trimmed drops the padding.
    EXPECT_EQ(AttachmentFolderSql::Shown(doubled + pad).trimmed(), folder);
    // A path of 90 characters is stored cut to 80; an apostrophe is kept, written twice in the literal.
    EXPECT_EQ(AttachmentFolderSql::Stored(QStringLiteral("/") + QString(89, QLatin1Char('x')), DbKind::Postgresql).size(), 82);
    // The 80 counts the path before its apostrophe is doubled: 12 characters plus 68 blanks, then
    // the apostrophe written twice.
    EXPECT_EQ(AttachmentFolderSql::Stored(QStringLiteral("/srv/d'Ávila"), DbKind::Postgresql),
              QStringLiteral("'/srv/d''Ávila") + QString(68, QLatin1Char(' ')) + QLatin1Char('\''));
    // Delete takes no key and names only the table.
    EXPECT_EQ(AttachmentFolderSql::Delete(), QStringLiteral("DELETE FROM PARAMIMPEMAIL "));
}

}  // namespace
