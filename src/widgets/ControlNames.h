#pragma once

#include <QString>

class QWidget;

// Gives a control its name from the screen's description: the objectName, the accessible description
// (so that tests from outside find it by name) and, for inputs and buttons, the accessible name.
void NameControl(QWidget* control, const QString& objectName, const QString& accessibleName = {});

class QLineEdit;
class QPushButton;

// Named controls as the screens create them: a one-line text box with its label and maximum length in
// characters (0: none; see OneLineText),
// and a button that Enter in a dialog does not press unless it has the focus.
QLineEdit* NamedLineEdit(QWidget* parent, const QString& objectName, const QString& label, int maxLength = 0);
QPushButton* NamedButton(QWidget* parent, const QString& objectName, const QString& caption);
