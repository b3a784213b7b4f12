/*
 * Helpers for where Enter goes: pressing the focused push button, or choosing the next button to
 * take the focus.
 */
#include "ButtonFocus.h"

#include <QPushButton>

bool PressIfEnabledButton(QWidget* field)
{
    auto* button = qobject_cast<QPushButton*>(field);
    if (!button || !button->isEnabled())
        return false;
    button->click();
    return true;
}

void FocusFirstEnabled(std::initializer_list<QPushButton*> buttons, QWidget* otherwise)
{
    for (QPushButton* button : buttons) {
        if (button->isEnabled()) {
            button->setFocus();
            return;
        }
    }
    otherwise->setFocus();
}
