// Two copies of the game on one data folder: the one that comes second says that the game
// is already running and goes away without touching a file, so that neither copy's
// progress is written over by the other.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>

#include "engine/DataFolderLock.h"
#include "tools/ToolRunner.h"

#ifdef GOSTOP_GAME

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// Every file of a folder with its bytes.
std::map<std::string, std::string> filesOf(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        files[fs::relative(entry.path(), dir).string()] =
            entry.is_regular_file() ? contents(entry.path()) : "(not a file)";
    return files;
}

class SecondCopyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("gostop-second-copy-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    void TearDown() override { fs::remove_all(dir); }

    /// The game's command line on the test's data folder, past the start-up screen into
    /// the menu (which saves) in about a second.
    std::string game() const {
        return "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + std::string(GOSTOP_GAME) +
               " --data-dir " + (dir / "data").string() +
               " --window 270x480 --time-scale 5 --quit-after 5";
    }

    fs::path dir;
};

TEST_F(SecondCopyTest, OfTwoCopiesStartedTogetherOnePlaysAndTheOtherSaysSo) {
    const std::string a = (dir / "a").string();
    const std::string b = (dir / "b").string();
    // Each copy's standard error and exit status go to files named after it.
    auto copy = [this](const std::string& name) {
        std::string line = "(";
        line += game();
        line += " >/dev/null 2>";
        line += name;
        line += ".err; echo $? >";
        line += name;
        line += ".rc)";
        return line;
    };
    const ToolRun both = runShell(copy(a) + " & " + copy(b) + " & wait");
    ASSERT_EQ(both.status, 0);
    const std::string statusA = contents(a + ".rc");
    const std::string statusB = contents(b + ".rc");
    const std::string errA = contents(a + ".err");
    const std::string errB = contents(b + ".err");
    std::cout << "first copy: status " << statusA << errA << "second copy: status " << statusB
              << errB;
    ASSERT_NE(statusA, statusB) << "exactly one of them plays";
    const bool aPlayed = statusA == "0\n";
    EXPECT_EQ(aPlayed ? statusB : statusA, "1\n");
    const std::string& told = aPlayed ? errB : errA;
    EXPECT_EQ(told.rfind("error: the game is already running on the data folder '", 0), 0u) << told;
    EXPECT_EQ(told.find('\n'), told.size() - 1) << "one line";
    EXPECT_TRUE(fs::exists(dir / "data" / "gudt.bin")) << "the one that played saved";
}

TEST_F(SecondCopyTest, AFolderThatIsHeldIsLeftExactlyAsItIs) {
    const fs::path data = dir / "data";
    std::ofstream(data / "gudt.bin") << "the first copy's save";
    std::ofstream(data / "preferences.txt") << "Sound=1\n";
    // Looks like what a killed run left; it may be the first copy's write in progress.
    std::ofstream(data / ".gudt.bin.tmp-999999999-0") << "half";
    const engine::DataFolderLock held = engine::DataFolderLock::take(data);
    ASSERT_EQ(held.outcome(), engine::DataFolderLock::Outcome::Held) << held.reason();
    const auto before = filesOf(data);

    const ToolRun second = runShell(game() + " 2>&1");
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.out.find("error: the game is already running"), std::string::npos)
        << second.out;
    EXPECT_EQ(filesOf(data), before);
}

}  // namespace

#endif
