// gostop-tool stats as scripts outside the tree run it: the statistics file printed as
// the page shows it, and plain errors for bad usage and for files it cannot read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "persistence/StatsFile.h"
#include "tools/ToolRunner.h"

namespace {

namespace fs = std::filesystem;

// Statistics files are prepared in a private temporary directory, and the tool's printed JSON or
// error line is checked against them. SetUp creates the directory, file() names paths inside it,
// and TearDown removes it with its contents. The totals test fills its file through countHand and
// writeStatsFile, so the tool reads what the program's own code wrote.
class StatsTool : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("gostop-statstool-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that was cut short may have left under the same process id and test
        // name.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // Only builds the path and creates nothing, which is why a name that was never written can
    // serve as the missing file.
    [[nodiscard]] std::string file(const char* name = "stats.json") const {
        return (dir_ / name).string();
    }
    fs::path dir_;
};

TEST_F(StatsTool, PrintsTheTotalsAndEachStageWithTheWinRate) {
    PlayStats stats;
    HandFacts won;
    won.outcome = HandFacts::Outcome::Won;
    won.stage = 1;
    won.money = 1500;
    won.score = 15;
    won.pibak = true;
    won.goCalls = 2;
    // The lost hand starts as a copy, so it keeps stage 1 and score 15; the fields that matter to
    // the totals are changed below.
    HandFacts lost = won;
    lost.outcome = HandFacts::Outcome::Lost;
    lost.money = 400;
    lost.goCalls = 0;
    lost.gwangbak = true;
    lost.pibak = false;
    // The order matters for the streak: two wins in a row and then a loss give a longest streak of
    // 2.
    for (const HandFacts& h : {won, won, lost})
        countHand(stats, h);
    ASSERT_TRUE(persistence::writeStatsFile(file(), stats).ok());

    const ToolRun run = runTool("stats " + file());
    ASSERT_EQ(run.status, 0) << run.out;
    const auto out = nlohmann::json::parse(run.out);
    const auto& total = out["total"];
    EXPECT_EQ(total["hands"], 3);
    EXPECT_EQ(total["wins"], 2);
    EXPECT_EQ(total["losses"], 1);
    EXPECT_EQ(total["draws"], 0);
    // Two wins in three hands are 66.666... percent, printed rounded to one decimal.
    EXPECT_EQ(total["winRate"], 66.7);
    EXPECT_EQ(total["longestStreak"], 2);
    EXPECT_EQ(total["biggestWin"], 1500);
    EXPECT_EQ(total["biggestLoss"], 400);
    EXPECT_EQ(total["highestScore"], 15);
    EXPECT_EQ(total["goCalls"], 4);
    // The same kind of flag counts by outcome: pibak in the two won hands is given, gwangbak in
    // the lost hand is taken.
    EXPECT_EQ(total["given"]["pibak"], 2);
    EXPECT_EQ(total["taken"]["gwangbak"], 1);
    for (const char* key : {"bombs", "shakes", "bbucks", "sweeps", "currentStreak"})
        EXPECT_TRUE(total.contains(key)) << key;
    ASSERT_EQ(out["stages"].size(), 4u);
    // Stages count from 0 in HandFacts and in the array but from 1 in the printed number, so stage
    // 1 above is entry 1 and prints as 2.
    EXPECT_EQ(out["stages"][1]["stage"], 2);
    EXPECT_EQ(out["stages"][1]["hands"], 3);
    EXPECT_EQ(out["stages"][0]["hands"], 0);
    // A stage without hands has a rate of 0.0, so there is no division by zero to print.
    EXPECT_EQ(out["stages"][0]["winRate"], 0.0);
}

TEST_F(StatsTool, FailuresExitWithTheirStatusAndOneErrorLine) {
    std::ofstream(file("damaged.json")) << "{\"version\":1,";
    fs::create_directory(file("folder.json"));
    struct Case {
        std::string args;
        int status;
    };
    // Status 2 marks wrong arguments, status 1 a file that is missing, damaged or a folder.
    for (const Case& c :
         {Case{"stats", 2}, Case{"stats a b", 2}, Case{"stats --fast", 2},
          Case{"stats " + file("missing.json"), 1}, Case{"stats " + file("damaged.json"), 1},
          Case{"stats " + file("folder.json"), 1}}) {
        const ToolRun run = runTool(c.args + " 2>&1");
        EXPECT_EQ(run.status, c.status) << c.args;
        EXPECT_EQ(run.out.rfind("error: ", 0), 0u) << c.args << ": " << run.out;
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << c.args << run.out;
    }
    EXPECT_NE(runTool("--help").out.find("stats FILE"), std::string::npos);
    EXPECT_EQ(runTool("stats --help").status, 0);
}

}  // namespace
