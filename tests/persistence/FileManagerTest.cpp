// The file manager as the screens use it: the first start, the daily grant across
// days, damaged and failing files, and the one instance that lives for the whole run.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/HeadlessWorld.h"
#include "persistence/DailyGrant.h"
#include "persistence/FileManager.h"
#include "persistence/SaveCodec.h"
#include "persistence/SaveFile.h"

namespace {

namespace fs = std::filesystem;

// Reads the file as raw bytes. A file that cannot be opened gives an empty string, not an error.
std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces what the file held. The temporary stream is closed at the end of the statement, so the
// bytes can be read back as soon as this returns.
void put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

/// A headless run whose data directory is a fresh folder, on a day of our choosing.
class FileManagerRun : public ::testing::Test {
  protected:
    // The data directory is set and the scene registered before the world boots. The process id
    // and the test's name keep parallel runs apart. The name of a parameterised test ends in a
    // slash and an index, which adds a folder level that create_directories() makes as well.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("gostop-filemanager-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        hw_.world().services().dataDir = dir_;
        hw_.world().registerScene("Scene_MainMenu", [](engine::World&) {});
        hw_.boot("Scene_MainMenu");
        today("20261223");
    }
    void TearDown() override { fs::remove_all(dir_); }

    void today(const std::string& date) { hw_.platform().clock.set(date); }
    [[nodiscard]] fs::path saveFile() const { return dir_ / "gudt.bin"; }
    // Reads the file directly and not through the manager, so a test can tell what was saved from
    // what is only in memory. The check is an EXPECT because GoogleTest's ASSERT macros cannot be
    // used in a function that returns a value.
    [[nodiscard]] std::vector<DataEntry> onDisk() const {
        const persistence::SaveRead read = persistence::readSaveFile(saveFile());
        EXPECT_EQ(read.status, persistence::SaveStatus::Loaded) << read.error;
        return read.records;
    }
    // Looked up on each call and not kept, since the instance goes with the world:
    // existingInstance() is null after applicationQuit().
    FileManager& files() { return *FileManager::Instance(); }

    fs::path dir_;
    // Destroyed with the fixture object, and so after TearDown() has removed the folder.
    engine::HeadlessWorld hw_;
};

TEST_F(FileManagerRun, FirstStartWritesANewRecordWithTodayAndGrantsNothingThatDay) {
    ASSERT_FALSE(fs::exists(saveFile()));
    files().loadOrMakeRecord();
    ASSERT_EQ(files().userdata.size(), 1u);
    const DataEntry& record = files().userdata[0];
    // Compares the whole record; the lines after it pin the starting values themselves, so that a
    // change in makeNewRecord() is noticed too.
    EXPECT_EQ(record, makeNewRecord("20261223"));
    EXPECT_EQ(record.npcMoney, 2000);
    EXPECT_EQ(record.playerMoney, 2000);
    EXPECT_EQ(record.pandon, 10);
    EXPECT_EQ(record.countRollback, 5);
    EXPECT_EQ(record.countSeePile, 10);
    EXPECT_EQ(onDisk(), files().userdata);

    EXPECT_FALSE(files().grantDailyItems()) << "the record already holds today";
    EXPECT_EQ(files().userdata[0].countRollback, 5);
}

// Follows two visits on the next day: the first is granted, the second refused.
TEST_F(FileManagerRun, TheGrantComesOnceOnALaterDayAndIsSaved) {
    files().loadOrMakeRecord();
    today("20261224");
    files().loadOrMakeRecord();
    EXPECT_TRUE(files().grantDailyItems());
    EXPECT_FALSE(files().grantDailyItems()) << "a second visit the same day";
    // Reads the record back from disk, so the values below show that the grant was saved without a
    // call to SaveData() here: 5 + 1 and 10 + 2.
    files().LoadData();
    ASSERT_EQ(files().userdata.size(), 1u);
    EXPECT_EQ(files().userdata[0].countRollback, 6);
    EXPECT_EQ(files().userdata[0].countSeePile, 12);
    EXPECT_EQ(files().userdata[0].DateValue, "20261224");
}

TEST_F(FileManagerRun, AStoredDayAheadOfTheClockHoldsTheGrantBackUntilItHasPassed) {
    DataEntry ahead = makeNewRecord("20261230");
    // Written before the manager first loads, so the manager meets this file as its own save.
    ASSERT_TRUE(persistence::writeSaveFile(saveFile(), {ahead}).ok());
    // Two days before the stored one and the stored day itself: none is later, so none grants.
    for (const char* day : {"20261223", "20261229", "20261230"}) {
        today(day);
        files().loadOrMakeRecord();
        EXPECT_FALSE(files().grantDailyItems()) << day;
    }
    today("20261231");
    files().loadOrMakeRecord();
    EXPECT_TRUE(files().grantDailyItems());
    EXPECT_EQ(onDisk()[0].DateValue, "20261231");
}

TEST_F(FileManagerRun, AnEmptyListGetsANewRecordAndUnsavedChangesAreLostOnLoad) {
    // A valid file with no records in it, which is neither a missing file nor a damaged one.
    ASSERT_TRUE(persistence::writeSaveFile(saveFile(), {}).ok());
    files().loadOrMakeRecord();
    ASSERT_EQ(onDisk().size(), 1u);

    // Changed in memory without a save, so loading must bring back the 2000 from the file.
    files().userdata[0].playerMoney = 999999;
    files().LoadData();
    EXPECT_EQ(files().userdata[0].playerMoney, 2000);
}

TEST_F(FileManagerRun, ADamagedFileIsKeptAsideAndTheGameGoesOnWithANewRecord) {
    DataEntry rich = makeNewRecord("20261201");
    rich.playerMoney = 5000000;
    // Only the first 400 bytes are kept, like a write that was cut short.
    const std::string damaged = persistence::encodeSave({rich}).substr(0, 400);
    put(saveFile(), damaged);

    files().loadOrMakeRecord();
    ASSERT_EQ(files().userdata.size(), 1u);
    // Nothing is salvaged from the damaged file: the money is the starting amount, not the
    // 5000000.
    EXPECT_EQ(files().userdata[0], makeNewRecord("20261223"));
    EXPECT_EQ(onDisk(), files().userdata);

    int kept = 0;
    for (const auto& entry : fs::directory_iterator(dir_)) {
        const std::string name = entry.path().filename().string();
        // rfind() with position 0 can match only at the start, so this tests for a prefix.
        if (name.rfind("gudt.bin.damaged-", 0) == 0) {
            ++kept;
            // The copy kept aside must hold the damaged bytes unchanged.
            EXPECT_EQ(contents(entry.path()), damaged);
        }
    }
    EXPECT_EQ(kept, 1);
    bool logged = false;
    for (const std::string& line : hw_.logLines())
        logged = logged || line.find("save file") != std::string::npos;
    EXPECT_TRUE(logged);
}

// The failing save runs in a child process, because the limit on file size would otherwise stay in
// force for the tests that follow.
TEST_F(FileManagerRun, ASaveThatFailsKeepsTheOldFileAndIsLogged) {
    files().loadOrMakeRecord();
    const std::string before = contents(saveFile());
    // In a child whose files may not grow past a few bytes, as on a full disk.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child works on its own copy of memory, so it checks the manager and the log itself and
    // reports through its exit status. It leaves with _exit(), which skips the fixture's clean-up;
    // that would delete the folder the parent still has to look at.
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // Writing past 64 bytes fails with an error. With SIGXFSZ not ignored, the signal would
        // end the child before the manager could handle that error.
        const rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        files().userdata[0].countWin = 99;
        files().SaveData();
        bool logged = false;
        for (const std::string& line : hw_.logLines())
            logged = logged || line.find("could not be saved") != std::string::npos;
        ::_exit(files().lastSaveFailed() && logged && files().userdata[0].countWin == 99 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // WEXITSTATUS is meaningful only for a child that exited by itself, so this comes first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The failed save must not have shortened or replaced the file that was there.
    EXPECT_EQ(contents(saveFile()), before);
}

// --- files that cannot be read, and links ---

/// A stage-4 record well on its way: progress the player must never lose.
DataEntry realProgress() {
    DataEntry r = makeNewRecord("20261201");
    r.playTime = 3;
    r.level = 7;
    r.npcMoney = 8000000;
    // Too large for 32 bits, so a save that narrowed the amount would not compare equal.
    r.playerMoney = 9'000'000'000;
    r.pandon = 2000;
    r.countWin = 420;
    return r;
}

/// How many damaged saves were moved aside in `dir`.
int keptAside(const fs::path& dir) {
    int kept = 0;
    // Looks into subfolders as well, so a copy put beside a link's target is counted too.
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        kept += entry.path().filename().string().find(".damaged-") != std::string::npos ? 1 : 0;
    return kept;
}

/// The names in `dir`, sorted.
std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order; sorting makes two listings comparable.
    std::sort(names.begin(), names.end());
    return names;
}

/// Runs `body` in a child process; its exit status, or -1 when it did not exit.
int inChild(const std::function<int()>& body) {
    // Changes the body makes in memory are lost with the child, while its changes to files stay.
    // Results must come back as the exit status, which carries only values from 0 to 255.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body());
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal gives -1, which differs from any status the bodies return.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Something that stands where the save file should be and cannot be read as one.
struct Obstacle {
    const char* what;
    std::function<void(const fs::path&)> place;  ///< puts it where the save file is
    const char* reason;                          ///< what the log says of it
    friend void PrintTo(const Obstacle& o, std::ostream* os) { *os << o.what; }
};

class UnreadableSave : public FileManagerRun, public ::testing::WithParamInterface<Obstacle> {
  protected:
    /// The log lines that name the save file.
    std::vector<std::string> linesNamingTheFile() const {
        std::vector<std::string> lines;
        for (const std::string& line : hw_.logLines())
            if (line.find(saveFile().string()) != std::string::npos)
                lines.push_back(line);
        return lines;
    }
};

// Goes through the whole course: load, save and load again while the obstacle is there, then a
// readable file in its place and two more saves.
TEST_P(UnreadableSave, IsLeftAloneAndNotSavedOverUntilItCanBeReadAgain) {
    GetParam().place(saveFile());
    // Looks at the link itself. Following it would fail for the links that loop.
    const fs::file_status before = fs::symlink_status(saveFile());
    // Taken after the obstacle is placed, because the loop of two links adds a second name.
    const std::vector<std::string> names = namesIn(dir_);

    // A new record plays on, and no save point writes it over the file.
    files().loadOrMakeRecord();
    EXPECT_EQ(files().userdata, std::vector<DataEntry>{makeNewRecord("20261223")});
    // Already true before the first SaveData(): the new record could not be written when it was
    // made.
    EXPECT_TRUE(files().lastSaveFailed());
    files().userdata[0].countWin = 3;
    files().SaveData();
    EXPECT_TRUE(files().lastSaveFailed());
    files().loadOrMakeRecord();
    EXPECT_EQ(files().userdata[0].countWin, 3) << "the record in play goes on across visits";

    EXPECT_EQ(fs::symlink_status(saveFile()).type(), before.type()) << "left where it is";
    EXPECT_EQ(keptAside(dir_), 0);
    EXPECT_EQ(namesIn(dir_), names) << "nothing moved aside or written beside it";
    const std::vector<std::string> lines = linesNamingTheFile();
    // By now two loads and a save have met the obstacle, and the log must still hold one line.
    ASSERT_EQ(lines.size(), 1u) << "said once, in one line";
    EXPECT_NE(lines[0].find(GetParam().reason), std::string::npos) << lines[0];

    // Once it can be read, the record it holds is the player's: it takes the place of
    // the new one and is not written over; the next save point saves on from it.
    fs::remove(saveFile());
    ASSERT_TRUE(persistence::writeSaveFile(saveFile(), {realProgress()}).ok());
    // This change is dropped on purpose. The file now holds a record this run has never loaded, so
    // the save takes that record over instead of writing: countWin becomes 420, not 4.
    files().userdata[0].countWin = 4;
    files().SaveData();
    EXPECT_EQ(files().userdata, std::vector<DataEntry>{realProgress()});
    EXPECT_EQ(onDisk(), std::vector<DataEntry>{realProgress()});
    // The record in play now comes from the file, so this save is written as usual.
    files().userdata[0].countWin = 421;
    files().SaveData();
    EXPECT_FALSE(files().lastSaveFailed());
    EXPECT_EQ(onDisk()[0].countWin, 421);
}

// The reasons are parts of the log line: one for a path that is no regular file, the others the
// system's own error texts.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableSave,
    ::testing::Values(Obstacle{"a folder in its place",
                               [](const fs::path& f) { fs::create_directory(f); },
                               "not a regular file"},
                      Obstacle{"a link to itself",
                               [](const fs::path& f) { fs::create_symlink(f.filename(), f); },
                               "Too many levels of symbolic links"},
                      Obstacle{"a loop of two links",
                               [](const fs::path& f) {
                                   // gudt.bin points at other and other back at gudt.bin. The
                                   // first target is relative and is looked up from the link's own
                                   // folder.
                                   fs::create_symlink("other", f);
                                   fs::create_symlink(f.filename(), f.parent_path() / "other");
                               },
                               "Too many levels of symbolic links"},
                      // Reading this process's memory from its start fails with an I/O error.
                      Obstacle{"an input/output error",
                               [](const fs::path& f) { fs::create_symlink("/proc/self/mem", f); },
                               "Input/output error"}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(FileManagerRun, AGoodSaveDeniedToThePlayerIsLeftAloneAndNotSavedOver) {
    ASSERT_TRUE(persistence::writeSaveFile(saveFile(), {realProgress()}).ok());
    const std::string saved = contents(saveFile());
    // Runs in a child because rights once dropped cannot be taken back. The modes are changed
    // first, while the process may still do so, and the group is dropped before the user, since an
    // ordinary user may not change it. Status 77 means the rights could not be dropped; 1 to 3
    // name the check that failed.
    const int status = inChild([this] {
        // The folder stays open to the player: only the file is out of reach.
        ::chmod(dir_.c_str(), 0777);
        ::chmod(saveFile().c_str(), 0);
        // Tests may run with every right: they drop them as a player would have none.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            return 77;
        files().loadOrMakeRecord();
        // The denied file must be answered with a new record in memory, as with any other
        // unreadable save.
        if (files().userdata != std::vector<DataEntry>{makeNewRecord("20261223")})
            return 1;
        files().userdata[0].countWin = 1;
        files().SaveData();
        if (!files().lastSaveFailed())
            return 2;
        for (const std::string& line : hw_.logLines())
            if (line.find("Permission denied") != std::string::npos &&
                line.find(saveFile().string()) != std::string::npos)
                return 0;
        return 3;
    });
    // Skipped and not failed: a process that can still read the file cannot show anything here.
    if (status == 77)
        GTEST_SKIP() << "cannot drop the rights to read every file";
    EXPECT_EQ(status, 0);
    ::chmod(saveFile().c_str(), 0644);
    // Compared only after the parent has given the file its read permission back.
    EXPECT_EQ(contents(saveFile()), saved);
    EXPECT_EQ(keptAside(dir_), 0);
}

TEST_F(FileManagerRun, WithEveryFileHandleInUseTheSaveIsReadOnceOneIsFree) {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers' runtime needs free file handles of its own (it checks memory through
    // a pipe) and reports false errors once every handle is taken.
    GTEST_SKIP() << "not meaningful under the sanitizers";
#endif
    ASSERT_TRUE(persistence::writeSaveFile(saveFile(), {realProgress()}).ok());
    const std::string saved = contents(saveFile());
    // The limit and the open handles stay in the child, so the parent can still open files for the
    // checks at the end.
    const int status = inChild([this] {
        const rlimit few{64, 64};
        ::setrlimit(RLIMIT_NOFILE, &few);
        std::vector<int> taken;
        // Duplicates standard input until no handle is left. The limit of 64 keeps the loop short.
        for (int fd = ::dup(0); fd >= 0; fd = ::dup(0))
            taken.push_back(fd);
        files().loadOrMakeRecord();
        // Noted now, because the SaveData() below replaces the record this looks at.
        const bool standIn = files().userdata == std::vector<DataEntry>{makeNewRecord("20261223")};
        bool said = false;
        for (const std::string& line : hw_.logLines())
            said = said || line.find("Too many open files") != std::string::npos;
        for (int fd : taken)
            ::close(fd);
        // the next save point reads the file and goes on with its record
        files().SaveData();
        if (!standIn)
            return 1;
        if (!said)
            return 2;
        // The same rule as for the other unreadable files: the save point takes over the stored
        // record and does not write the new one.
        return files().userdata == std::vector<DataEntry>{realProgress()} ? 0 : 3;
    });
    EXPECT_EQ(status, 0);
    // Taking the record over must leave the file's bytes as they were.
    EXPECT_EQ(contents(saveFile()), saved);
    EXPECT_EQ(keptAside(dir_), 0);
}

// The counterpart to the unreadable saves above. There the returning file was new to this run and
// won over the record in play; here it is the one this run loaded, so the record in play wins.
TEST_F(FileManagerRun, ASaveOutOfReachForAWhileKeepsThePlayMadeMeanwhileOnceItIsBack) {
    ASSERT_TRUE(persistence::writeSaveFile(saveFile(), {realProgress()}).ok());
    files().loadOrMakeRecord();
    // The file is moved away for a while, and something else stands in its place.
    fs::rename(saveFile(), dir_ / "away");
    // A folder under the save's name makes the save fail while the real file lies elsewhere.
    fs::create_directory(saveFile());
    files().userdata[0].countWin = 500;
    files().SaveData();
    EXPECT_TRUE(files().lastSaveFailed());
    files().loadOrMakeRecord();
    // A load that finds no readable file must not throw away the play made since.
    EXPECT_EQ(files().userdata[0].countWin, 500);
    // Back as this run left it: the record in play is its continuation and is saved.
    fs::remove(saveFile());
    fs::rename(dir_ / "away", saveFile());
    files().userdata[0].countWin = 501;
    files().SaveData();
    EXPECT_FALSE(files().lastSaveFailed());
    // The stored record with the new count, which shows that the other fields came through
    // unchanged.
    DataEntry expected = realProgress();
    expected.countWin = 501;
    EXPECT_EQ(onDisk(), std::vector<DataEntry>{expected});
}

// One way of reaching real/saved.bin through gudt.bin.
struct LinkLayout {
    const char* what;
    std::function<void(const fs::path& dir)> make;  ///< links gudt.bin to real/saved.bin
    bool saved;                                     ///< whether real/saved.bin holds a save
    friend void PrintTo(const LinkLayout& l, std::ostream* os) { *os << l.what; }
};

class LinkedSave : public FileManagerRun, public ::testing::WithParamInterface<LinkLayout> {};

// A save must go to the file at the end of the link and leave the link alone. Renaming a new file
// over the link's own name would turn it into a regular file and leave the target out of date.
TEST_P(LinkedSave, IsSavedThroughItsLinkWhichStaysALink) {
    const fs::path target = dir_ / "real" / "saved.bin";
    fs::create_directories(target.parent_path());
    if (GetParam().saved) {
        ASSERT_TRUE(persistence::writeSaveFile(target, {realProgress()}).ok());
    }
    GetParam().make(dir_);
    const fs::path link = fs::read_symlink(saveFile());
    // Both listings are taken after the links are made, so the extra link in the link-to-a-link
    // layout counts as being there from the start.
    const std::vector<std::string> names = namesIn(dir_);
    std::vector<std::string> beside = namesIn(target.parent_path());
    if (!GetParam().saved) {
        // Where the target does not exist yet, the save itself is the one new name allowed.
        beside.push_back("saved.bin");
        std::sort(beside.begin(), beside.end());
    }

    files().loadOrMakeRecord();
    EXPECT_EQ(files().userdata, std::vector<DataEntry>{
                                    GetParam().saved ? realProgress() : makeNewRecord("20261223")});
    // Makes the record differ from what was loaded, so the comparison below fails if nothing was
    // written.
    files().userdata[0].countWin += 1;
    files().SaveData();
    ASSERT_FALSE(files().lastSaveFailed());

    ASSERT_TRUE(fs::is_symlink(saveFile()));
    EXPECT_EQ(fs::read_symlink(saveFile()), link);
    // Read by the target's own path, so that a file put in place of the link could not pass for
    // it.
    const persistence::SaveRead read = persistence::readSaveFile(target);
    ASSERT_EQ(read.status, persistence::SaveStatus::Loaded) << read.error;
    EXPECT_EQ(read.records, files().userdata);
    EXPECT_EQ(namesIn(dir_), names) << "nothing new beside the link";
    EXPECT_EQ(namesIn(target.parent_path()), beside) << "the save and nothing else beside it";
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkedSave,
    ::testing::Values(
        LinkLayout{"a relative link",
                   [](const fs::path& d) { fs::create_symlink("real/saved.bin", d / "gudt.bin"); },
                   true},
        LinkLayout{
            "an absolute link",
            [](const fs::path& d) { fs::create_symlink(d / "real" / "saved.bin", d / "gudt.bin"); },
            true},
        LinkLayout{"a link to a link",
                   [](const fs::path& d) {
                       // gudt.bin leads to real/hop and from there to saved.bin, which is looked
                       // up from inside real.
                       fs::create_symlink("saved.bin", d / "real" / "hop");
                       fs::create_symlink("real/hop", d / "gudt.bin");
                   },
                   true},
        LinkLayout{"a link to a save not made yet",
                   [](const fs::path& d) { fs::create_symlink("real/saved.bin", d / "gudt.bin"); },
                   false}),
    [](const auto& info) { return std::to_string(info.index); });

// The damaged copy belongs in the target's folder, under a new name, while the link keeps pointing
// at the path where the new record is written.
TEST_F(FileManagerRun, ADamagedSaveBehindALinkIsKeptAsideBesideTheFileItPointsAt) {
    const fs::path target = dir_ / "real" / "saved.bin";
    fs::create_directories(target.parent_path());
    put(target, "damaged");
    fs::create_symlink("real/saved.bin", saveFile());

    files().loadOrMakeRecord();
    EXPECT_EQ(files().userdata, std::vector<DataEntry>{makeNewRecord("20261223")});
    ASSERT_TRUE(fs::is_symlink(saveFile()));
    EXPECT_EQ(fs::read_symlink(saveFile()), "real/saved.bin");
    EXPECT_EQ(onDisk(), files().userdata) << "the new record is saved through the link";
    ASSERT_EQ(keptAside(target.parent_path()), 1);
    // One kept copy was counted just above; whatever is not the target must be that copy, with its
    // bytes unchanged.
    for (const auto& entry : fs::directory_iterator(target.parent_path())) {
        if (entry.path() != target) {
            EXPECT_EQ(contents(entry.path()), "damaged");
        }
    }
}

TEST_F(FileManagerRun, ASaveWithBytesAfterItsEndLoadsWhereItIsAndTheLogSaysSo) {
    // Five bytes more than the save needs, the number the log line must give.
    const std::string bytes = persistence::encodeSave({realProgress()}) + "extra";
    put(saveFile(), bytes);
    files().loadOrMakeRecord();
    EXPECT_EQ(files().userdata, std::vector<DataEntry>{realProgress()});
    // Loading alone must not write the file again or cut the extra bytes off.
    EXPECT_EQ(contents(saveFile()), bytes);
    EXPECT_EQ(keptAside(dir_), 0);
    bool said = false;
    for (const std::string& line : hw_.logLines())
        said = said || (line.find(saveFile().string()) != std::string::npos &&
                        line.find("5 bytes") != std::string::npos);
    EXPECT_TRUE(said);
}

// The select scene brings a FileManager of its own, as happens when a scene is entered again while
// the first instance lives on.
TEST_F(FileManagerRun, TheFirstInstanceAndItsRecordOutliveScenesAndALaterOneRemovesItself) {
    hw_.world().registerScene("Scene_Select", [](engine::World& w) {
        w.createObject("FileManager").addComponent<FileManager>();
    });
    FileManager* first = FileManager::Instance();
    first->loadOrMakeRecord();
    // Changed in memory only, so the check below would notice a record loaded afresh as well as a
    // replaced instance.
    first->userdata[0].level = 4;

    hw_.world().loadScene("Scene_Select");
    // Lets frames pass after the scene change, before the objects are counted.
    hw_.runFrames(2);
    EXPECT_EQ(FileManager::Instance(), first);
    EXPECT_EQ(first->userdata[0].level, 4);
    // Counting objects by name shows that the second manager is gone and not just passed over by
    // Instance().
    int managers = 0;
    for (engine::GameObject* object : hw_.world().objects())
        managers += object->name() == "FileManager" ? 1 : 0;
    EXPECT_EQ(managers, 1);

    hw_.world().applicationQuit();
    EXPECT_EQ(FileManager::existingInstance(), nullptr);
}

// Uses a world of its own without the fixture, so no data directory is set.
TEST(FileManager, WithoutADataDirectoryTheRecordLivesInMemoryOnly) {
    engine::HeadlessWorld hw;
    // The place where a file would land if the missing directory were treated as a relative path.
    const fs::path here = fs::current_path();
    FileManager::Instance()->loadOrMakeRecord();
    ASSERT_EQ(FileManager::Instance()->userdata.size(), 1u);
    EXPECT_FALSE(FileManager::Instance()->lastSaveFailed());
    EXPECT_FALSE(fs::exists(here / "gudt.bin"));
    // Playing without a data directory is no error: nothing is logged and no save counts as
    // failed.
    EXPECT_TRUE(hw.logLines().empty());
}

}  // namespace
