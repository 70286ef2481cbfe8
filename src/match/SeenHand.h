// What one side has seen of a hand, as a hand's state with the unseen cards taken out:
// the other side's hand (but for its bomb cards, which were made on the table) and the
// pile are empty, and only their sizes are kept. The thinking opponent decides from
// this alone, so it cannot read the player's hand or the order of the pile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "match/HandState.h"
#include "match/Side.h"

struct SeenHand {
    Side side = Side::Npc;
    /// The hand as the side sees it; the other hand holds only its bomb cards, and the
    /// pile is empty.
    HandState table;
    /// The cards of the other hand the side cannot see.
    std::size_t otherHidden = 0;
    std::size_t pileCount = 0;
};

/// The hand as `side` sees it.
[[nodiscard]] SeenHand seenBy(const HandState& s, Side side);

/// The cards of the deck the side has not seen, in deck order: the other hand's and the
/// pile's, in some order the side does not know.
[[nodiscard]] std::vector<Card> unseenCards(const SeenHand& seen);

/// A number that names the situation the side sees: the same situation gives the same
/// number, whatever the unseen cards are.
[[nodiscard]] std::uint64_t situationKey(const SeenHand& seen);
