// The statistics page as the player meets it: reached from the menu's button once the
// intro is gone, the numbers of the file on every tab, and the one way back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "persistence/StatsFile.h"
#include "screens/MenuFixture.h"
#include "screens/Stats.h"

namespace {

namespace fs = std::filesystem;

class StatsPageTest : public MenuSceneTest {
  protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        dir_ = fs::temp_directory_path() /
               ("gostop-statspage-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        world().services().dataDir = dir_;
    }
    void TearDown() override {
        MenuSceneTest::TearDown();
        fs::remove_all(dir_);
    }
    std::string sprite(const std::string& name) {
        engine::GameObject* o = find(name);
        return o != nullptr && o->sprite() ? o->sprite()->key : "(no picture)";
    }
    std::string text(const std::string& name) {
        engine::GameObject* o = find(name);
        return o != nullptr ? o->text() : "(no " + name + ")";
    }
    fs::path dir_;
};

TEST_F(StatsPageTest, EachTabShowsItsStageOfTheFile) {
    PlayStats stats;
    HandFacts won;
    won.outcome = HandFacts::Outcome::Won;
    won.stage = 1;  // 제2관
    won.money = 1234567;
    won.score = 31;
    won.gobak = true;
    won.goCalls = 3;
    won.shakes = 1;
    HandFacts drawn;
    drawn.stage = 0;
    countHand(stats, won);
    countHand(stats, drawn);
    ASSERT_TRUE(persistence::writeStatsFile(dir_ / persistence::StatsFileName, stats).ok());

    hw->boot("Scene_Stats");
    hw->runFrames(1);
    Stats* page = world().findComponent<Stats>();
    ASSERT_NE(page, nullptr);
    // Every value the page writes has its text object, and every tab its pictures.
    for (const auto& [name, words] : Stats::valueTexts(StatsTally{}))
        EXPECT_NE(find(name), nullptr) << name;
    EXPECT_EQ(sprite("Tab_0"), "Tab_Stats_0_On");
    EXPECT_EQ(sprite("Tab_3"), "Tab_Stats_3");

    EXPECT_EQ(text("Value_Record"), "1승 0패 1무");
    EXPECT_EQ(text("Value_Hands"), "모두 2판");
    EXPECT_EQ(text("Value_WinRate"), "50.0%");
    EXPECT_EQ(text("Value_BiggestWin"), "1,234,567냥");
    EXPECT_EQ(text("Value_HighestScore"), "31점");
    // The highest score counts every multiplier of its hand, and its label says so.
    EXPECT_EQ(text("Label_HighestScore"), "배수를 곱한 최고 점수");
    EXPECT_EQ(text("Value_GoCalls"), "3번");
    EXPECT_EQ(text("Value_Shakes"), "1번");
    EXPECT_EQ(text("Value_Given_Gobak"), "1");
    EXPECT_FALSE(find(Stats::PrevButton)->colliderEnabled()) << "nothing before the first tab";

    ASSERT_TRUE(hw->press("Tab_1"));  // 제1관: the drawn hand only
    EXPECT_EQ(page->currentTab(), 1);
    EXPECT_EQ(sprite("Tab_1"), "Tab_Stats_1_On");
    EXPECT_EQ(sprite("Tab_0"), "Tab_Stats_0");
    EXPECT_EQ(text("Value_Record"), "0승 0패 1무");
    EXPECT_EQ(text("Value_WinRate"), "0.0%");
    EXPECT_EQ(text("Value_BiggestWin"), "0냥");

    ASSERT_TRUE(hw->press(Stats::NextButton));  // 제2관: the won hand
    EXPECT_EQ(page->currentTab(), 2);
    EXPECT_EQ(text("Value_Record"), "1승 0패 0무");
    EXPECT_EQ(text("Value_LongestStreak"), "1연승");
    for (int k = 0; k < 3; ++k)
        hw->press(Stats::NextButton);
    EXPECT_EQ(page->currentTab(), 4);
    EXPECT_FALSE(find(Stats::NextButton)->colliderEnabled()) << "nothing after the last tab";

    // The back key leaves once, to the menu.
    hw->pressBack();
    hw->runFrames(3);
    EXPECT_EQ(world().findComponent<Stats>(), nullptr);
    EXPECT_NE(world().findComponent<MainMenu>(), nullptr);
}

TEST_F(StatsPageTest, TheMenuButtonKeepsTheGalleryButtonsGuards) {
    openMenu();
    EXPECT_FALSE(touchable("Btn_Stats")) << "locked while the intro shows";
    touchSky();
    hw->runFor(1);
    ASSERT_TRUE(menu().bOpenIntroHelp) << "the first start shows the help";
    // A touch on the button while the help shows only closes the help.
    ASSERT_TRUE(hw->press("Btn_Stats"));
    hw->runFor(4);
    EXPECT_EQ(world().findComponent<Stats>(), nullptr);
    EXPECT_FALSE(menu().bOpenIntroHelp);
    ASSERT_TRUE(touchable("Btn_Stats"));
    EXPECT_NEAR(find("Btn_Stats")->position().y, 3.2f, 1e-4) << "slid in with the others";

    // A popup takes the buttons away.
    ASSERT_TRUE(hw->press("Btn_GameStart"));
    EXPECT_FALSE(shown("Btn_Stats"));
    EXPECT_FALSE(touchable("Btn_Stats"));

    SetUp();
    MainMenu::bPlayOnce = true;
    openMenu();
    hw->runFor(3.6);
    ASSERT_TRUE(hw->press("Btn_Stats"));
    ASSERT_TRUE(hw->runUntil([&] { return world().findComponent<Stats>() != nullptr; }, 2));
}

}  // namespace
