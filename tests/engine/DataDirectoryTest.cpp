// The folders a run makes and readies: a reason that names the folder in the way, and
// nothing left of the writes of a killed run.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/DataDirectory.h"

namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own and runs the real folder and lock code on it. What
// depends on another run of the game is played by forked children, which report through their exit
// status, since a failed expectation in a child would not reach the parent's result.
class DataDirectory : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name together keep tests apart, whether they run in one process or
        // in several at once.
        dir_ = fs::temp_directory_path() /
               ("gostop-datadir-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
};

TEST_F(DataDirectory, AFolderThatCannotBeMadeIsNamedWithWhatStandsInItsWay) {
    std::ofstream(dir_ / "taken") << "a file";
    // The folder asked for lies below a plain file. The message must name both: the wanted path
    // and the part of it that is in the way.
    const fs::path wanted = dir_ / "taken" / "shots";
    std::string error;
    ASSERT_FALSE(engine::ensureDirectory(wanted, error, "screenshot folder"));
    EXPECT_EQ(error, "cannot create the screenshot folder '" + wanted.string() + "': '" +
                         (dir_ / "taken").string() + "' is a file, not a folder");

    const engine::OpenedDataFolder blocked = engine::openDataDirectory(dir_ / "taken");
    ASSERT_FALSE(blocked);
    // Tells a folder that cannot be made from one that another run is using; only the latter sets
    // this flag.
    EXPECT_FALSE(blocked.heldElsewhere);
    // rfind with position 0 matches only at the start, so this is a test for the beginning of the
    // message.
    EXPECT_EQ(blocked.error.rfind("cannot create the data folder '", 0), 0u) << blocked.error;

    EXPECT_TRUE(engine::ensureDirectory(dir_ / "new" / "shots", error, "screenshot folder"));
    EXPECT_TRUE(fs::is_directory(dir_ / "new" / "shots"));
}

TEST_F(DataDirectory, OpeningItRemovesWhatTheWritesOfAKilledRunLeft) {
    // Makes the id of a process that has surely ended: the child leaves at once and waitpid
    // collects it. _exit skips the exit handlers and stream buffers that the child copied from the
    // test program.
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const std::string pid = std::to_string(gone);
    const fs::path data = dir_ / "data";
    fs::create_directories(data);
    // The last two look much like leftovers but must stay: one has no leading dot, and the other
    // carries the id of this living process, whose write could still be under way.
    const fs::path kept[] = {data / "gudt.bin", data / "preferences.txt",
                             data / ("gudt.bin.tmp-" + pid + "-0"),  // not hidden: not ours
                             data / (".gudt.bin.tmp-" + std::to_string(::getpid()) + "-0")};
    // A leftover is named with a dot, the target file, ".tmp-", the writer's process id and a
    // number. The id of an ended process is what marks it as stale.
    const fs::path stale[] = {data / (".gudt.bin.tmp-" + pid + "-0"),
                              data / (".preferences.txt.tmp-" + pid + "-3")};
    for (const fs::path& file : kept)
        std::ofstream(file) << "x";
    for (const fs::path& file : stale)
        std::ofstream(file) << "half";

    const engine::OpenedDataFolder opened = engine::openDataDirectory(data);
    ASSERT_TRUE(opened) << opened.error;
    for (const fs::path& file : kept)
        EXPECT_TRUE(fs::exists(file)) << file;
    for (const fs::path& file : stale)
        EXPECT_FALSE(fs::exists(file)) << file;
}

/// Whether a process of its own (as a second copy of the game is) can take the folder.
bool anotherProcessCanTake(const fs::path& dir) {
    // The child takes the lock and ends, which frees it again, so asking does not change who holds
    // the folder.
    const pid_t child = ::fork();
    if (child == 0) {
        const engine::DataFolderLock lock = engine::DataFolderLock::take(dir);
        ::_exit(lock.outcome() == engine::DataFolderLock::Outcome::Held ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal counts as one that could not take the folder.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(DataDirectory, OneRunHoldsTheFolderAndASecondTouchesNothing) {
    const fs::path data = dir_ / "data";
    {
        engine::OpenedDataFolder first = engine::openDataDirectory(data);
        ASSERT_TRUE(first) << first.error;
        EXPECT_EQ(first.lock.outcome(), engine::DataFolderLock::Outcome::Held);
        EXPECT_FALSE(anotherProcessCanTake(data));

        // A half-written file that looks stale but may be the first run's: left alone.
        const fs::path pending = data / ".gudt.bin.tmp-999999999-0";
        // The id in this name is above the largest Linux allows, so it belongs to no process and
        // the cleaning would take the file. It survives only if the second run gives up before it
        // cleans.
        std::ofstream(pending) << "half";
        const pid_t child = ::fork();
        if (child == 0) {
            const engine::OpenedDataFolder second = engine::openDataDirectory(data);
            // All three must hold: no folder was opened, the flag says another run has it, and the
            // text tells the player so.
            const bool told = !second && second.heldElsewhere &&
                              second.error.find("already running") != std::string::npos;
            ::_exit(told ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "the second run is told the game is already running";
        EXPECT_TRUE(fs::exists(pending)) << "and removes nothing";

        // Moving the lock keeps it held.
        const engine::OpenedDataFolder moved = std::move(first);
        // The emptied first is still alive here, so the lock now hangs on moved alone. Both end
        // with the block, and the check after it finds the folder free.
        EXPECT_FALSE(anotherProcessCanTake(data));
    }
    EXPECT_TRUE(anotherProcessCanTake(data)) << "the folder is free once the run ends";
}

TEST_F(DataDirectory, AFolderThatTakesNoLockIsStillUsed) {
    // Something that is no file at the lock's name: the run goes on without the lock.
    const fs::path data = dir_ / "data";
    // A folder at the lock file's name cannot be opened for writing as a file. Creating it also
    // creates the data folder above it.
    fs::create_directories(data / engine::DataFolderLock::FileName);
    const engine::OpenedDataFolder opened = engine::openDataDirectory(data);
    EXPECT_TRUE(opened) << opened.error;
    // Unavailable is kept apart from a lock held by another run: the folder still opens, and
    // reason() says why there is no lock.
    EXPECT_EQ(opened.lock.outcome(), engine::DataFolderLock::Outcome::Unavailable);
    EXPECT_FALSE(opened.lock.reason().empty());
}

}  // namespace
