#pragma once

#include <initializer_list>

class QPushButton;
class QWidget;

// Presses `field` when it is an enabled push button: what Enter does on a button, on every screen and
// dialog (the screen bases call it). True when it was pressed.
bool PressIfEnabledButton(QWidget* field);

// The focus to the first enabled of the buttons, else to `otherwise`: where a finished entry goes on.
void FocusFirstEnabled(std::initializer_list<QPushButton*> buttons, QWidget* otherwise);
