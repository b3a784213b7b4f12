#pragma once

#include "MaskedEdit.h"

#include <QString>

class FlexGrid;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QVBoxLayout;
class QWidget;

// The labels and masked fields the screens lay out, made the same way everywhere.

// A caption to the left of its field, right-aligned; named when the screen or its tests address it.
QLabel* CaptionLabel(QWidget* parent, const QString& text, const QString& objectName = {});

// A sunken label that shows a value (the description beside a code), found by its name.
QLabel* DisplayLabel(QWidget* parent, const QString& objectName, int minimumWidth = 40);

// A text box that only shows a value: read-only, out of the Tab order, on the window's background
// like the display labels, so that it does not look like a box to type in.
void ShowOnly(QLineEdit* box);

// A display label wide enough for a date "99/99/9999" in its font.
QLabel* DateLabel(QWidget* parent, const QString& objectName);

// A masked date or time field, as wide as its mask needs in its own font.
MaskedEdit* MaskedField(QWidget* parent, MaskedEdit::Kind kind, const QString& objectName, const QString& label);

// A caption turns red while its field holds a confirmed key (or failed its check), and back.
void MarkCaption(QLabel* caption, bool marked);

// The top of a record screen: the screen's column of parts and, first in it, the box of its fields laid
// in a grid, spaced alike on every such screen.
struct RecordForm {
    QVBoxLayout* column;
    QGroupBox* box;
    QGridLayout* fields;
};
RecordForm MakeRecordForm(QWidget* screen);

// A window that shows a grid: the grid takes the room, the button sits at the right below it and the
// status line runs along the foot.
void LayOutGridWindow(QWidget* window, FlexGrid* grid, QPushButton* button, QLabel* status);

// The property that marks a control sized by its own font (below): the rescale leaves its size alone.
inline constexpr char SizedByOwnFont[] = "sizedByOwnFont";

// A text box of `columns` characters by `lines` lines in its own font, sized again whenever its font
// changes (the rescale to the desktop changes it), so that a full line never wraps early.
void FitColumns(QTextEdit* box, int columns, int lines);

// A field exactly as wide as `widest` (its longest value, in its widest characters) in its own font,
// sized again whenever its font changes, so that its value shows whole at every scale.
void FitText(QLineEdit* field, const QString& widest);
