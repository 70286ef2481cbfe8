// A hand played out fast to its end by a simple player on both seats, for the thinking
// opponent to see where a move leads: the rules alone on a copy of a hand, driven on
// from the phase it waits in, every question answered on the spot, and the end valued in
// money at the hand's stake.
#pragma once

#include <cstddef>
#include <cstdint>

#include "match/HandState.h"
#include "match/Seat.h"

/// Who plays both seats of a played-out hand.
enum class RolloutPolicy {
    /// The opponent's fixed priorities (on a possible deal, the pile top it reads is a
    /// guess too).
    Basic,
    /// The built-in player.
    BuiltIn,
};

namespace rollout {

/// A seat played by the policy. The first choice of two floor cards it is asked is
/// `firstFloorChoice` when that is 0 or 1; the later ones are the policy's.
class PolicySeat final : public Seat {
  public:
    explicit PolicySeat(RolloutPolicy policy, int firstFloorChoice = -1)
        : policy_(policy), firstFloorChoice_(firstFloorChoice) {}
    std::size_t chooseHandCard(const HandState& s, Side side) override;
    int chooseFloorCard(const HandState& s, Side side, const Card& first,
                        const Card& second) override;
    int answer(const HandState& s, Side side) override;

  private:
    RolloutPolicy policy_;
    int firstFloorChoice_;
};

/// The hand handed over at the start of a turn (as the table hands it, with no phase
/// kept) waits for the card of the side whose turn it is.
void awaitCard(HandState& s);
/// The hand handed over at `side`'s open question (as the table hands it, with no phase
/// kept) waits for its answer, to go on where the turn asked it.
void awaitAnswer(HandState& s, Side side);

/// `side` plays the card at `position` (the first choice of two floor cards
/// `floorChoice`, when 0 or 1) and its turn runs to its end, each question answered by
/// the policy.
void playTurn(HandState& s, Side side, std::size_t position, int floorChoice, RolloutPolicy policy);
/// The open question answered `answer`, and the turn run to its end.
void answerQuestion(HandState& s, int answer, RolloutPolicy policy);

/// Plays the hand from the phase it waits in to its end.
void playOut(HandState& s, RolloutPolicy policy);

/// The money `side` has won at the hand's end (negative when lost, 0 when drawn), at
/// the hand's stake and with every multiplier the settlement applies.
[[nodiscard]] std::int64_t moneyOf(const HandState& s, Side side);

}  // namespace rollout
