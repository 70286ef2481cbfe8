// The file manager as the screens use it: the first start, the daily grant across
// days, damaged and failing files, and the one instance that lives for the whole run.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/HeadlessWorld.h"
#include "persistence/DailyGrant.h"
#include "persistence/FileManager.h"
#include "persistence/SaveCodec.h"
#include "persistence/SaveFile.h"

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

/// A headless run whose data directory is a fresh folder, on a day of our choosing.
class FileManagerRun : public ::testing::Test {
  protected:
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
    [[nodiscard]] std::vector<DataEntry> onDisk() const {
        const persistence::SaveRead read = persistence::readSaveFile(saveFile());
        EXPECT_EQ(read.status, persistence::SaveStatus::Loaded) << read.error;
        return read.records;
    }
    FileManager& files() { return *FileManager::Instance(); }

    fs::path dir_;
    engine::HeadlessWorld hw_;
};

TEST_F(FileManagerRun, FirstStartWritesANewRecordWithTodayAndGrantsNothingThatDay) {
    ASSERT_FALSE(fs::exists(saveFile()));
    files().loadOrMakeRecord();
    ASSERT_EQ(files().userdata.size(), 1u);
    const DataEntry& record = files().userdata[0];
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

TEST_F(FileManagerRun, TheGrantComesOnceOnALaterDayAndIsSaved) {
    files().loadOrMakeRecord();
    today("20261224");
    files().loadOrMakeRecord();
    EXPECT_TRUE(files().grantDailyItems());
    EXPECT_FALSE(files().grantDailyItems()) << "a second visit the same day";
    files().LoadData();
    ASSERT_EQ(files().userdata.size(), 1u);
    EXPECT_EQ(files().userdata[0].countRollback, 6);
    EXPECT_EQ(files().userdata[0].countSeePile, 12);
    EXPECT_EQ(files().userdata[0].DateValue, "20261224");
}

TEST_F(FileManagerRun, AStoredDayAheadOfTheClockHoldsTheGrantBackUntilItHasPassed) {
    DataEntry ahead = makeNewRecord("20261230");
    ASSERT_TRUE(persistence::writeSaveFile(saveFile(), {ahead}).ok());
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
    ASSERT_TRUE(persistence::writeSaveFile(saveFile(), {}).ok());
    files().loadOrMakeRecord();
    ASSERT_EQ(onDisk().size(), 1u);

    files().userdata[0].playerMoney = 999999;
    files().LoadData();
    EXPECT_EQ(files().userdata[0].playerMoney, 2000);
}

TEST_F(FileManagerRun, ADamagedFileIsKeptAsideAndTheGameGoesOnWithANewRecord) {
    DataEntry rich = makeNewRecord("20261201");
    rich.playerMoney = 5000000;
    const std::string damaged = persistence::encodeSave({rich}).substr(0, 400);
    put(saveFile(), damaged);

    files().loadOrMakeRecord();
    ASSERT_EQ(files().userdata.size(), 1u);
    EXPECT_EQ(files().userdata[0], makeNewRecord("20261223"));
    EXPECT_EQ(onDisk(), files().userdata);

    int kept = 0;
    for (const auto& entry : fs::directory_iterator(dir_)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("gudt.bin.damaged-", 0) == 0) {
            ++kept;
            EXPECT_EQ(contents(entry.path()), damaged);
        }
    }
    EXPECT_EQ(kept, 1);
    bool logged = false;
    for (const std::string& line : hw_.logLines())
        logged = logged || line.find("save file") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(FileManagerRun, ASaveThatFailsKeepsTheOldFileAndIsLogged) {
    files().loadOrMakeRecord();
    const std::string before = contents(saveFile());
    // In a child whose files may not grow past a few bytes, as on a full disk.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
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
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(contents(saveFile()), before);
}

TEST_F(FileManagerRun, TheFirstInstanceAndItsRecordOutliveScenesAndALaterOneRemovesItself) {
    hw_.world().registerScene("Scene_Select", [](engine::World& w) {
        w.createObject("FileManager").addComponent<FileManager>();
    });
    FileManager* first = FileManager::Instance();
    first->loadOrMakeRecord();
    first->userdata[0].level = 4;

    hw_.world().loadScene("Scene_Select");
    hw_.runFrames(2);
    EXPECT_EQ(FileManager::Instance(), first);
    EXPECT_EQ(first->userdata[0].level, 4);
    int managers = 0;
    for (engine::GameObject* object : hw_.world().objects())
        managers += object->name() == "FileManager" ? 1 : 0;
    EXPECT_EQ(managers, 1);

    hw_.world().applicationQuit();
    EXPECT_EQ(FileManager::existingInstance(), nullptr);
}

TEST(FileManager, WithoutADataDirectoryTheRecordLivesInMemoryOnly) {
    engine::HeadlessWorld hw;
    const fs::path here = fs::current_path();
    FileManager::Instance()->loadOrMakeRecord();
    ASSERT_EQ(FileManager::Instance()->userdata.size(), 1u);
    EXPECT_FALSE(FileManager::Instance()->lastSaveFailed());
    EXPECT_FALSE(fs::exists(here / "gudt.bin"));
    EXPECT_TRUE(hw.logLines().empty());
}

}  // namespace
