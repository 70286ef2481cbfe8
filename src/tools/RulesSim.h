// gostop-tool sim --rules-only: hands played through the rules alone, with no scene, no
// objects and no clock, the seats played by the named players; and the duplicate run,
// where every deal is played twice with the seats' cards swapped.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/SimTool.h"

namespace tools {

struct RulesSimOptions {
    int hands = 0;
    std::uint64_t seed = 0;
    std::string player = "auto";
    std::string opponent = "basic";
    /// Every deal twice, the second time with the hands swapped (and the lead with them).
    bool duplicate = false;
    /// Check every card's place and the score after each step, and that the settlement
    /// moves money from one side to the other without making or losing any.
    bool checkInvariants = false;
    /// When given, each hand's outcome is added to it in order.
    std::vector<int>* outcomes = nullptr;
    /// When given, the time each decision of a "strong" seat took is added to it, in
    /// milliseconds.
    std::vector<double>* decisionMs = nullptr;
};

struct RulesSimTally : SimTally {
    /// For the player's seat: the settled points and money won (negative when lost).
    std::int64_t points = 0;
    std::int64_t money = 0;
    /// The player seat's money over each deal (both plays of it in the duplicate run),
    /// summed and squared, for the spread of the money a hand.
    double dealMoneySquares = 0;
    std::int64_t deals = 0;
};

/// Plays the hands; the same seed deals the same hands as `simulateHands`.
[[nodiscard]] RulesSimTally simulateRules(const RulesSimOptions& options);

}  // namespace tools
