// gostop-tool sim as scripts outside the tree run it: many whole hands, the same tally
// from the same seed, and plain errors for bad usage.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tools/ToolRunner.h"

namespace {

// Batches of hands are run by the tool from fixed seeds, and the tests compare the tallies it
// prints as JSON. Repeated runs must agree, and the rules-only mode must agree with the full table
// for the same seeds. Further tests cover named seats, duplicate deals, intervals and timing,
// which add fields or change the number of hands. simTally runs the tool and parses its output for
// the later tests, while the bad-usage tests call runTool directly to read the error line.
TEST(SimTool, TheSameSeedPlaysTheSameHands) {
    const ToolRun first = runTool("sim --hands 200 --seed 1");
    const ToolRun second = runTool("sim --hands 200 --seed 1");
    ASSERT_EQ(first.status, 0) << first.out;
    ASSERT_EQ(second.status, 0) << second.out;

    const auto a = nlohmann::json::parse(first.out);
    const auto b = nlohmann::json::parse(second.out);
    // Only the tally is compared between the runs. The seconds and handsPerSecond fields measure
    // real time and differ from run to run.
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
        // The error line goes to standard error, so it is merged into the captured output here.
        const ToolRun run = runTool(std::string(args) + " 2>&1");
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_EQ(run.out.rfind("error: ", 0), 0u) << args << ": " << run.out;
    }
}

}  // namespace

namespace {

// A failed run is recorded as a test failure and gives an empty object, so the caller goes on but
// finds none of the fields it looks up.
nlohmann::json simTally(const std::string& args) {
    const ToolRun run = runTool("sim " + args);
    EXPECT_EQ(run.status, 0) << args << ": " << run.out;
    return run.status == 0 ? nlohmann::json::parse(run.out) : nlohmann::json::object();
}

/// The rules alone and the table play the same hands from the same seed: the same deals,
/// choices and outcomes, so the same tally.
class RulesOnlySim : public ::testing::TestWithParam<int> {};

#if defined(__SANITIZE_ADDRESS__)
constexpr int HandsPerSeed = 100;  // the sanitizers slow the table's hands twentyfold
#else
constexpr int HandsPerSeed = 500;
#endif

// The seed is the test parameter, and both runs get the same argument string apart from the mode
// switch. A difference in any count therefore comes from the two ways of playing, not from the
// deals.
TEST_P(RulesOnlySim, GivesTheTablesWinsLossesAndDraws) {
    const std::string hands =
        "--hands " + std::to_string(HandsPerSeed) + " --seed " + std::to_string(GetParam());
    const nlohmann::json table = simTally(hands);
    const nlohmann::json rules = simTally(hands + " --rules-only");
    for (const char* key : {"hands", "playerWins", "npcWins", "draws"})
        EXPECT_EQ(rules[key], table[key]) << key;
}

// Range leaves out its end, so the seeds are 1 to 20. At 500 hands a seed that makes 10,000 hands
// in each mode, or 2,000 under the address sanitizer.
INSTANTIATE_TEST_SUITE_P(Seeds, RulesOnlySim, ::testing::Range(1, 21));

TEST(SimTool, SeatsByNameAndDuplicateDeals) {
    // The opponent's priorities against themselves: a fair game the seats share.
    const nlohmann::json basic =
        simTally("--hands 300 --seed 4 --rules-only --player basic --opponent basic --duplicate");
    // The hands field counts hands played, not deals: 300 deals played twice give 600, and the
    // wins, losses and draws must add up to that too.
    EXPECT_EQ(basic["hands"], 600) << "every deal played twice";
    ASSERT_TRUE(basic.contains("pointsPerHand"));
    ASSERT_TRUE(basic.contains("moneyPerHand"));
    EXPECT_EQ(
        basic["playerWins"].get<int>() + basic["npcWins"].get<int>() + basic["draws"].get<int>(),
        600);

    // Seats swapped: the built-in player in the opponent's seat plays another game.
    const nlohmann::json swapped =
        simTally("--hands 300 --seed 4 --rules-only --player basic --opponent auto");
    const nlohmann::json usual = simTally("--hands 300 --seed 4 --rules-only");
    // The seed is the same in both runs, so only the change of seats can alter the tally.
    EXPECT_NE(swapped["playerWins"], usual["playerWins"]);
    EXPECT_FALSE(usual.contains("pointsPerHand")) << "only the duplicate run adds them";
}

TEST(SimTool, TheDuplicateRunGivesItsIntervalsAndTimingIsAskedFor) {
    const nlohmann::json run =
        simTally("--hands 300 --seed 4 --rules-only --player auto --opponent basic --duplicate");
    const double won = run["playerWins"].get<double>();
    const double lost = run["npcWins"].get<double>();
    // Draws are left out of the share. With 330 won, 250 lost and 20 drawn it would be 330 / 580,
    // about 0.569, and not 330 / 600. The tolerance leaves room for a rounded figure in the
    // output.
    EXPECT_NEAR(run["winShare"].get<double>(), won / (won + lost), 1e-4);
    // The comparisons are strict, so an interval that has shrunk to a single point fails.
    EXPECT_LT(run["winShareLow"].get<double>(), run["winShare"].get<double>());
    EXPECT_GT(run["winShareHigh"].get<double>(), run["winShare"].get<double>());
    EXPECT_LT(run["moneyPerHandLow"].get<double>(), run["moneyPerHand"].get<double>());
    EXPECT_GT(run["moneyPerHandHigh"].get<double>(), run["moneyPerHand"].get<double>());
    EXPECT_FALSE(run.contains("decisionMsP95")) << "only --timing adds the times";

    const nlohmann::json timed =
        simTally("--hands 1 --seed 4 --rules-only --opponent strong --timing");
    EXPECT_GT(timed["decisions"].get<int>(), 0);
    // The median, the 95th percentile and the maximum may coincide when a single hand holds few
    // decisions, so equality is allowed.
    EXPECT_LE(timed["decisionMsP50"].get<double>(), timed["decisionMsP95"].get<double>());
    EXPECT_LE(timed["decisionMsP95"].get<double>(), timed["decisionMsMax"].get<double>());
}

TEST(SimTool, SeatsNeedTheRulesAloneAndAKnownName) {
    // The first two cases are refused because --rules-only is absent; the last two have it, but
    // give an unknown seat name or no name at all.
    for (const char* args :
         {"sim --hands 5 --player auto", "sim --hands 5 --duplicate",
          "sim --hands 5 --rules-only --opponent genius", "sim --hands 5 --rules-only --player"}) {
        const ToolRun run = runTool(std::string(args) + " 2>&1");
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_EQ(run.out.rfind("error: ", 0), 0u) << args << ": " << run.out;
    }
}

}  // namespace
