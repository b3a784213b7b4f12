#pragma once

#include <initializer_list>

class QPushButton;
class QWidget;

// Enter on an enabled push button presses it, as the screens' Enter chains end on one. True when it
// was pressed.
bool PressIfEnabledButton(QWidget* field);

// The focus to the first enabled of the buttons, else to `otherwise`: where a finished entry goes on.
void FocusFirstEnabled(std::initializer_list<QPushButton*> buttons, QWidget* otherwise);
