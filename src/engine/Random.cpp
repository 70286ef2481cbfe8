/*
 * Spreads one seed over four state words, which next() advances and the other draws shape into
 * ranges. The run seed is shared by the whole process, and setting it leaves existing generators
 * as they are.
 */
#include "engine/Random.h"

#include <chrono>

namespace engine {
namespace {

std::optional<std::uint64_t>& configuredSeed() {
    static std::optional<std::uint64_t> seed;
    return seed;
}

// Moves x on at each call, so even seed 0 fills the state with differing words. An all-zero state
// would make next() return zero for ever.
std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

void Random::reseed(std::uint64_t seed) {
    for (auto& s : state_)
        s = splitMix(seed);
}

// xoshiro256**: small, fast and well distributed.
std::uint64_t Random::next() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

int Random::range(int lo, int hi) {
    if (hi <= lo)
        return lo;
    // Unsigned wraparound gives the right count for negative bounds too: -2 to 3 gives 6.
    const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) + 1;
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t x = next();
    while (x >= limit)
        x = next();
    return lo + static_cast<int>(x % span);
}

double Random::unit() {
    // A double holds 53 bits exactly, so the largest result stays below 1.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

std::uint64_t Random::runSeed() {
    if (configuredSeed())
        return *configuredSeed();
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

void Random::setRunSeed(std::optional<std::uint64_t> seed) {
    configuredSeed() = seed;
}

}  // namespace engine
