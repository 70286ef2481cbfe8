// The smaller steps that several rule areas share: laying a card on the floor, drawing
// from the pile, taking pi, moving the pending captures and eating a stack.
#pragma once

#include "match/HandState.h"
#include "match/RuleSteps.h"

namespace rules {

/// Lays `card` on the grid where its month goes and reports it; no event when the grid
/// has no room. The card is not yet in `floorCard`.
RuleSteps layOnFloor(HandState& s, Card card, int from);
/// Takes the pile's top card.
Card drawFromPile(HandState& s);
/// Side takes one pi from the other (none on its last play).
RuleSteps getPi(HandState& s, Side side);
/// Side takes two pi worth from the other.
RuleSteps getTwoPi(HandState& s, Side side);
/// The side eats a stack of three of `month`: a self-bbuck takes two pi, else one.
RuleSteps eatStack(HandState& s, Side side, int month);
/// Moves the pending captures from the floor to the captured list of the side whose
/// turn it is; returns how many were pending.
int removeCard(HandState& s);

}  // namespace rules
