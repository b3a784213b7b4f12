/*
 * Checks the SQL forms that each database kind gets from SqlDialect and the date helpers, and the
 * quoting helpers in SqlQuote. The table has one row per kind with the expected date and date-time
 * literals, concatenation, substring, trimmed length, upper case and current moment. An unknown
 * kind gives empty literals and the || and SUBSTR forms.
 */
#include "core/DbKind.h"
#include "core/SqlDialect.h"
#include "core/SqlQuote.h"

#include <gtest/gtest.h>

namespace {

// Holds the expected forms for one kind, and an empty string means the call returns nothing for
// that kind.
struct KindCase {
    QString kind;
    QString date;      // SqlDate("05012024")
    QString dateTime;  // SqlDateTime("05012024143000")
    QString concat;
    QString substring;
    QString trimmedLength;
    QString upper;
    QString now;
};

TEST(SqlDialect, FormsOfEveryProduct)
{
    // Dates come in as day, month and year digits, and date-times add hours, minutes and seconds.
    // SqlBase and Access have only date literals and no current-moment form.
    const KindCase cases[] = {
        {DbKind::Oracle, "TO_DATE('05012024','DDMMYYYY')", "TO_DATE('05012024 143000','DDMMYYYY HH24MISS')", "a||b",
         "SUBSTR(x,2,3)", "LENGTH(TRIM(x))", "UPPER(x)", "SYSDATE"},
        {DbKind::SqlServer, "'2024/01/05'", "'2024/01/05 14:30:00'", "a+b", "SUBSTRING(x,2,3)", "LEN(RTRIM(x))",
         "UPPER(x)", "GETDATE()"},
        {DbKind::SybaseSrv, "'2024/01/05'", "'2024/01/05 14:30:00'", "a+b", "SUBSTRING(x,2,3)", "LEN(RTRIM(x))",
         "UPPER(x)", "GETDATE()"},
        {DbKind::SybaseAny, "DATE ('2024/01/05')", "DATETIME ('2024/01/05 14:30:00')",
         "CAST(a AS CHAR) + CAST(b AS CHAR)", "SUBSTR(x,2,3)", "LENGTH(TRIM(x))", "UCASE(x)", "NOW(*)"},
        {DbKind::SqlBase, "01/05/2024", "", "a||b", "SUBSTR(x,2,3)", "LENGTH(TRIM(x))", "UPPER(x)", ""},
        {DbKind::Access, "#01/05/2024#", "", "a||b", "SUBSTR(x,2,3)", "LENGTH(TRIM(x))", "UPPER(x)", ""},
        {DbKind::Sqlite, "'2024-01-05 00:00:00'", "'2024-01-05 14:30:00'", "a||b", "SUBSTR(x,2,3)", "LENGTH(TRIM(x))",
         "UPPER(x)", "DATETIME('now','localtime')"},
        {DbKind::Postgresql, "TIMESTAMP '2024-01-05 00:00:00'", "TIMESTAMP '2024-01-05 14:30:00'", "a||b",
         "SUBSTR(x,2,3)", "LENGTH(TRIM(x))", "UPPER(x)", "LOCALTIMESTAMP(0)"},
        {"XXXXXX", "", "", "a||b", "SUBSTR(x,2,3)", "LENGTH(TRIM(x))", "UPPER(x)", ""},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        EXPECT_EQ(SqlDate(QStringLiteral("05012024"), c.kind), c.date);
        EXPECT_EQ(SqlDateTime(QStringLiteral("05012024143000"), c.kind), c.dateTime);
        EXPECT_EQ(SqlDialect::Concat(c.kind, QStringLiteral("a"), QStringLiteral("b")), c.concat);
        EXPECT_EQ(SqlDialect::Substring(c.kind, QStringLiteral("x"), 2, 3), c.substring);
        EXPECT_EQ(SqlDialect::TrimmedLength(c.kind, QStringLiteral("x")), c.trimmedLength);
        EXPECT_EQ(SqlDialect::Upper(c.kind, QStringLiteral("x")), c.upper);
        EXPECT_EQ(SqlDialect::CurrentDateTime(c.kind), c.now);
    }
}

TEST(SqlDialect, DigitsThatAreNoDateGiveNoLiteral)
{
    // Digits that name no real day, a missing digit, an hour of 24 or a letter give an empty
    // string instead of a literal, while a leap day passes.
    for (const QString& kind : {DbKind::Oracle, DbKind::SqlServer, DbKind::Sqlite, DbKind::Postgresql}) {
        EXPECT_EQ(SqlDate(QStringLiteral("30022024"), kind), QString());
        EXPECT_EQ(SqlDate(QStringLiteral("0501202"), kind), QString());
        EXPECT_EQ(SqlDateTime(QStringLiteral("05012024246000"), kind), QString());
        EXPECT_EQ(SqlDateTime(QStringLiteral("0501202414300a"), kind), QString());
    }
    EXPECT_EQ(SqlDateTime(QStringLiteral("29022024235900"), DbKind::SqlServer), QStringLiteral("'2024/02/29 23:59:00'"));
}

TEST(SqlQuote, ApostrophesBecomeBlanksAndWidthsAreKept)
{
    // Each apostrophe becomes one blank, so the width stays at 9.
    EXPECT_EQ(StripQuotes(QStringLiteral("d'água d'")), QStringLiteral("d água d "));
    EXPECT_EQ(StripQuotes(QStringLiteral("d'água d'")).size(), 9);
    EXPECT_EQ(Sql::Text(QStringLiteral("O'Brien")), QStringLiteral("'O Brien'"));
    // Text quotes the value, blanking apostrophes and NUL characters but leaving backslashes as
    // they are.
    EXPECT_EQ(Sql::Text(QString(QChar(0)) + QStringLiteral("x")), QStringLiteral("' x'"));
    // Padded blank-pads or cuts the value to the width after blanking. ZeroPadded fills from the
    // left with zeros, keeps the rightmost digits when the value is too long, and gives all zeros
    // for an empty value.
    EXPECT_EQ(Sql::Padded(QStringLiteral("A"), 2), QStringLiteral("'A '"));
    EXPECT_EQ(Sql::Padded(QStringLiteral("ABCDEF"), 3), QStringLiteral("'ABC'"));
    EXPECT_EQ(Sql::Padded(QStringLiteral("'"), 2), QStringLiteral("'  '"));
    EXPECT_EQ(Sql::ZeroPadded(QStringLiteral("42"), 5), QStringLiteral("'00042'"));
    EXPECT_EQ(Sql::ZeroPadded(QString(), 5), QStringLiteral("'00000'"));
    EXPECT_EQ(Sql::ZeroPadded(QStringLiteral("1234567"), 5), QStringLiteral("'34567'"));
    EXPECT_EQ(Sql::Text(QStringLiteral("C:\\dir\\")), QStringLiteral("'C:\\dir\\'"));
}

}  // namespace
