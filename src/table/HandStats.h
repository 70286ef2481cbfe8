// What the statistics take from a hand: the shakes, bombs and sweeps of each side as the
// rules report them (taken back with the hand by an undo), and the facts of the settled
// hand handed to the statistics keeper.
#pragma once

#include "match/RuleEvent.h"
#include "persistence/PlayStats.h"
#include "scoring/Settlement.h"

/// One side's shakes, bombs and sweeps in the hand being played.
struct SideTally {
    int shakes = 0;
    int bombs = 0;
    int sweeps = 0;
};

struct HandTally {
    SideTally player;
    SideTally npc;
    /// The side whose captures came last: a sweep's banner names no side.
    Side lastTaker = Side::Player;

    /// Counts what an event of the rules stands for.
    void count(const RuleEvent& event);
};

namespace handStats {

/// The tally of the hand in play; cleared when a hand starts.
HandTally& current();
/// The tally as it was at the player's last card touch, for the undo to go back to.
HandTally& atUndoSnapshot();

/// The facts of a settled hand: its outcome, money and bak from the result, the player's
/// Go calls and bbucks from his board, the shakes, bombs and sweeps from the tally.
[[nodiscard]] HandFacts factsOf(const HandResult& hand, const ScoreBoard& player,
                                const HandTally& tally, int stage);

/// Counts the settled hand in the player's statistics.
void countSettledHand(const HandResult& hand, const ScoreBoard& player, int stage);
/// The last hand was pushed: the statistics take its money back.
void countPush();

}  // namespace handStats
