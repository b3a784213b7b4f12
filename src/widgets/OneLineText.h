#pragma once

#include <QValidator>

class QLineEdit;
class QTextEdit;

// What a one-line text box takes: control characters (tab, line breaks and the like) become blanks, as
// the suite shows its texts, and the text holds at most a number of characters (0: no limit). What goes
// beyond is cut from what was just typed or pasted, counted in characters, never inside a pair.
class OneLineText : public QValidator {
public:
    OneLineText(int maxCharacters, QObject* parent);
    State validate(QString& input, int& position) const override;

    static void Apply(QLineEdit* edit, int maxCharacters = 0);

private:
    int maxCharacters_;
};

// A multi-line box that refuses text beyond a number of characters: typing stops at the limit and a
// paste keeps only what fits, so nothing is dropped later without a word.
void LimitCharacters(QTextEdit* edit, int maxCharacters);
