// The built-in player of --autoplay and the simulation: it chooses from the player's
// view alone, the best capture first, and answers every question the hand asks.
#pragma once

#include <cstddef>

#include "match/PlayerView.h"

namespace builtin {

/// The hand position of the card it plays; 0 for an empty hand.
[[nodiscard]] std::size_t chooseHandCard(const PlayerView& view);
/// Of two floor cards, the one worth more (the first when alike): 0 or 1.
[[nodiscard]] int chooseFloorCard(const PlayerView& view, const Card& first, const Card& second);
/// Go (1) only while it looks safe: cards left and the opponent far from seven; else
/// Stop (2).
[[nodiscard]] int answerGoStop(const PlayerView& view);
/// The September animal counts as double pi (1).
[[nodiscard]] int answerSeptemberAnimal(const PlayerView& view);
/// Four of a month at the deal is claimed or confirmed (2).
[[nodiscard]] int answerFourOfAMonth(const PlayerView& view);

}  // namespace builtin
