// Possible deals of the cards a side has not seen: the unseen cards shuffled and dealt
// into the other hand and the pile, consistent with everything the side saw. The same
// seed deals the same cards.
#pragma once

#include <cstdint>
#include <vector>

#include "match/SeenHand.h"

/// A small, fast generator whose sequence is fixed by its seed on every platform.
class SplitMix {
  public:
    explicit SplitMix(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    /// Uniform in [0, bound), for a bound above 0.
    std::uint64_t below(std::uint64_t bound) { return next() % bound; }

  private:
    std::uint64_t state_;
};

/// One possible hand: `seen`'s table with the other hand and the pile dealt from
/// `unseen` (which `unseenCards(seen)` gives) in an order drawn from `seed`. The other
/// hand is sorted by month like a dealt hand, its bomb cards last.
void dealUnseen(const SeenHand& seen, const std::vector<Card>& unseen, std::uint64_t seed,
                HandState& into);
