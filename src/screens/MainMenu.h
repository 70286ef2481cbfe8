// The main menu screen, on its handler object "Background". Its run-wide state, which
// other screens read, is static: the chosen mode and the menu's exit-question latch. Which
// of its popups is open belongs to this visit of the menu.
#pragma once

#include "engine/Behaviour.h"

class MainMenu : public engine::Behaviour {
  public:
    /// The free ("normal") mode was chosen, not the stage ladder.
    static inline bool bNormalMode = false;
    /// The exit question asked from the main menu is open.
    static inline bool bCallExit = false;

    /// The mode popup is open.
    bool bOpenSelect = false;
    /// The opponent selection popup is open.
    bool bOpenCharacter = false;

    void awake() override;
};
