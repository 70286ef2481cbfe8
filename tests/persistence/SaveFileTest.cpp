// The save file on disk: loading, damaged files kept aside, failed writes that keep the
// old save, and saves cut short by a killed process.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "persistence/SaveCodec.h"
#include "persistence/SaveFile.h"
#include "persistence/StreamBuilder.h"

namespace {

namespace fs = std::filesystem;
using persistence::SaveStatus;

// Each test works in a fresh directory of its own and judges the save code by the returned status,
// the bytes on disk, the number of directory entries and the log lines caught in a vector. Files
// are planted with put() or written by the save code itself, then read back. Two tests fork: the
// child writes under a file size limit or until it is killed, and the parent waits for it before
// judging what it left. A child ends by _exit or a signal, so it never reaches the fixture's
// teardown and the parent's directory stays.
class SaveFile : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("gostop-savefile-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers from a run with the same process id would upset the tests that count directory
        // entries.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / persistence::SaveFileName;
        previousSink_ = engine::setLogSink([this](std::string_view l) { log_.emplace_back(l); });
    }
    void TearDown() override {
        // The sink installed by SetUp captures this fixture, so it has to be replaced before the
        // fixture is destroyed.
        engine::setLogSink(previousSink_);
        fs::remove_all(dir_);
    }

    fs::path dir_;
    fs::path file_;
    std::vector<std::string> log_;
    engine::LogSink previousSink_;
};

// A file that can't be opened gives an empty string, so a match with non-empty bytes also proves
// that the file exists.
std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the bytes are written out before the
// caller's next line reads the file.
void put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Records made here differ only in countWin, which therefore tells which write a file came from.
DataEntry recordWithWins(std::int32_t wins) {
    DataEntry r = makeNewRecord("20261223");
    r.countWin = wins;
    return r;
}

TEST_F(SaveFile, AMissingFileLoadsAsMissingAndCreatesNothing) {
    const persistence::SaveRead read = persistence::loadSaveFile(file_);
    EXPECT_EQ(read.status, SaveStatus::Missing);
    EXPECT_TRUE(read.records.empty());
    EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(SaveFile, WrittenRecordsLoadBack) {
    // Different win counts make a swapped order or a doubled record show up in the comparison.
    const std::vector<DataEntry> records = {recordWithWins(3), recordWithWins(4)};
    ASSERT_TRUE(persistence::writeSaveFile(file_, records).ok());
    const persistence::SaveRead read = persistence::loadSaveFile(file_);
    ASSERT_EQ(read.status, SaveStatus::Loaded) << read.error;
    EXPECT_EQ(read.records, records);
    EXPECT_TRUE(log_.empty());
}

TEST_F(SaveFile, ADamagedFileIsKeptAsideUnderANewNameAndLogged) {
    const std::string good = persistence::encodeSave({recordWithWins(1)});
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"cut short", good.substr(0, good.size() / 2)},
        {"empty", ""},
        {"not a save at all", "{\"level\": 1}"},
        {"far too big", std::string(persistence::MaxSaveFileBytes + 1, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        put(file_, c.bytes);
        // The count below is for one load, so lines from the case before must go.
        log_.clear();
        const persistence::SaveRead read = persistence::loadSaveFile(file_);
        EXPECT_EQ(read.status, SaveStatus::Damaged);
        EXPECT_FALSE(read.error.empty());
        EXPECT_TRUE(read.records.empty());
        EXPECT_FALSE(fs::exists(file_));
        // The checks that follow use this path, so the test stops here if there is none.
        ASSERT_FALSE(read.keptAs.empty());
        EXPECT_EQ(read.keptAs.parent_path(), dir_);
        EXPECT_EQ(contents(read.keptAs), c.bytes) << "kept as it was";
        EXPECT_EQ(log_.size(), 2u);
    }
    // each damaged file got a name of its own
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 4);
}

TEST_F(SaveFile, ReadingForATestNeverMovesTheFile) {
    put(file_, "damaged");
    // Unlike loadSaveFile, this call leaves a damaged file under its own name. The kill test below
    // relies on that when it polls the file while another process is saving.
    const persistence::SaveRead read = persistence::readSaveFile(file_);
    EXPECT_EQ(read.status, SaveStatus::Damaged);
    EXPECT_EQ(contents(file_), "damaged");
}

TEST_F(SaveFile, AWriteThatRunsOutOfSpaceKeepsTheOldSave) {
    const std::vector<DataEntry> old = {recordWithWins(7)};
    ASSERT_TRUE(persistence::writeSaveFile(file_, old).ok());
    const std::string before = contents(file_);

    // In a child whose files may not grow past 1000 bytes, as on a full disk.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child reports through its exit status instead of assertions: 0 for a failed write with
    // the expected message, 1 for a write that succeeded, 2 for a failure with other words.
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // Passing the limit raises SIGXFSZ, which by default ends the process. With the signal
        // ignored, the write call fails instead and the save code gets to handle the error. Set in
        // the child, the limit doesn't touch the test process.
        const rlimit limit{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The ten numbers of a record take 48 bytes in StreamBuilder's layout, so fifty records
        // need at least 2400 bytes, well past the limit.
        const std::vector<DataEntry> many(50, recordWithWins(8));
        const engine::FileChange written = persistence::writeSaveFile(file_, many);
        ::_exit(written.ok()                                                                  ? 1
                : written.error.find("(the previous file is unchanged)") == std::string::npos ? 2
                                                                                              : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The exit status means something only if the child left by itself and not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write must fail and say the old file stays";
    EXPECT_EQ(contents(file_), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1)
        << "no temporary file left behind";
}

TEST_F(SaveFile, MoreRecordsThanTheReaderTakesAreRefusedAndTheOldSaveStays) {
    ASSERT_TRUE(persistence::writeSaveFile(file_, {recordWithWins(1)}).ok());
    const std::string before = contents(file_);
    const engine::FileChange refused =
        persistence::writeSaveFile(file_, std::vector<DataEntry>(20000, recordWithWins(2)));
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(contents(file_), before);
}

TEST_F(SaveFile, AFileWhoseRecordsCouldNeverBeSavedAgainIsKeptAside) {
    // 66 KB of references to one record: read whole, they would take more than a save
    // file may hold, and every save of the game would fail.
    const std::int32_t count = 14000;
    savetest::Stream s;
    // The list is object 1, its array object 3, and each element points to object 4, which is
    // defined only after the array. A reference takes five bytes, a tag and a four-byte id, while
    // the numbers of a record written whole take 48, or 672000 bytes for 14000 of them.
    s.header().library(2).list(1, 3, count).array(3, count);
    for (std::int32_t i = 0; i < count; ++i)
        s.ref(4);
    const std::string bytes = s.record(4, recordWithWins(1), 5).end().bytes();
    // Keeps the premise true: the file itself is far below the limit, so its own size can't be why
    // it is turned down.
    ASSERT_LT(bytes.size(), persistence::MaxSaveFileBytes / 10);
    put(file_, bytes);
    const persistence::SaveRead read = persistence::loadSaveFile(file_);
    EXPECT_EQ(read.status, SaveStatus::Damaged);
    EXPECT_NE(read.error.find("more than a save file may hold"), std::string::npos) << read.error;
    ASSERT_FALSE(read.keptAs.empty());
    EXPECT_EQ(contents(read.keptAs), bytes);
}

TEST_F(SaveFile, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewRecord) {
    // The fixed seed repeats the same delays on each run with the same library, though where a
    // kill lands still depends on the machine.
    std::mt19937 random(12345);
    std::int32_t known = 0;  // the last record known to be complete on disk
    ASSERT_TRUE(persistence::writeSaveFile(file_, {recordWithWins(known)}).ok());
    const int rounds = 60;
    for (int round = 0; round < rounds; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // save a rising count of wins, as fast as the disk allows
            for (std::int32_t wins = known + 1;; ++wins) {
                // The loop has no other way out, so status 3 means a failed write and anything
                // else should be the kill.
                if (!persistence::writeSaveFile(file_, {recordWithWins(wins)}).ok())
                    ::_exit(3);
            }
        }
        // All rounds but the last wait 0 to 15 ms, which may end before the child's first save is
        // done.
        if (round + 1 < rounds) {
            ::usleep(std::uniform_int_distribution<useconds_t>(0, 15000)(random));
        } else {
            // the last round waits until a save got through, however slow the disk
            for (int tries = 0; tries < 2000; ++tries) {
                // Polling every 5 ms for up to 2000 tries gives a slow disk at least ten seconds.
                const persistence::SaveRead read = persistence::readSaveFile(file_);
                if (read.status == SaveStatus::Loaded && !read.records.empty() &&
                    read.records[0].countWin > known)
                    break;
                ::usleep(5000);
            }
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The wait above also makes sure that the child is gone, so no write can run alongside the
        // read below.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process failed on its own";

        const persistence::SaveRead read = persistence::readSaveFile(file_);
        ASSERT_EQ(read.status, SaveStatus::Loaded) << "round " << round << ": " << read.error;
        ASSERT_EQ(read.records.size(), 1u);
        // Equal is allowed because the kill may come before a new save is in place. With 12 known,
        // a child stopped during its first write leaves 12 or 13.
        EXPECT_GE(read.records[0].countWin, known) << "round " << round;
        // Raises the bar for the next round, whose child counts on from here, so a save that falls
        // back to an older one is noticed.
        known = read.records[0].countWin;
    }
    EXPECT_GT(known, 0) << "the saves never got through";
    // Stale temporary files are cleaned by the next save: at most the last one is left.
    EXPECT_LE(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

}  // namespace
