// A save that fails is told on the screen, once, and so is the save that works again;
// the last good file stays on disk all the while.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "bridge/Toast.h"
#include "engine/FullDisk.h"
#include "engine/GameObject.h"
#include "persistence/FileManager.h"
#include "persistence/SaveFile.h"
#include "screens/MenuFixture.h"
#include "screens/SaveTrouble.h"

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class SaveTroubleTest : public MenuSceneTest {
  protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        dir_ = fs::temp_directory_path() /
               ("gostop-savetrouble-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        world().services().dataDir = dir_;
        openMenu();  // loads the record, or makes and saves a new one
        ASSERT_TRUE(fs::exists(saveFile()));
    }
    void TearDown() override {
        MenuSceneTest::TearDown();
        fs::remove_all(dir_);
    }
    fs::path saveFile() const { return dir_ / persistence::SaveFileName; }
    FileManager& files() { return *FileManager::Instance(); }
    std::string toast() { return Toast::showingText(world()); }

    /// Ways a save cannot reach the disk, each around one save.
    struct Way {
        const char* what;
        std::function<void(SaveTroubleTest&)> save;
    };
    static std::vector<Way> failingSaves() {
        return {
            {"a full disk",
             [](SaveTroubleTest& t) {
                 const FullDisk full;
                 t.files().SaveData();
             }},
            {"a folder that takes no writes",
             [](SaveTroubleTest& t) {
                 // No one, not even the superuser, makes a folder there.
                 t.world().services().dataDir = "/proc/gostop-no-such-folder";
                 t.files().SaveData();
                 t.world().services().dataDir = t.dir_;
             }},
        };
    }

    fs::path dir_;
};

TEST_F(SaveTroubleTest, TheFirstFailedSaveIsToldAndSoIsTheSaveThatWorksAgain) {
    for (const Way& way : failingSaves()) {
        SCOPED_TRACE(way.what);
        const std::string good = contents(saveFile());
        files().userdata.at(0).playerMoney += 1000;

        way.save(*this);
        EXPECT_TRUE(files().lastSaveFailed());
        hw->runFrames(1);
        EXPECT_EQ(toast(), SaveFailedText);
        EXPECT_EQ(contents(saveFile()), good) << "the last good save is kept";

        // Seen for a good while, then gone; a later failure is not told again.
        hw->runFor(SaveFailedShowFor - 0.5);
        EXPECT_EQ(toast(), SaveFailedText);
        hw->runFor(1.0);
        EXPECT_EQ(toast(), "");
        way.save(*this);
        hw->runFrames(2);
        EXPECT_EQ(toast(), "") << "told the first time only";
        EXPECT_EQ(contents(saveFile()), good);

        files().SaveData();
        EXPECT_FALSE(files().lastSaveFailed());
        hw->runFrames(1);
        EXPECT_EQ(toast(), SaveWorksAgainText);
        EXPECT_EQ(persistence::readSaveFile(saveFile()).records, files().userdata)
            << "the play of meanwhile is saved";
        hw->runFor(Toast::ShowFor + 0.5);
        files().SaveData();
        hw->runFrames(1);
        EXPECT_EQ(toast(), "") << "a save that works as the one before is not news";
    }
}

TEST_F(SaveTroubleTest, ASaveThatFailsAsTheScreenChangesIsToldOnTheNextScreenClearOfItsButtons) {
    // Under the middle of a menu screen; on the table at the top, clear of the player's
    // hand at its foot.
    struct Case {
        const char* scene;
        bool aboveTheMiddle;
    };
    for (const Case& c : {Case{"Scene_Gallery", false}, Case{"Scene_Main", true}}) {
        SCOPED_TRACE(c.scene);
        failingSaves().front().save(*this);
        world().loadScene(c.scene);
        hw->runFrames(2);
        EXPECT_EQ(world().sceneName(), c.scene);
        EXPECT_EQ(toast(), SaveFailedText);
        const engine::GameObject* shown = Toast::showing(world());
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(world().mainCamera(), nullptr);
        EXPECT_EQ(shown->worldPosition().y > world().mainCamera()->worldPosition().y,
                  c.aboveTheMiddle);
        files().SaveData();  // works again, so that the next failure is news
        hw->runFrames(1);
    }
}

}  // namespace
