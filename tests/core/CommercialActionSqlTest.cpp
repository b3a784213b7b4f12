/*
 * Checks how CommercialActionSql pads and splits an observation into fixed-width pieces, builds
 * its key lookups and neighbour walks per DbKind, and converts dates between typed, stored and
 * grid forms.
 */
#include "commercial/CommercialActionSql.h"
#include "core/DbKind.h"

#include <gtest/gtest.h>

namespace {

using namespace CommercialActionSql;

TEST(CommercialActionSql, EnterPadsTheObservationToTheNext55ColumnLine)
{
    // 3 becomes 56 and 60 becomes 111, while 55 and 110 are kept as they are; an empty text also
    // becomes 56.
    const struct {
        int length;
        int padded;
    } cases[] = {{0, 56}, {3, 56}, {54, 56}, {55, 55}, {60, 111}, {110, 110}, {111, 166}};
    for (const auto& c : cases)
        EXPECT_EQ(PadObservationLine(QString(c.length, QLatin1Char('a'))).size(), c.padded) << c.length;
    // Counted in characters: a pair is one.
    EXPECT_EQ(PadObservationLine(QStringLiteral("🐧")), QStringLiteral("🐧") + QString(55, QLatin1Char(' ')));
}

TEST(CommercialActionSql, TheObservationIsCleanedAndCutInto99PiecesOf55)
{
    // The apostrophe, CR, LF and tab each become one blank, so "\r\n\t" turns into three blanks.
    EXPECT_EQ(CleanObservation(QStringLiteral("d'agua\r\n\tfim")), QStringLiteral("d agua   fim"));
    EXPECT_TRUE(ObservationPieces(QString()).isEmpty());
    // 6000 characters would fill 110 pieces of 55, but only the first 99 are kept, the last of
    // them a full 55.
    const QStringList pieces = ObservationPieces(QString(6000, QLatin1Char('x')));
    ASSERT_EQ(pieces.size(), 99);
    EXPECT_EQ(pieces.last().size(), 55);
    // The 99 cap also holds when statements are built: 120 pieces give 99 inserts.
    EXPECT_EQ(InsertObservations(Key{}, QStringLiteral("20270101"), QStringList(120, QStringLiteral("x"))).size(), 99);
}

TEST(CommercialActionSql, CodesArePaddedAndTheClientWalkFollowsTheProduct)
{
    // The key's parts are padded differently. Company "1" becomes '1 ' and unit "0001" is padded
    // to 8. Codes "12" and " 7 " are zero-filled to five, as '00012' and '00007'. The action "A"
    // is padded to 2.
    const Key key{QStringLiteral("1"), QStringLiteral("0001"), QStringLiteral("C"), QStringLiteral("12"),
                  QStringLiteral("R"), QStringLiteral(" 7 "), QStringLiteral("A")};
    EXPECT_EQ(Find(key, QStringLiteral("20270110")),
              QStringLiteral("SELECT * FROM VNDAACOM WHERE EMPRESA = '1 ' AND UNIDADE = '0001    ' AND TIPO_EMPRESA = 'C' "
                             "AND COD_EMPRESA = '00012' AND TIPO_REP = 'R' AND REPRESENTANTE = '00007' AND "
                             "ACAO_COMERCIAL = 'A ' AND DT_ACAO_COMER_INI = '20270110' ORDER BY 1 "));
    // DbKind::SqlServer joins kind and code with + and walks backwards with DESC.
    EXPECT_TRUE(Neighbour(Direction::Previous, DbKind::SqlServer, QStringLiteral("C"), QStringLiteral("12"))
                    .contains(QStringLiteral("WHERE TIPO_EMPRESA+COD_EMPRESA < 'C00012' ORDER BY TIPO_EMPRESA DESC")));
    // DbKind::SybaseAny casts each column to CHAR before joining, and an empty code is zero-filled
    // to 00000.
    EXPECT_TRUE(Neighbour(Direction::Next, DbKind::SybaseAny, QStringLiteral("C"), QString())
                    .contains(QStringLiteral("CAST(TIPO_EMPRESA AS CHAR) + CAST(COD_EMPRESA AS CHAR) > 'C00000'")));
    // A plain "ORACLE" string works as the kind, and it joins with ||.
    EXPECT_TRUE(Neighbour(Direction::Next, QStringLiteral("ORACLE"), QStringLiteral("C"), QStringLiteral("99999"))
                    .contains(QStringLiteral("TIPO_EMPRESA||COD_EMPRESA > 'C99999'")));
    // DbKind::Sqlite compares a row value of both columns instead of joining them.
    EXPECT_TRUE(Neighbour(Direction::Next, DbKind::Sqlite, QStringLiteral("C"), QStringLiteral("12"))
                    .contains(QStringLiteral("WHERE (TIPO_EMPRESA, COD_EMPRESA) > ('C', '00012') ORDER BY")));
    // Typed DDMMYYYY is stored as YYYYMMDD, read back to the typed digits, and shown in the grid
    // as DD/MM/YYYY.
    EXPECT_EQ(StoredDate(QStringLiteral("31012027")), QStringLiteral("20270131"));
    EXPECT_EQ(FieldDigits(QStringLiteral("20270131")), QStringLiteral("31012027"));
    EXPECT_EQ(GridDate(QStringLiteral("20270131")), QStringLiteral("31/01/2027"));
}

}  // namespace
