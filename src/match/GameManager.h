// The match controller of the game scene: the state of the hand being played and the
// turn loop. Its statics carry the outcome and the multipliers from hand to hand.
#pragma once

#include "cards/Card.h"
#include "engine/Behaviour.h"

class GameManager : public engine::Behaviour {
  public:
    /// Re-sorts a hand after a card was drawn into it.
    using AscNumber = ::AscNumber;

    // --- what lives for the whole run ---
    /// The exit question is open.
    static inline bool bInGameCallExit = false;
    /// What the match waits for: 0 nobody, 1 the opponent, 2 the player, 3 a floor-card
    /// choice, 4 Go or Stop, 5 a four-of-a-month answer, 6 the September animal.
    static inline int turn = 0;
    /// The outcome: 0 none yet, 1 the opponent wins, 2 the player wins, 3 drawn after the
    /// opponent's move, 4 drawn after the player's.
    static inline int win = 0;
    /// The multiplier carried over from drawn hands.
    static inline int nagari = 1;
    /// Who leads the hand: 1 the opponent, 2 the player; 0 before the first hand.
    static inline int whoFirst = 0;
    /// The push multiplier.
    static inline int pushCount = 1;
    /// The floor's deal animation has finished.
    static inline bool completeFloor = false;

    /// Puts every static back to its value at program start (a new run).
    static void resetRunState();
};
