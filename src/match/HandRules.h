// The rules of a hand as plain functions over a `HandState`: the opening of the hand,
// a side's whole turn from the played card to its Go or Stop, the answers to the
// questions a turn asks, and the counting. A step returns its events one at a time
// (`RuleSteps`); it knows no scene, clock, file or device.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "match/HandState.h"
#include "match/RuleSteps.h"

namespace rules {

/// What a step needs from whoever runs it.
struct RuleContext {
    /// Names a bomb card by the index the rules give it (0 and 1 for the first bomb of a
    /// side, counting the bomb cards it still holds); unique within the hand. When empty,
    /// the bomb cards are numbered in the order they are made.
    std::function<std::string(int index)> nameBombCard;
};

// --- the opening of the hand ---

/// The first hand of a run is led by the player.
void chooseLeader(HandState& s);
/// Bonus cards on the opening floor go to the leader, each replaced from the pile.
RuleSteps takeOpeningBonuses(HandState& s);

/// The month held four times in one list, or 0.
[[nodiscard]] int fourOfAMonth(const HandState& s, FourOfAMonthList list);

/// Four of a month found after the deal: where and which month.
struct FourOfAMonthFind {
    FourOfAMonthList finder;
    int month;
};
/// Looks for four of a month (only the first finding counts). With one, the hand waits
/// for its answer; without, the leader moves.
std::optional<FourOfAMonthFind> checkFourOfAMonth(HandState& s);
/// The answer to four of a month (`isGo`): 1 plays on, 2 claims or confirms the win.
RuleSteps answerFourOfAMonth(HandState& s);

// --- a turn ---

/// The player's hand markers for this turn: safe, pairing, bomb.
void markHand(HandState& s);
/// Before `side` chooses its card: the player's markers set, and the side's play code
/// back to an ordinary card.
void startTurn(HandState& s, Side side);
/// The card the opponent's fixed priorities play: its hand position.
[[nodiscard]] std::size_t npcChoice(const HandState& s);
/// The card the opponent's fixed priorities would play from `side`'s hand.
[[nodiscard]] std::size_t basicChoice(const HandState& s, Side side);
/// The opponent's fixed rule for Go: `side` goes only while it still holds a card and the
/// other side has not gone and has 4 points or less.
[[nodiscard]] bool basicGoes(const HandState& s, Side side);
/// The fixed priorities' answer to the question `side` is asked: Go or Stop by
/// `basicGoes` (1 Go, 2 Stop), the September animal kept a ten (1), anything else 2.
[[nodiscard]] int basicAnswer(const HandState& s, Side side);
/// Whether one of the opponent's priorities chose the card (else it plays its first
/// card, or its second when the first is of the pile top's month).
[[nodiscard]] bool npcHasPreference(const HandState& s);
/// The hand position of the card named like an object ("3-2(Clone)"); 0 when none.
[[nodiscard]] std::size_t handPositionOf(const std::vector<Card>& hand,
                                         const std::string& objectName);
/// A side's turn: it plays the card at `position`, flips, captures, counts and ends the
/// turn with its Go or Stop. It asks the player's questions on the way
/// (`FloorChoiceAsked`, `SeptemberAnimalAsked`, `GoStopAsked`): the step stops at the
/// question and goes on once it is answered. `ctx` must outlive the step.
RuleSteps playTurn(HandState& s, Side side, std::size_t position, const RuleContext& ctx);

// --- answers ---

/// The answers the open question takes (empty when none is open): 0 and 1 for the
/// choice of two floor cards, 1 and 2 for Go or Stop, the September animal and four of
/// a month (only 2 when the four were not the player's own).
[[nodiscard]] std::vector<int> legalAnswers(const HandState& s);
/// True when the open question takes `answer` (one of `legalAnswers`).
[[nodiscard]] bool takesAnswer(const HandState& s, int answer);
/// The player chose floor card 0 or 1; false when no choice is open.
bool answerFloorChoice(HandState& s, int index);
/// The answer to the open Go/Stop, September-animal or four-of-a-month question.
bool answerQuestion(HandState& s, int answer);

// --- counting ---

/// Recounts a side's pi into its tally.
void countPi(HandState& s, Side side);
/// Counts the captured cards of the side whose turn it is into its score.
RuleSteps calcScore(HandState& s);
/// Turns the scoring side's score (by `turn`) into settlement points.
void calcMoney(HandState& s);
/// The side wins the hand outright for `points`: no multiplier applies.
void winOutright(HandState& s, Side side, int points);

}  // namespace rules
