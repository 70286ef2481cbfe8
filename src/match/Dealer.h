// The shuffle and the deal: the deck's order is a permutation carried from deal to deal,
// shuffled on by 150 random swaps each time, then dealt into the two hands (sorted by
// month), the floor and the pile. The same seed deals the same hands, in the scene and
// in the rules alone.
#pragma once

#include <array>
#include <cstdint>

#include "cards/Card.h"
#include "engine/Random.h"
#include "match/HandState.h"

class Dealer {
  public:
    /// Shuffle swaps per deal.
    static constexpr int ShuffleSwaps = 150;
    static constexpr int HandSize = 10;
    static constexpr int FloorDealSize = 8;
    static constexpr int PileSize = 22;

    /// A deck in table order, its generator seeded with `seed`.
    explicit Dealer(std::uint64_t seed);

    /// Shuffles on from the last deal and deals into `s`'s hands, floor and pile (the
    /// pile's top card last). The floor cards are not yet entered in the grid.
    void deal(HandState& s);
    /// Shuffles on from the last deal: `permutation()` is the next deal's order.
    void shuffle();
    /// Deals the deck in `order` (deck position k holds table card `order[k]`) into `s`,
    /// as `deal` does.
    static void dealInOrder(HandState& s, const std::array<int, DeckSize>& order);
    /// A uniform deck position, 0 to 49.
    [[nodiscard]] int rollDice();
    /// Exchanges two entries of the permutation.
    void swapDeck(int num1, int num2);

    /// The permutation the last deal left.
    [[nodiscard]] const std::array<int, DeckSize>& permutation() const { return permutation_; }
    /// The deck in table order, then shuffled: deck position k holds table card
    /// `permutation()[k]`.
    [[nodiscard]] static std::array<int, DeckSize> identityPermutation();

  private:
    std::array<int, DeckSize> permutation_;
    engine::Random random_;
};
