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

// Gives each test an empty folder of its own under the system's temporary folder. Process id and
// test name keep tests that run side by side apart, and leftovers under the same name are removed
// first.
class DataDirectory : public ::testing::Test {
  protected:
    void SetUp() override {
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
    const fs::path wanted = dir_ / "taken" / "shots";
    std::string error;
    // "taken" is a file, so nothing can be made below it. The message gives both the folder asked
    // for and the part of the path in the way.
    ASSERT_FALSE(engine::ensureDirectory(wanted, error, "screenshot folder"));
    EXPECT_EQ(error, "cannot create the screenshot folder '" + wanted.string() + "': '" +
                         (dir_ / "taken").string() + "' is a file, not a folder");

    ASSERT_FALSE(engine::openDataDirectory(dir_ / "taken", error));
    // rfind from position 0 can match only at the start, so this asks whether the message begins
    // with the text.
    EXPECT_EQ(error.rfind("cannot create the data folder '", 0), 0u) << error;

    EXPECT_TRUE(engine::ensureDirectory(dir_ / "new" / "shots", error, "screenshot folder"));
    EXPECT_TRUE(fs::is_directory(dir_ / "new" / "shots"));
}

TEST_F(DataDirectory, OpeningItRemovesWhatTheWritesOfAKilledRunLeft) {
    // The child ends at once and is waited for, which frees its id; without the wait it would
    // linger as a zombie that still holds the id.
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const std::string pid = std::to_string(gone);
    const fs::path data = dir_ / "data";
    fs::create_directories(data);
    // The last name carries this test's own process id: that process is still running, so the file
    // may be in use and has to stay.
    const fs::path kept[] = {data / "gudt.bin", data / "preferences.txt",
                             data / ("gudt.bin.tmp-" + pid + "-0"),  // not hidden: not ours
                             data / (".gudt.bin.tmp-" + std::to_string(::getpid()) + "-0")};
    const fs::path stale[] = {data / (".gudt.bin.tmp-" + pid + "-0"),
                              data / (".preferences.txt.tmp-" + pid + "-3")};
    for (const fs::path& file : kept)
        std::ofstream(file) << "x";
    for (const fs::path& file : stale)
        std::ofstream(file) << "half";

    std::string error;
    ASSERT_TRUE(engine::openDataDirectory(data, error)) << error;
    for (const fs::path& file : kept)
        EXPECT_TRUE(fs::exists(file)) << file;
    for (const fs::path& file : stale)
        EXPECT_FALSE(fs::exists(file)) << file;
}

}  // namespace
