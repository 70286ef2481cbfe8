// Every card of the deck lies in exactly one place, read off the table's hand.
#pragma once

#include <string>

#include "match/HandInvariants.h"
#include "table/GameManager.h"

/// The deck cards of the table's hand found in no place or in more than one.
inline std::string cardsOutOfPlace(const GameManager& gm) {
    return cardsOutOfPlace(gm.hand);
}
