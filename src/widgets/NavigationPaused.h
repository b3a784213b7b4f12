#pragma once

#include "ChildScreen.h"

// Limpar and Fim (and, with the arrows, Anterior and Próximo) off while a write runs, and back on
// whatever happens: a click on them would act on a screen the write is still changing.
class NavigationPaused {
public:
    explicit NavigationPaused(ChildScreen& screen, bool arrows = true) : screen_(screen), arrows_(arrows)
    {
        screen_.SetNavigationButtons(false, arrows_);
    }
    ~NavigationPaused() { screen_.SetNavigationButtons(true, arrows_); }
    NavigationPaused(const NavigationPaused&) = delete;
    NavigationPaused& operator=(const NavigationPaused&) = delete;

private:
    ChildScreen& screen_;
    bool arrows_;
};
