#include "OneLineText.h"

#include "core/Characters.h"
#include "core/Values.h"

#include <QLineEdit>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// Removes `excess` characters that end at `end` (what was just inserted ends at the caret), or the
// last ones when fewer stand before the caret. Answers the UTF-16 units removed before `end`.
qsizetype cutBefore(QString& text, qsizetype end, qsizetype excess)
{
    const qsizetype charactersBefore = Characters::Count(QStringView(text).left(end));
    const qsizetype cutEnd = charactersBefore >= excess ? end : text.size();
    const qsizetype endCharacter = Characters::Count(QStringView(text).left(cutEnd));
    const qsizetype cutStart = Characters::Offset(text, endCharacter - excess);
    text.remove(cutStart, cutEnd - cutStart);
    return cutEnd == end ? cutEnd - cutStart : 0;
}

}  // namespace

OneLineText::OneLineText(int maxCharacters, QObject* parent) : QValidator(parent), maxCharacters_(maxCharacters) {}

QValidator::State OneLineText::validate(QString& input, int& position) const
{
    input = BlankControlChars(input);
    if (maxCharacters_ > 0) {
        const qsizetype excess = Characters::Count(input) - maxCharacters_;
        if (excess > 0)
            position -= int(cutBefore(input, std::min<qsizetype>(position, input.size()), excess));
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
                         if (added <= 0)
                             return;
                         QString text = edit->toPlainText();
                         const qsizetype excess = Characters::Count(text) - maxCharacters;
                         if (excess <= 0)
                             return;
                         const qsizetype end = std::min<qsizetype>(position + added, text.size());
                         const qsizetype before = text.size();
                         const qsizetype removedBeforeEnd = cutBefore(text, end, excess);
                         const qsizetype removed = before - text.size();
                         const qsizetype cutEnd = removedBeforeEnd ? end : before;
                         QTextCursor cursor(edit->document());
                         cursor.setPosition(int(cutEnd - removed));
                         cursor.setPosition(int(cutEnd), QTextCursor::KeepAnchor);
                         cursor.removeSelectedText();
                     });
}
