// The player's statistics: how settled hands add up, the file that keeps them (read back
// as written, replaced whole or not at all), and a missing, damaged or unreadable file
// met by the keeper, which never touches the save file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/HeadlessWorld.h"
#include "persistence/PlayStats.h"
#include "persistence/StatsFile.h"
#include "persistence/StatsKeeper.h"

namespace {

namespace fs = std::filesystem;
using Outcome = HandFacts::Outcome;

// Tests the statistics in three layers. First countHand and withdrawPushedMoney work on a plain
// PlayStats in memory, then encodeStats and decodeStats turn one into text and back, and last
// StatsKeeper uses a real directory inside a headless world. The hand() helper supplies the
// settled hands for all of them. In the StatsOnDisk fixture each call of keeper() ends the
// previous run and boots a new one on the same directory, so a second call shows what really
// reached the disk.
std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Stages count from 0, and money is the size of the win or the loss, given as a positive number in
// both cases. The bak flags and the counts of calls keep their defaults unless a test sets them.
HandFacts hand(Outcome outcome, int stage, std::int64_t money = 0, std::int64_t score = 0) {
    HandFacts h;
    h.outcome = outcome;
    h.stage = stage;
    h.money = money;
    h.score = score;
    return h;
}

TEST(PlayStats, HandsAddUpInTheirStageAndInTheTotal) {
    PlayStats stats;
    // The flags are spread over a won and a lost hand so that the test can see them land on
    // different sides, given for the win and taken for the loss.
    HandFacts bigWin = hand(Outcome::Won, 0, 500, 21);
    bigWin.pibak = bigWin.mungdda = true;
    bigWin.goCalls = 2;
    bigWin.shakes = 1;
    HandFacts loss = hand(Outcome::Lost, 0, 300);
    loss.gwangbak = loss.gobak = true;
    loss.bbucks = 2;
    HandFacts laterWin = hand(Outcome::Won, 2, 80, 9);
    laterWin.bombs = 1;
    laterWin.sweeps = 1;
    // win, win, draw, win (a run of three across the draw), loss, then wins in stage 3
    // and past the last stage (counted in the last).
    for (const HandFacts& h :
         {bigWin, hand(Outcome::Won, 0, 40, 7), hand(Outcome::Drawn, 0),
          hand(Outcome::Won, 0, 60, 8), loss, laterWin, hand(Outcome::Won, 9, 10, 7)})
        countHand(stats, h);

    // Five of the seven hands are in stage 0: three wins, a draw and a loss.
    const StatsTally& first = stats.stages[0];
    EXPECT_EQ(first.hands, 5);
    EXPECT_EQ(first.wins, 3);
    EXPECT_EQ(first.losses, 1);
    EXPECT_EQ(first.draws, 1);
    EXPECT_EQ(first.longestStreak, 3) << "a drawn hand neither ends nor lengthens a run";
    // The loss came last in this stage and set the run back to 0, while the longest run keeps its
    // 3.
    EXPECT_EQ(first.currentStreak, 0);
    EXPECT_EQ(first.biggestWin, 500);
    EXPECT_EQ(first.biggestLoss, 300);
    EXPECT_EQ(first.highestScore, 21);
    // The won hand had pibak and mungdda, which fill the first and last places; the lost one had
    // gwangbak and gobak, which fill the middle two under taken.
    EXPECT_EQ(first.given, (BakCounts{1, 0, 0, 1}));
    EXPECT_EQ(first.taken, (BakCounts{0, 1, 1, 0}));
    EXPECT_EQ(first.goCalls, 2);
    EXPECT_EQ(first.shakes, 1);
    EXPECT_EQ(first.bbucks, 2);
    // 3 wins in 5 hands; the drawn hand counts in the divisor.
    EXPECT_DOUBLE_EQ(first.winRate(), 60.0);

    // No hand was played in this stage, so it must still equal a fresh tally.
    EXPECT_EQ(stats.stages[1], StatsTally{});
    EXPECT_EQ(stats.stages[2].wins, 1);
    EXPECT_EQ(stats.stages[2].bombs, 1);
    EXPECT_EQ(stats.stages[2].sweeps, 1);
    // This is the hand given as stage 9, which goes into the last of the four stages.
    EXPECT_EQ(stats.stages[3].wins, 1);

    const StatsTally& total = stats.total;
    EXPECT_EQ(total.hands, 7);
    EXPECT_EQ(total.wins + total.losses + total.draws, total.hands);
    // The total keeps a run of its own across stages: the win in stage 2 and the one given as
    // stage 9 make 2, though each stage saw only one.
    EXPECT_EQ(total.currentStreak, 2);
    EXPECT_EQ(total.longestStreak, 3);
    EXPECT_EQ(total.biggestWin, 500);
    EXPECT_EQ(total.highestScore, 21);
    // With no hands there is nothing to divide by, and the rate is 0.
    EXPECT_EQ(StatsTally{}.winRate(), 0.0);
}

TEST(PlayStats, APushTakesBackOnlyTheMoneyOfTheHand) {
    PlayStats stats;
    countHand(stats, hand(Outcome::Won, 1, 100, 8));
    // A copy from before the pushed hand, from which the earlier money records can be restored.
    const PlayStats before = stats;
    countHand(stats, hand(Outcome::Won, 1, 900, 12));
    // The hand of 900 had raised the biggest win from 100. Withdrawing puts 100 back in the total
    // and in stage 1, while the win, the hand count and the score of 12 remain.
    withdrawPushedMoney(stats, before, 1);
    EXPECT_EQ(stats.total.biggestWin, 100);
    EXPECT_EQ(stats.stages[1].biggestWin, 100);
    EXPECT_EQ(stats.total.wins, 2) << "the pushed hand stays won";
    EXPECT_EQ(stats.total.hands, 2);
    EXPECT_EQ(stats.total.highestScore, 12);
}

TEST(StatsFileText, ReadsBackWhatItWroteAndRefusesWhatIsNoStatisticsFile) {
    PlayStats stats;
    HandFacts h = hand(Outcome::Won, 3, 1234567, 40);
    h.gobak = true;
    h.goCalls = 3;
    countHand(stats, h);
    countHand(stats, hand(Outcome::Lost, 0, 70));
    std::string error;
    // The result is empty when the text is refused, and error then holds the reason.
    const std::optional<PlayStats> back =
        persistence::decodeStats(persistence::encodeStats(stats), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, stats);

    // A count the file does not hold yet starts at 0.
    const auto older = persistence::decodeStats(
        R"({"version":1,"total":{"hands":2},"stages":[{},{},{},{"hands":2}]})", error);
    ASSERT_TRUE(older) << error;
    EXPECT_EQ(older->total.hands, 2);
    EXPECT_EQ(older->stages[3].hands, 2);

    // Each text breaks a rule: it is no JSON object, lacks version 1, has three stages where four
    // are needed, or holds a value of the wrong kind. Counts must be whole and not negative, and
    // 18446744073709551615 is 2^64 - 1, too large for a signed 64-bit count.
    for (const char* bad :
         {"", "not json", "[]", R"({"total":{},"stages":[{},{},{},{}]})",
          R"({"version":2,"total":{},"stages":[{},{},{},{}]})",
          R"({"version":1,"total":{},"stages":[{},{},{}]})",
          R"({"version":1,"total":{"wins":-1},"stages":[{},{},{},{}]})",
          R"({"version":1,"total":{"wins":1.5},"stages":[{},{},{},{}]})",
          R"({"version":1,"total":{"wins":"3"},"stages":[{},{},{},{}]})",
          R"({"version":1,"total":{"wins":18446744073709551615},"stages":[{},{},{},{}]})",
          R"({"version":1,"total":{"given":[]},"stages":[{},{},{},{}]})",
          R"({"version":1,"total":{},"stages":[{},{},{},7]})"}) {
        EXPECT_FALSE(persistence::decodeStats(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

// Holds the directory and the current run. hw_ stays empty until keeper() is called, so logged()
// may be used only after that.
class StatsOnDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("gostop-stats-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // The run ends before its data directory is removed.
        hw_.reset();
        std::error_code ec;
        // Gives the owner full access so the removal cannot fail on it. The error code form does
        // not throw when the file is absent.
        fs::permissions(file(), fs::perms::owner_all, ec);
        fs::remove_all(dir_);
    }

    [[nodiscard]] fs::path file() const { return dir_ / persistence::StatsFileName; }
    [[nodiscard]] fs::path saveFile() const { return dir_ / "gudt.bin"; }
    // Bare names in sorted order, because a directory is listed in no particular order and the
    // tests compare whole lists.
    [[nodiscard]] std::vector<fs::path> filesInDir() const {
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(dir_))
            found.push_back(e.path().filename());
        std::sort(found.begin(), found.end());
        return found;
    }
    /// A run of the game on the data directory, with its keeper.
    StatsKeeper& keeper() {
        hw_.reset();  // the run before ends first
        hw_ = std::make_unique<engine::HeadlessWorld>();
        // Set before boot, so that the keeper finds this directory when it starts.
        hw_->world().services().dataDir = dir_;
        hw_->world().registerScene("Scene_MainMenu", [](engine::World&) {});
        hw_->boot("Scene_MainMenu");
        // The keeper belongs to the run just booted, so callers stop using the reference before
        // they call keeper() again.
        return *StatsKeeper::Instance();
    }
    // A new run has a new world, so only lines of the current run are searched.
    [[nodiscard]] bool logged(const std::string& part) const {
        for (const std::string& line : hw_->logLines()) {
            if (line.find(part) != std::string::npos)
                return true;
        }
        return false;
    }

    fs::path dir_;
    std::unique_ptr<engine::HeadlessWorld> hw_;
};

TEST_F(StatsOnDisk, AMissingFileStartsACountThatTheNextRunReadsBack) {
    // The text is no real save; it only has to come through both runs unchanged.
    put(saveFile(), "the save file, whatever it holds");
    StatsKeeper& first = keeper();
    EXPECT_EQ(first.stats(), PlayStats{});
    EXPECT_TRUE(logged("no statistics file yet"));
    first.countHand(hand(Outcome::Won, 1, 50, 7));
    first.countHand(hand(Outcome::Lost, 1, 20));

    // Nothing asked the first run to save, so these numbers show that counting a hand is enough to
    // get it to the disk.
    StatsKeeper& second = keeper();
    EXPECT_EQ(second.stats().total.hands, 2);
    EXPECT_EQ(second.stats().stages[1].wins, 1);
    EXPECT_EQ(contents(saveFile()), "the save file, whatever it holds");
    EXPECT_EQ(filesInDir(), (std::vector<fs::path>{"gudt.bin", "stats.json"}))
        << "no temporary file left behind";
}

TEST_F(StatsOnDisk, ADamagedFileIsKeptAsideAndTheCountBeginsAgain) {
    put(saveFile(), "save");
    // JSON broken off in the middle, as a file cut short would be.
    put(file(), R"({"version":1,"total":{"hands":)");
    StatsKeeper& k = keeper();
    EXPECT_EQ(k.stats(), PlayStats{});
    EXPECT_TRUE(logged("the statistics file cannot be read"));
    EXPECT_TRUE(logged("the damaged statistics file is kept as"));
    k.countHand(hand(Outcome::Drawn, 0));

    // The sorted order fixes the places: stats.json is the beginning of the kept file's name and
    // so comes before it.
    const std::vector<fs::path> files = filesInDir();
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0], "gudt.bin");
    EXPECT_EQ(files[1], "stats.json");
    EXPECT_EQ(files[2].string().rfind("stats.json.damaged-", 0), 0u) << files[2];
    EXPECT_EQ(contents(dir_ / files[2]), R"({"version":1,"total":{"hands":)");
    EXPECT_EQ(contents(saveFile()), "save");
    // The keeper is still running here, so the new file was written when the hand was counted and
    // not at the end of the run.
    EXPECT_EQ(persistence::readStatsFile(file()).stats.total.draws, 1);
}

TEST_F(StatsOnDisk, AFileThatCannotBeReadIsNeverWrittenOver) {
    // Unlike a damaged file, this one is neither moved aside nor replaced, since its content could
    // not be judged.
    fs::create_directory(file());  // no regular file: it cannot be read as one
    StatsKeeper& k = keeper();
    k.countHand(hand(Outcome::Won, 0, 10, 7));
    EXPECT_EQ(k.stats().total.wins, 1) << "the run counts on in memory";
    EXPECT_TRUE(logged("not written over"));
    EXPECT_TRUE(fs::is_directory(file()));
}

TEST_F(StatsOnDisk, AWriteThatRunsOutOfSpaceKeepsTheOldFile) {
    PlayStats old;
    countHand(old, hand(Outcome::Won, 0, 10, 7));
    ASSERT_TRUE(persistence::writeStatsFile(file(), old).ok());
    const std::string before = contents(file());

    // In a child whose files may not grow past 100 bytes, as on a full disk.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // With SIGXFSZ ignored, passing the limit makes the write fail and does not kill the child.
    // _exit keeps the child out of TearDown, so the directory stays for the parent.
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // One hand more than the old file holds, so if the write got through after all, the bytes
        // compared below would differ.
        PlayStats more = old;
        countHand(more, hand(Outcome::Lost, 2, 99));
        ::_exit(persistence::writeStatsFile(file(), more).ok() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write must fail";
    EXPECT_EQ(contents(file()), before);
    EXPECT_EQ(filesInDir(), std::vector<fs::path>{"stats.json"}) << "no temporary file left";
}

}  // namespace
