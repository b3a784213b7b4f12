#include "core/ConfigScramble.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

class ConfigScrambleTest : public ::testing::Test {
protected:
    void SetUp() override { InstallTestKeys(); }
};

TEST_F(ConfigScrambleTest, UnscramblingGivesBackAnyPrintableText)
{
    QString all;
    for (char16_t c = 33; c <= 126; ++c)
        all.append(QChar(c));
    for (const QString& text : {all, QStringLiteral("Driver={SQLite3};Database=C:\\dados\\suite.db;"),
                                QStringLiteral("SQLSERVER"), QStringLiteral("aaaaaaa"), QStringLiteral("a b c  d")}) {
        const QString scrambled = ConfigScramble(text, int(text.size()), 1);
        EXPECT_EQ(scrambled.size(), text.size());
        EXPECT_NE(scrambled, text);
        EXPECT_EQ(ConfigScramble(scrambled, int(scrambled.size()), 2), text);
    }
}

TEST_F(ConfigScrambleTest, TrailingBlanksAreDroppedAndTheResultPaddedToTheLength)
{
    const QString scrambled = ConfigScramble(QStringLiteral("abc   "), 10, 1);
    ASSERT_EQ(scrambled.size(), 10);
    EXPECT_EQ(scrambled.mid(3), QStringLiteral("       "));
    EXPECT_EQ(ConfigScramble(scrambled, 10, 2), QStringLiteral("abc       "));
    EXPECT_EQ(ConfigScramble(QStringLiteral("abcdef"), 3, 1).size(), 3);
    EXPECT_EQ(ConfigScramble(QString(), 5, 1), QString());
    EXPECT_EQ(ConfigScramble(QStringLiteral("   "), 5, 1), QString());
}

TEST_F(ConfigScrambleTest, CharactersOutsideTheAlphabetStayAndDoNotMoveTheSelector)
{
    const QString plain = QStringLiteral("Conexão");
    const QString scrambled = ConfigScramble(plain, int(plain.size()), 1);
    EXPECT_EQ(scrambled.at(5), QChar(u'ã'));
    EXPECT_EQ(ConfigScramble(scrambled, int(scrambled.size()), 2), plain);
    // "ç" between two characters changes nothing about how the rest is scrambled.
    const QString with = ConfigScramble(QStringLiteral("xçy"), 3, 1);
    const QString without = ConfigScramble(QStringLiteral("xy"), 2, 1);
    EXPECT_EQ(with.at(0), without.at(0));
    EXPECT_EQ(with.at(2), without.at(1));
}

TEST_F(ConfigScrambleTest, TheSecondOccurrenceOfACharacterSwitchesTables)
{
    // Tables built for the test: position p of R maps to a distinct character per table.
    QString tableA, tableB;
    QString r(QLatin1Char('\''));
    for (char16_t c = 32; c <= 126; ++c)
        r.append(QChar(c));
    for (int i = 0; i < 96; ++i) {
        tableA.append(r.at(i));
        tableB.append(r.at(i));
    }
    // Table A maps "x" to "1", table B maps "x" to "2".
    const qsizetype x = r.indexOf(QLatin1Char('x'));
    tableA[x] = QLatin1Char('1');
    tableA[r.indexOf(QLatin1Char('1'))] = QLatin1Char('x');
    tableB[x] = QLatin1Char('2');
    tableB[r.indexOf(QLatin1Char('2'))] = QLatin1Char('x');
    // 1st and 2nd "x" from A, then B (switched after the 2nd), 4th "x" switches back to A.
    EXPECT_EQ(ConfigScramble(QStringLiteral("xxxxx"), 5, 1, tableA, tableB), QStringLiteral("11221"));
    EXPECT_EQ(ConfigScramble(QStringLiteral("11221"), 5, 2, tableA, tableB), QStringLiteral("xxxxx"));
}

}  // namespace
