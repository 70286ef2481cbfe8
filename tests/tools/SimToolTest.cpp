// gostop-tool sim as scripts outside the tree run it: many whole hands, the same tally
// from the same seed, and plain errors for bad usage.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tools/ToolRunner.h"

namespace {

TEST(SimTool, TheSameSeedPlaysTheSameHands) {
    const ToolRun first = runTool("sim --hands 200 --seed 1");
    const ToolRun second = runTool("sim --hands 200 --seed 1");
    ASSERT_EQ(first.status, 0) << first.out;
    ASSERT_EQ(second.status, 0) << second.out;

    const auto a = nlohmann::json::parse(first.out);
    const auto b = nlohmann::json::parse(second.out);
    for (const char* key : {"hands", "playerWins", "npcWins", "draws"}) {
        ASSERT_TRUE(a.contains(key)) << key;
        EXPECT_EQ(a[key], b[key]) << key;
    }
    EXPECT_EQ(a["hands"], 200);
    EXPECT_EQ(a["playerWins"].get<int>() + a["npcWins"].get<int>() + a["draws"].get<int>(), 200)
        << "every hand ends in a win, a loss or a drawn hand";
    EXPECT_GT(a["npcWins"].get<int>(), 0) << "the opponent wins some";
    EXPECT_GT(a["playerWins"].get<int>(), 0) << "the built-in player wins some";
    EXPECT_GT(a["seconds"].get<double>(), 0);
    EXPECT_GT(a["handsPerSecond"].get<double>(), 0);
}

TEST(SimTool, BadUsageExitsTwoWithAnErrorLine) {
    for (const char* args :
         {"sim", "sim --hands", "sim --hands ten", "sim --hands -5", "sim --hands 5 --seed",
          "sim --hands 5 --seed 1.5", "sim --hands 5 --fast"}) {
        const ToolRun run = runTool(std::string(args) + " 2>&1");
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_EQ(run.out.rfind("error: ", 0), 0u) << args << ": " << run.out;
    }
}

}  // namespace
