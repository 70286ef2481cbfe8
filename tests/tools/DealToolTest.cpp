/*
 * Runs the tool's deal command and checks that a seed fixes the printed deal, and that a malformed
 * command line ends with status 2 and an error line.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "tools/ToolRunner.h"

namespace {

TEST(DealTool, TheSameSeedPrintsTheSameDealAndAnotherSeedAnother) {
    const ToolRun a = runTool("deal --seed 7");
    const ToolRun b = runTool("deal --seed 7");
    const ToolRun c = runTool("deal --seed 8");
    ASSERT_EQ(a.status, 0);
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(a.out, c.out);

    const auto deal = nlohmann::json::parse(a.out);
    EXPECT_EQ(deal["seed"], 7);
    EXPECT_EQ(deal["player"].size(), 10u);
    EXPECT_EQ(deal["npc"].size(), 10u);
    EXPECT_EQ(deal["floor"].size(), 8u);
    EXPECT_EQ(deal["pile"].size(), 22u);
    ASSERT_EQ(deal["grid"].size(), 13u);
    // A multiset ignores the order of the rows but keeps duplicates, so a card printed twice in
    // the grid fails the comparison below.
    std::multiset<std::string> inGrid;
    for (const auto& row : deal["grid"]) {
        for (const auto& name : row)
            inGrid.insert(name.get<std::string>());
    }
    const std::multiset<std::string> onFloor(deal["floor"].begin(), deal["floor"].end());
    EXPECT_EQ(inGrid, onFloor) << "the grid holds the eight floor cards";
}

TEST(DealTool, BadUsageExitsTwoWithAnErrorLine) {
    for (const char* args : {"deal --seed", "deal --seed -3", "deal --seed 12x", "deal --color"}) {
        const ToolRun run = runTool(std::string(args) + " 2>&1");
        EXPECT_EQ(run.status, 2) << args;
        // rfind from position 0 can match only at the very start, so output printed ahead of the
        // error line fails too.
        EXPECT_EQ(run.out.rfind("error: ", 0), 0u) << args << ": " << run.out;
    }
}

}  // namespace
