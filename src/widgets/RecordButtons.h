#pragma once

#include <QString>

#include <initializer_list>

class QHBoxLayout;
class QPushButton;
class QWidget;

// The buttons a record screen walks, edits and closes with, named and captioned alike on every screen
// that has them. A screen inherits them as its own members.
struct RecordButtons {
    QPushButton* cmdAnterior = nullptr;
    QPushButton* cmdProximo = nullptr;
    QPushButton* cmdIncluir = nullptr;
    QPushButton* cmdExcluir = nullptr;
    QPushButton* cmdAlterar = nullptr;
    QPushButton* cmdLimpar = nullptr;
    QPushButton* cmdFim = nullptr;
};

// The screen's own words for its three edits in the status line; the other buttons say the same on
// every screen.
struct EditHints {
    QString add;
    QString remove;
    QString change;
};

// Makes the seven buttons on `parent`, in the order Tab walks them.
void CreateRecordButtons(QWidget* parent, RecordButtons& buttons);

// The buttons in a row: the walk (and `besideWalk`) on the left, the edits and Fim on the right, or all
// spread evenly along the row.
enum class ButtonSpacing { WalkApart, Even };
QHBoxLayout* RecordButtonRow(const RecordButtons& buttons, std::initializer_list<QPushButton*> besideWalk = {},
                             ButtonSpacing spacing = ButtonSpacing::WalkApart);
