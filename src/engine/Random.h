// A seedable random generator, so that a run (a shuffle, a simulated hand) repeats
// exactly from its seed. The same seed gives the same numbers on every platform.
#pragma once

#include <cstdint>
#include <optional>

namespace engine {

class Random {
  public:
    explicit Random(std::uint64_t seed) { reseed(seed); }

    void reseed(std::uint64_t seed);
    /// A uniform integer from lo to hi inclusive (lo <= hi).
    int range(int lo, int hi);
    /// A uniform number from 0 (inclusive) to 1 (exclusive).
    double unit();
    std::uint64_t next();

    /// The seed that new generators of the game use: the one set for the run
    /// (--seed), else one taken from the clock.
    [[nodiscard]] static std::uint64_t runSeed();
    static void setRunSeed(std::optional<std::uint64_t> seed);

  private:
    std::uint64_t state_[4] = {};
};

}  // namespace engine
