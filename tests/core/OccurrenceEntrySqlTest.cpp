/*
 * Checks the SQL for follow-up and response entries of an occurrence. Long texts are stored in a
 * 5000-wide literal, or cut to 4000 on Oracle. Attachment paths are kept 80 wide, with doubled
 * backslashes on SybaseAny. The walk to the next or previous entry compares the whole
 * company-type, company-code and occurrence key in each dialect's form.
 */
#include "core/DbKind.h"
#include "occurrences/FollowUpSql.h"
#include "occurrences/ResponseSql.h"

#include <gtest/gtest.h>

namespace {

using OccurrenceEntrySql::Table;
using OccurrenceSql::Direction;

// The quoted literal a statement carries for the text: what lies between its quotes.
QString Quoted(const QString& sql, const QString& startsWith)
{
    // This finds the literal by its opening quote plus a known prefix and cuts at the next quote.
    // It returns empty when the prefix is absent, and it relies on the text having no apostrophes.
    const qsizetype from = sql.indexOf(QLatin1Char('\'') + startsWith);
    if (from < 0)
        return {};
    return sql.mid(from + 1, sql.indexOf(QLatin1Char('\''), from + 1) - from - 1);
}

TEST(OccurrenceEntrySql, LongTextsArePaddedTo5000AndCutTo4000OnOracle)
{
    // The trailing "Z" shows whether the end survives: it stays at 5000 and is lost at 4000.
    const QString text = QString(4499, u'h') + QStringLiteral("Z");  // 4,500 characters
    FollowUpSql::Entry f;
    f.key = {QStringLiteral("C"), QStringLiteral("00001"), QStringLiteral("0000000001")};
    f.date = f.today = QStringLiteral("10122026");
    f.time = QStringLiteral("1430");
    f.history = text;
    ResponseSql::Entry r;
    r.key = f.key;
    r.date = r.delivery = r.today = f.date;
    r.time = f.time;
    r.response = text;

    for (const QString& kind : {DbKind::Sqlite, DbKind::Postgresql, DbKind::SqlServer}) {
        for (const QString& sql : {FollowUpSql::Insert(f, kind), FollowUpSql::Update(f, kind),
                                   ResponseSql::Insert(r, kind), ResponseSql::Update(r, kind)}) {
            const QString stored = Quoted(sql, QStringLiteral("hhh"));
            EXPECT_EQ(stored.size(), 5000) << kind.toStdString();
            EXPECT_EQ(stored.left(4500), text);
            EXPECT_EQ(stored.mid(4500).trimmed(), QString());
        }
    }
    for (const QString& sql : {FollowUpSql::Insert(f, DbKind::Oracle), FollowUpSql::Update(f, DbKind::Oracle),
                               ResponseSql::Insert(r, DbKind::Oracle), ResponseSql::Update(r, DbKind::Oracle)}) {
        const QString stored = Quoted(sql, QStringLiteral("hhh"));
        EXPECT_EQ(stored, text.left(4000));  // the last 500 characters are lost
    }
}

TEST(OccurrenceEntrySql, AttachmentPathsAreStoredIn80CharactersWithBackslashesDoubledOnSybaseAnywhere)
{
    // A path is padded to 80, so "/docs/a.pdf" (11 characters) gets 69 blanks. On SybaseAny
    // "C:\d\a.pdf" grows to 12 characters and gets 68.
    EXPECT_EQ(OccurrenceEntrySql::Document(QString(), DbKind::Sqlite), QLatin1Char('\'') + QString(80, u' ') + QLatin1Char('\''));
    EXPECT_EQ(OccurrenceEntrySql::Document(QStringLiteral("/docs/a.pdf"), DbKind::Postgresql),
              QStringLiteral("'/docs/a.pdf") + QString(69, u' ') + QLatin1Char('\''));
    EXPECT_EQ(OccurrenceEntrySql::Document(QStringLiteral("C:\\d\\a.pdf"), DbKind::SybaseAny),
              QStringLiteral("'C:\\\\d\\\\a.pdf") + QString(68, u' ') + QLatin1Char('\''));
    // ShownDocument undoes the stored form by halving doubled backslashes and trimming the
    // padding.
    EXPECT_EQ(OccurrenceEntrySql::ShownDocument(QStringLiteral("C:\\\\d\\\\a.pdf    ")), QStringLiteral("C:\\d\\a.pdf"));
}

TEST(OccurrenceEntrySql, TheWalkComparesTheWholeKeyInEachDialect)
{
    // The occurrence "12" is padded to 10 characters in the comparisons.
    const OccurrenceEntrySql::Key from{QStringLiteral("C"), QStringLiteral("00001"), QStringLiteral("12")};
    struct Case {
        QString kind;
        QString beyond;
    };
    // Postgresql compares row values. SqlServer compares one concatenated string, and SybaseAny
    // casts each column to CHAR before concatenating.
    for (const Case& c :
         {Case{DbKind::Postgresql,
               QStringLiteral("(TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA) > ('C', '00001', '12        ')")},
          Case{DbKind::SqlServer, QStringLiteral("TIPOEMPRESA+CODIGOEMPRESA+OCORRENCIA > 'C0000112        '")},
          Case{DbKind::SybaseAny, QStringLiteral("CAST(TIPOEMPRESA AS CHAR) + CAST(CODIGOEMPRESA AS CHAR) + "
                                                 "CAST(OCORRENCIA AS CHAR) > 'C0000112        '")}}) {
        EXPECT_EQ(OccurrenceEntrySql::Neighbour(Table::FollowUps, Direction::Next, c.kind, from),
                  QStringLiteral("SELECT * FROM HISTOCOR WHERE %1 ORDER BY TIPOEMPRESA, CODIGOEMPRESA, Ocorrencia ASC ")
                      .arg(c.beyond));
    }
    // WrapKey(Previous) gives the highest key ('Z', '99999', 'ZZZZZZZZZZ'), so a backward walk
    // starts again from the end. Previous uses < with descending order, and Responses reads
    // RESPOCOR instead of HISTOCOR.
    EXPECT_EQ(OccurrenceEntrySql::Neighbour(Table::Responses, Direction::Previous, DbKind::Sqlite,
                                            OccurrenceEntrySql::WrapKey(Direction::Previous)),
              QStringLiteral("SELECT * FROM RESPOCOR WHERE (TIPOEMPRESA, CODIGOEMPRESA, OCORRENCIA) < ('Z', '99999', "
                             "'ZZZZZZZZZZ') ORDER BY TIPOEMPRESA DESC, CODIGOEMPRESA DESC, Ocorrencia DESC "));
}

}  // namespace
