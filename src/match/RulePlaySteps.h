// The parts of a turn, shared between the sources of the rule areas.
#pragma once

#include <cstddef>
#include <vector>

#include "match/HandRules.h"

namespace rules {

// A turn runs in parts, each ending at the end of the turn or at a question. A part
// that asks opens `phase` (the question, its side and where the turn goes on with the
// answer) and ends; the part that goes on reads the answer from the hand (`chooseNum`,
// `isGo`).

/// The side's hand card at `position` is played and laid (PlayCard.cpp).
RuleSteps playHandCard(HandState& s, Side side, std::size_t position, Phase& phase);
/// Opens the choice between two floor cards for the side; the turn goes on from `resume`.
RuleEvent askFloorChoice(HandState& s, Phase& phase, Side side, TurnPart resume, const Card& first,
                         const Card& second);
/// After the choice between two floor cards: the card chosen (the first when none was)
/// and the side's turn going on.
void settleFloorChoice(HandState& s, Side side);
/// The played card takes the floor card of two the side chose.
void takeChosenForHandCard(HandState& s, Side side);
/// Three of a month laid on the fourth and two bomb cards in exchange (BombsAndPi.cpp).
RuleSteps bomb(HandState& s, Side side, const RuleContext& ctx);
/// The flip and what the played and the flipped card take (PileFlip.cpp).
RuleSteps flipPileCard(HandState& s, Side side, Phase& phase);
/// The flipped card takes the floor card of two the side chose; the bonus cards the flip
/// turned up before it go to the side.
RuleSteps takeChosenForFlippedCard(HandState& s, Side side, std::vector<Card> heldBonus);
/// The captures go to the side, and a swept floor takes a pi.
RuleSteps takeCaptures(HandState& s, Side side);
/// The end of a side's turn from `from` on: the September animal, Go or Stop (GoStop.cpp).
RuleSteps endOfPlayerTurnFrom(HandState& s, TurnPart from, Phase& phase);
RuleSteps endOfNpcTurnFrom(HandState& s, TurnPart from, Phase& phase);
/// The end of a side's turn, its questions answered through the hand as they are asked.
RuleSteps endOfPlayerTurn(HandState& s);
RuleSteps endOfNpcTurn(HandState& s);
/// Runs the turn of `phase`'s side from `phase.resume` on (Turn.cpp): the card at
/// `position` when it starts with the hand card. It ends at the turn's end, with `phase`
/// the next (the next card to play, or the hand over), or at a question, with `phase` that
/// question. `ctx` must outlive the step.
RuleSteps runTurn(HandState& s, Phase& phase, std::size_t position, const RuleContext& ctx);
/// `side`'s turn run from `from` on, each question answered through the hand by whoever
/// runs the step, before it goes on.
RuleSteps answeredTurn(HandState& s, Side side, TurnPart from, std::size_t position,
                       const RuleContext& ctx);
/// The hand ends with outcome `w`.
RuleEvent endHand(HandState& s, int w);

}  // namespace rules
