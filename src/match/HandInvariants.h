// What must hold after every step of a hand: each of the 50 cards in exactly one place
// (bomb cards are no deck cards and are counted apart), and the score of the side that
// has just counted equal to what its captured cards make.
#pragma once

#include <string>

#include "match/HandState.h"

/// The deck cards found in no place or in more than one, one line each ("13-1 in no
/// place", "5-3 in the floor and the player's captured cards"); empty when every card
/// lies in exactly one place: a hand, the floor, the pile, a side's captured cards, or (a
/// bonus card) on a bbuck stack whose month is still on the floor or held by an open floor
/// choice for the flipped card.
[[nodiscard]] std::string cardsOutOfPlace(const HandState& s);

/// A line when `side`'s score differs from what its captured cards count; else empty.
[[nodiscard]] std::string scoreMismatch(const HandState& s, Side side);

/// Both checks after `side`'s turn (the score only when the turn counted it).
[[nodiscard]] std::string invariantFaults(const HandState& s, Side side, bool counted);
