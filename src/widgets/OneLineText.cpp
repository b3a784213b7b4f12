/*
 * Keeps text boxes within a character limit counted with Characters::Count rather than in UTF-16
 * units. The validator first turns control characters into blanks and then cuts the excess just
 * before the caret. The QTextEdit hook makes the same cut after each insertion, taking the end of
 * the inserted text as the caret. Both use excessRange to find what to drop.
 */
#include "OneLineText.h"

#include "core/Characters.h"
#include "core/Values.h"

#include <QLineEdit>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// The UTF-16 range of the `excess` characters to drop: those that end at `end` (what was just inserted
// ends at the caret), or the last ones when fewer stand before it.
struct Range {
    qsizetype start;
    qsizetype end;
};

Range excessRange(QStringView text, qsizetype end, qsizetype excess)
{
    // When fewer characters than the excess stand before the caret, the last characters of the
    // whole text are cut instead. Example: 5 characters, caret at 1, excess 2 drops characters 3
    // to 5.
    if (Characters::Count(text.left(end)) < excess)
        end = text.size();
    return {Characters::Offset(text, Characters::Count(text.left(end)) - excess), end};
}

}  // namespace

OneLineText::OneLineText(int maxCharacters, QObject* parent) : QValidator(parent), maxCharacters_(maxCharacters) {}

QValidator::State OneLineText::validate(QString& input, int& position) const
{
    input = BlankControlChars(input);
    if (maxCharacters_ > 0) {
        const qsizetype excess = Characters::Count(input) - maxCharacters_;
        if (excess > 0) {
            // Example: limit 5 and "abcdefg" with the caret at 7 gives an excess of 2, so "fg" is
            // dropped and the caret moves back to 5.
            const Range cut = excessRange(input, std::min<qsizetype>(position, input.size()), excess);
            input.remove(cut.start, cut.end - cut.start);
            // The caret moves back only when the whole cut lies before it; otherwise the clamp
            // keeps it inside the shortened text.
            if (cut.end <= position)
                position -= int(cut.end - cut.start);
        }
        position = std::clamp(position, 0, int(input.size()));
    }
    return Acceptable;
}

void OneLineText::Apply(QLineEdit* edit, int maxCharacters)
{
    edit->setValidator(new OneLineText(maxCharacters, edit));
}

void LimitCharacters(QTextEdit* edit, int maxCharacters)
{
    QObject::connect(edit->document(), &QTextDocument::contentsChange, edit,
                     [edit, maxCharacters](int position, int, int added) {
                         // Only an insertion can push the text over the limit.
                         if (added <= 0)
                             return;
                         const QString text = edit->toPlainText();
                         const qsizetype excess = Characters::Count(text) - maxCharacters;
                         if (excess <= 0)
                             return;
                         const Range cut =
                             excessRange(text, std::min<qsizetype>(position + added, text.size()), excess);
                         QTextCursor cursor(edit->document());
                         cursor.setPosition(int(cut.start));
                         cursor.setPosition(int(cut.end), QTextCursor::KeepAnchor);
                         cursor.removeSelectedText();
                     });
}
