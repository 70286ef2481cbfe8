// The parts of a turn, shared between the sources of the rule areas.
#pragma once

#include <cstddef>

#include "match/HandRules.h"

namespace rules {

/// The side's hand card at `position` is played and laid (PlayCard.cpp).
RuleSteps playHandCard(HandState& s, Side side, std::size_t position);
/// Opens the choice between two floor cards for the side.
RuleEvent askFloorChoice(HandState& s, Side side, const Card& first, const Card& second);
/// After the choice between two floor cards: the card chosen (the first when none was)
/// and the side's turn going on.
void settleFloorChoice(HandState& s, Side side);
/// Three of a month laid on the fourth and two bomb cards in exchange (BombsAndPi.cpp).
RuleSteps bomb(HandState& s, Side side, const RuleContext& ctx);
/// The flip and what the turn captures, with the sweep (PileFlip.cpp).
RuleSteps flipAndCapture(HandState& s, Side side);
/// The end of a side's turn: the September animal, Go or Stop (GoStop.cpp).
RuleSteps endOfPlayerTurn(HandState& s);
RuleSteps endOfNpcTurn(HandState& s);
/// The hand ends with outcome `w`.
RuleEvent endHand(HandState& s, int w);

}  // namespace rules
