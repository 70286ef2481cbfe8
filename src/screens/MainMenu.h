// The main menu's run-wide state that other screens read: the chosen mode and the
// menu's exit-question latch.
#pragma once

class MainMenu {
  public:
    /// The free ("normal") mode was chosen, not the stage ladder.
    static inline bool bNormalMode = false;
    /// The exit question asked from the main menu is open.
    static inline bool bCallExit = false;
};
