// A hand played out fast to its end by a simple player on both seats, for the thinking
// opponent to see where a move leads: the rules alone on a copy of a hand, every
// question answered on the spot, and the end valued in money at the hand's stake.
#pragma once

#include <cstddef>
#include <cstdint>

#include "match/HandRules.h"
#include "match/HandState.h"

/// Who plays both seats of a played-out hand.
enum class RolloutPolicy {
    /// The opponent's fixed priorities (on a possible deal, the pile top it reads is a
    /// guess too).
    Basic,
    /// The built-in player.
    BuiltIn,
};

namespace rollout {

/// The card the policy plays from `side`'s hand.
[[nodiscard]] std::size_t handCard(const HandState& s, Side side, RolloutPolicy policy);
/// The policy's answer to the open question of `side`.
[[nodiscard]] int answer(const HandState& s, Side side, RolloutPolicy policy);

/// Runs a step to its end, each question answered by the policy; the first choice of two
/// floor cards is `firstFloorChoice` when it is 0 or 1.
void runStep(HandState& s, RuleSteps& steps, Side side, RolloutPolicy policy,
             int firstFloorChoice = -1);

/// `side` plays the card at `position` (the first choice of two floor cards
/// `floorChoice`, when 0 or 1) and its turn runs to its end.
void playTurn(HandState& s, Side side, std::size_t position, int floorChoice, RolloutPolicy policy);

/// Plays the hand from the start of a turn to its end.
void playOut(HandState& s, RolloutPolicy policy);

/// The money `side` has won at the hand's end (negative when lost, 0 when drawn), at
/// the hand's stake and with every multiplier the settlement applies.
[[nodiscard]] std::int64_t moneyOf(const HandState& s, Side side);

}  // namespace rollout
