#include "core/Characters.h"
#include "widgets/OneLineText.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

namespace {

// What a one-line box holds after text is typed or pasted at the caret.
TEST(OneLineText, ControlCharactersBecomeBlanksAndTheLimitCountsCharacters)
{
    const struct {
        int max;
        QString before;
        int caret;
        QString inserted;
        QString after;
    } cases[] = {
        {0, {}, 0, QStringLiteral("a\tb\r\nc\x1f" "d"), QStringLiteral("a b  c d")},
        {5, {}, 0, QStringLiteral("ab\tc\nd"), QStringLiteral("ab c ")},
        {3, QStringLiteral("ab"), 2, QStringLiteral("🐧"), QStringLiteral("ab🐧")},      // one character, two units
        {3, QStringLiteral("abc"), 3, QStringLiteral("🐧"), QStringLiteral("abc")},      // refused, not split
        {2, {}, 0, QStringLiteral("😀😀😀"), QStringLiteral("😀😀")},
        {4, QStringLiteral("abcd"), 2, QStringLiteral("XY"), QStringLiteral("abcd")},   // a full box takes nothing
        {4, QStringLiteral("ab"), 1, QStringLiteral("🐧🐧🐧"), QStringLiteral("a🐧🐧b")}, // a paste keeps what fits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inserted.toStdString());
        QLineEdit edit;
        OneLineText::Apply(&edit, c.max);
        edit.setText(c.before);
        edit.setCursorPosition(c.caret);
        edit.insert(c.inserted);
        EXPECT_EQ(edit.text(), c.after);
    }

    // Text set by the program obeys the same rules.
    QLineEdit edit;
    OneLineText::Apply(&edit, 2);
    edit.setText(QStringLiteral("🐧\t🐧"));
    EXPECT_EQ(edit.text(), QStringLiteral("🐧 "));
}

TEST(OneLineText, TheMultiLineLimitStopsTypingAndCutsAPasteAtTheLimit)
{
    QTextEdit edit;
    LimitCharacters(&edit, 10);
    edit.insertPlainText(QStringLiteral("12345678"));
    edit.insertPlainText(QStringLiteral("🐧🐧🐧"));  // a paste: what fits is kept
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("12345678🐧🐧"));
    QTest::keyClick(&edit, Qt::Key_Z);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("12345678🐧🐧"));
    edit.setPlainText(QString(25, QLatin1Char('x')));
    EXPECT_EQ(Characters::Count(edit.toPlainText()), 10);

    // Room made by a deletion can be typed into again.
    edit.moveCursor(QTextCursor::End);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Z);
    EXPECT_EQ(edit.toPlainText(), QString(9, QLatin1Char('x')) + QLatin1Char('z'));
}

TEST(Characters, CountCutPadAndPiecesNeverSplitAPair)
{
    const QString text = QStringLiteral("a🐧b😀");
    EXPECT_EQ(Characters::Count(text), 4);
    EXPECT_EQ(Characters::Left(text, 2), QStringLiteral("a🐧"));
    EXPECT_EQ(Characters::PadRight(text, 3), QStringLiteral("a🐧b"));
    EXPECT_EQ(Characters::PadRight(text, 6), QStringLiteral("a🐧b😀  "));
    EXPECT_EQ(Characters::Pieces(text, 3, 5), (QStringList{QStringLiteral("a🐧b"), QStringLiteral("😀")}));
    EXPECT_EQ(Characters::Pieces(text, 1, 2), (QStringList{QStringLiteral("a"), QStringLiteral("🐧")}));
}

}  // namespace
