// gostop-tool sim: many hands played headless by the built-in player against the
// opponent, each in a fresh game scene with the run's statics carried over as in play,
// and the tally printed as one JSON object.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tools {

/// The outcome of a simulated run.
struct SimTally {
    int hands = 0;
    int playerWins = 0;
    int npcWins = 0;
    int draws = 0;
    double seconds = 0;  ///< wall-clock time of the run
    /// Why the run stopped early (a hand that never ended); empty when all were played.
    std::string error;
};

/// Plays `hands` hands from `seed` with the game's content in memory (no save file).
/// `frameStepSec` is the virtual clock's step.
/// With `outcomes`, each hand's outcome is added to it in order.
[[nodiscard]] SimTally simulateHands(int hands, std::uint64_t seed, double frameStepSec,
                                     std::vector<int>* outcomes = nullptr);

/// Runs `gostop-tool sim ARGS`; returns the process exit status.
int runSimTool(const std::vector<std::string>& args);

}  // namespace tools
