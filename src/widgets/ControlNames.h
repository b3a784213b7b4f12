#pragma once

#include <QString>

class QWidget;

// Gives a control its name from the screen's description: the objectName, the accessible description
// (so that tests from outside find it by name) and, for inputs and buttons, the accessible name.
void NameControl(QWidget* control, const QString& objectName, const QString& accessibleName = {});
