// What one side may know of a hand: its own cards, the floor, both captured lists, how
// many cards the pile holds, the tallies and scores on the table, and the question it
// is asked. Never the other hand or the order of the pile: a player that chooses from a
// view cannot cheat.
#pragma once

#include <cstddef>
#include <span>

#include "match/HandState.h"

struct PlayerView {
    Side side = Side::Player;
    std::span<const Card> hand;
    std::span<const Card> floor;
    std::span<const Card> ownCaptured;
    std::span<const Card> otherCaptured;
    std::size_t pileCount = 0;
    std::size_t otherHandCount = 0;
    ScoreBoard ownBoard{};
    ScoreBoard otherBoard{};
    int ownScore = 0;
    int otherScore = 0;
    /// What the hand waits for (see `Waiting`).
    int waitingFor = 0;
};

/// The view of `side`; it reads the hand's lists and lives no longer than the hand.
[[nodiscard]] PlayerView viewOf(const HandState& s, Side side);
