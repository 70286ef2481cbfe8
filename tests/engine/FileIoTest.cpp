// Whole-file reads, atomic replacement and moving damaged files aside.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/FileIo.h"

namespace {

namespace fs = std::filesystem;

/// A fresh directory for one test, removed afterwards.
class FileIo : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("gostop-fileio-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // create_directories accepts a folder that already exists, old files included, and tests
        // that list the folder would then see names they did not make.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
};

void put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Reads the raw bytes without skipping blanks. A file that cannot be opened gives an empty string
// and no failure.
std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A set, since directory_iterator promises no order. Hidden files are listed too, so leftover
// temporary files show up.
std::set<std::string> names(const fs::path& dir) {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir))
        found.insert(entry.path().filename().string());
    return found;
}

TEST_F(FileIo, ReadsWholeFilesAndSaysWhyItCannot) {
    put(dir_ / "small", "abc");
    put(dir_ / "exact", std::string(64, 'x'));
    put(dir_ / "big", std::string(65, 'x'));
    fs::create_directory(dir_ / "folder");
    // Opening a pipe for reading normally blocks until a writer comes, and here none does, so the
    // reader must turn it down without waiting.
    ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);

    const struct {
        const char* name;
        engine::ReadStatus status;
    } cases[] = {
        {"small", engine::ReadStatus::Ok},          {"exact", engine::ReadStatus::Ok},
        {"big", engine::ReadStatus::TooBig},        {"absent", engine::ReadStatus::Missing},
        {"folder", engine::ReadStatus::Unreadable}, {"pipe", engine::ReadStatus::Unreadable},
    };
    for (const auto& c : cases) {
        // The limit of 64 bytes is inclusive: "exact" with 64 is read, while "big" with 65 is
        // refused and hands back no bytes.
        const engine::FileRead read = engine::readWholeFile(dir_ / c.name, 64);
        EXPECT_EQ(read.status, c.status) << c.name;
        EXPECT_EQ(read.ok(), read.error.empty()) << c.name;
        if (read.ok())
            EXPECT_EQ(read.bytes, contents(dir_ / c.name)) << c.name;
        else
            EXPECT_TRUE(read.bytes.empty()) << c.name;
    }
}

TEST_F(FileIo, AtomicWriteReplacesTheFileKeepsItsModeAndLeavesNothingBehind) {
    const fs::path file = dir_ / "gudt.bin";
    ASSERT_TRUE(engine::writeFileAtomically(file, "first").ok());
    ::chmod(file.c_str(), 0600);
    // The mode was narrowed to 0600 after the first write, so the second has to carry it over
    // while 100000 bytes replace the first 5.
    const engine::FileChange second = engine::writeFileAtomically(file, std::string(100000, 'z'));
    ASSERT_TRUE(second.ok()) << second.error;
    EXPECT_EQ(second.path, file);
    EXPECT_EQ(contents(file), std::string(100000, 'z'));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(names(dir_), std::set<std::string>{"gudt.bin"});
}

TEST_F(FileIo, AFailedWriteSaysWhyAndLeavesTheDirectoryAsItWas) {
    // a directory in the file's place cannot be replaced by a file
    fs::create_directory(dir_ / "taken");
    // The file inside keeps the folder from being empty, and its text shows afterwards that the
    // failed write did not touch it.
    put(dir_ / "taken" / "inside", "keep");
    const engine::FileChange onFolder = engine::writeFileAtomically(dir_ / "taken", "new");
    EXPECT_FALSE(onFolder.ok());
    EXPECT_EQ(contents(dir_ / "taken" / "inside"), "keep");
    EXPECT_EQ(names(dir_), std::set<std::string>{"taken"});

    const engine::FileChange noFolder = engine::writeFileAtomically(dir_ / "none" / "file", "x");
    EXPECT_FALSE(noFolder.ok());
    EXPECT_NE(noFolder.error.find("No such file or directory"), std::string::npos)
        << noFolder.error;
}

TEST_F(FileIo, ATemporaryFileLeftByAStoppedProcessIsCleanedUp) {
    // A finished and reaped child supplies an id with no process behind it, which marks its
    // temporary files as abandoned. _exit ends the child without running the test program's exit
    // handlers.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    const std::string stale = ".prefs.tmp-" + std::to_string(child) + "-0";
    const std::string other = ".other.tmp-" + std::to_string(child) + "-0";
    put(dir_ / stale, "half written");
    put(dir_ / other, "not ours");
    // Writing "prefs" clears the leftovers of "prefs" alone: the temporary file of "other" stays,
    // although its process has ended too.
    ASSERT_TRUE(engine::writeFileAtomically(dir_ / "prefs", "done").ok());
    EXPECT_EQ(names(dir_), (std::set<std::string>{"prefs", other}));
}

TEST_F(FileIo, ADamagedFileMovesAsideUnderANameNotTakenYet) {
    const fs::path file = dir_ / "gudt.bin";
    // Take the names of this second and the next two, so the move must count on.
    std::set<std::string> taken;
    // The names are stamped with local time to the second. With three seconds taken, a move made
    // within that time meets a used name and must look for another.
    const std::time_t now = std::time(nullptr);
    for (int s = 0; s < 3; ++s) {
        const std::time_t at = now + s;
        std::tm local{};
        ::localtime_r(&at, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
        const std::string name = std::string("gudt.bin.damaged-") + stamp;
        put(dir_ / name, "older " + std::to_string(s));
        taken.insert(name);
    }
    put(file, "damaged");
    const engine::FileChange moved = engine::moveFileAside(file);
    ASSERT_TRUE(moved.ok()) << moved.error;
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(taken.count(moved.path.filename().string()), 0u) << moved.path;
    EXPECT_EQ(moved.path.parent_path(), dir_);
    EXPECT_EQ(contents(moved.path), "damaged");
    EXPECT_EQ(moved.path.filename().string().rfind("gudt.bin.damaged-", 0), 0u);
    // The set runs in name order and later stamps sort later, so s meets the files in the order
    // they were written: 0, 1, 2.
    int s = 0;
    for (const std::string& name : taken)
        EXPECT_EQ(contents(dir_ / name), "older " + std::to_string(s++));

    // The first move took the file away, so a second one finds no source and has to report
    // failure.
    EXPECT_FALSE(engine::moveFileAside(file).ok()) << "nothing left to move";
}

}  // namespace
