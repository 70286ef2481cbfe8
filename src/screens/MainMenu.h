// The main menu screen, on its handler object "Background". Its run-wide state, which
// other screens read, is static: the chosen mode and the menu's exit-question latch.
#pragma once

#include "engine/Behaviour.h"

class MainMenu : public engine::Behaviour {
  public:
    /// The free ("normal") mode was chosen, not the stage ladder.
    static inline bool bNormalMode = false;
    /// The exit question asked from the main menu is open.
    static inline bool bCallExit = false;

    void awake() override;
};
