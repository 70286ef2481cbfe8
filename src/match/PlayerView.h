// What one side may know of a hand: its own cards, the floor, both captured lists, how
// many cards the pile holds, the tallies and scores on the table, and the question it
// is asked. Never the other hand or the order of the pile: a player that chooses from a
// view cannot cheat.
#pragma once

#include <cstddef>
#include <vector>

#include "match/HandState.h"

struct PlayerView {
    Side side = Side::Player;
    std::vector<Card> hand;
    std::vector<Card> floor;
    std::vector<Card> ownCaptured;
    std::vector<Card> otherCaptured;
    std::size_t pileCount = 0;
    std::size_t otherHandCount = 0;
    ScoreBoard ownBoard{};
    ScoreBoard otherBoard{};
    int ownScore = 0;
    int otherScore = 0;
    /// What the hand waits for (see `Waiting`).
    int waitingFor = 0;
};

/// The view of `side`.
[[nodiscard]] PlayerView viewOf(const HandState& s, Side side);
