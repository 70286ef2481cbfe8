// The main menu: its starts (first in the run or later, early in the installation's life
// or not), the intro and help overlays that hold the buttons back, the mode popup's taps
// and the back key's exit question.
#include <gtest/gtest.h>

#include "bridge/AndroidManager.h"
#include "content/GameContent.h"
#include "screens/MenuFixture.h"

namespace {

using MainMenuTest = MenuSceneTest;

TEST_F(MainMenuTest, AFreshInstallationSetsItsPreferencesAndShowsTheIntroWithButtonsLocked) {
    openMenu();
    EXPECT_EQ(pref("ISSET"), 1);
    EXPECT_EQ(pref("Sound"), 1);
    EXPECT_EQ(pref("Vib"), 1);
    EXPECT_EQ(pref("Gamespeed"), 2);
    EXPECT_EQ(pref("COUNT_OPEN"), 1);
    // the count and the first settings in one write, not one each
    EXPECT_EQ(hw->platform().prefs.writes(), 1);
    EXPECT_TRUE(MainMenu::bPlayOnce);
    EXPECT_FALSE(MainMenu::bCloseIntro);
    EXPECT_TRUE(shown("Intro_background"));
    EXPECT_TRUE(shown("Into_Title"));
    EXPECT_FALSE(touchable("Btn_GameStart"));
    EXPECT_FALSE(touchable("Btn_Gallery"));
    EXPECT_EQ(hw->platform().audio.music(), "");
    // The settings panel holds the store page's link button, put away as it starts.
    ASSERT_NE(find("Btn_Link"), nullptr);
    EXPECT_FALSE(find("Btn_Link")->activeSelf());
}

// Follows one start from touch to free menu: the intro objects go at once, the rest comes after
// half a second, the buttons then slide in, and the help has to be closed before they work.
TEST_F(MainMenuTest, ATouchClosesTheIntroAndHalfASecondLaterTheMusicHelpAndButtonsCome) {
    openMenu();
    touchSky();
    EXPECT_EQ(find("Intro_background"), nullptr);
    EXPECT_EQ(find("Intro_Message"), nullptr);
    EXPECT_EQ(find("Into_Title"), nullptr);
    // A second touch while the overlay goes starts nothing more.
    touchSky();
    // At 0.3 seconds nothing may have started; the 0.2 below completes the half second.
    hw->runFor(0.3);
    EXPECT_FALSE(MainMenu::bCloseIntro);
    EXPECT_EQ(hw->platform().audio.music(), "");
    EXPECT_FALSE(touchable("Btn_GameStart"));

    hw->runFor(0.2);
    EXPECT_TRUE(MainMenu::bCloseIntro);
    EXPECT_EQ(hw->platform().audio.music(), "bgm");
    EXPECT_TRUE(menu().bOpenIntroHelp);
    EXPECT_TRUE(shown("Intro_help_Text"));
    EXPECT_TRUE(shown("Intro_help_close"));
    EXPECT_TRUE(touchable("Btn_GameStart"));

    // The buttons slide in to their places.
    const engine::Vec3 from = find("Btn_GameStart")->position();
    hw->runFor(3.6);
    EXPECT_NE(find("Btn_GameStart")->position(), from);
    EXPECT_NEAR(find("Btn_GameStart")->position().x, -0.6f, 1e-4);
    EXPECT_NEAR(find("Btn_Gallery")->position().y, 1.81f, 1e-4);

    // While the help is up the buttons do nothing; a touch closes it, and half a second
    // later the menu is free.
    EXPECT_TRUE(hw->press("Btn_GameStart"));
    EXPECT_FALSE(menu().bOpenSelect);
    EXPECT_FALSE(shown("Intro_help_Text"));
    // The text is gone already, yet the flag holds the buttons back for another half second so
    // that the closing touch cannot also start a game.
    EXPECT_TRUE(menu().bOpenIntroHelp);
    hw->runFor(0.5);
    EXPECT_FALSE(menu().bOpenIntroHelp);
    EXPECT_TRUE(hw->press("Btn_GameStart"));
    EXPECT_TRUE(menu().bOpenSelect);
}

TEST_F(MainMenuTest, TheStartCountGrowsToSevenAndTheHelpComesOnlyBeforeThat) {
    struct Case {
        int countBefore, countAfter;
        bool help;
    };
    // The help depends on the count before this start. With 6 it still comes and the count becomes
    // 7; with 7 it stays away and the count stops growing. A higher stored value such as 9 is left
    // as it is.
    for (const Case c :
         {Case{0, 1, true}, Case{6, 7, true}, Case{7, 7, false}, Case{9, 9, false}}) {
        // Called by hand for every case, on top of GoogleTest's own calls around the test, so
        // SetUp and TearDown must both bear being run again.
        SetUp();
        hw->platform().prefs.setInt("COUNT_OPEN", c.countBefore);
        openMenu();
        EXPECT_EQ(pref("COUNT_OPEN"), c.countAfter) << "count " << c.countBefore;
        touchSky();
        // Just longer than the half second the intro takes to give way.
        hw->runFor(0.6);
        EXPECT_TRUE(MainMenu::bCloseIntro);
        EXPECT_EQ(menu().bOpenIntroHelp, c.help) << "count " << c.countBefore;
        EXPECT_EQ(shown("Intro_help_Text"), c.help) << "count " << c.countBefore;
        EXPECT_EQ(touchable("Btn_GameStart"), true);
        TearDown();
    }
}

TEST_F(MainMenuTest, ALaterStartInTheRunSkipsTheIntroAndStartsTheMusicAtOnce) {
    // Marks the installation as already set up, so the defaults are not written over the "Sound"
    // choice below.
    hw->platform().prefs.setInt("ISSET", 1);
    hw->platform().prefs.setInt("Sound", 0);
    MainMenu::bPlayOnce = true;
    // Left set as if an exit question had been open; a new menu must clear it or the back key
    // would stay silent.
    MainMenu::bCallExit = true;
    openMenu();
    EXPECT_TRUE(MainMenu::bCloseIntro);
    EXPECT_FALSE(MainMenu::bCallExit);
    EXPECT_FALSE(shown("Intro_background"));
    EXPECT_FALSE(shown("Intro_Message"));
    EXPECT_FALSE(shown("Into_Title"));
    EXPECT_EQ(hw->platform().audio.music(), "bgm");
    // "Sound" off: the music plays silent, and the player's choice stands.
    EXPECT_EQ(hw->platform().audio.volume(), 0.0f);
    EXPECT_EQ(pref("Sound"), 0);
    EXPECT_TRUE(touchable("Btn_Gallery"));
    EXPECT_FALSE(menu().bOpenIntroHelp);
    // The intro's line does not blink behind the scenes.
    hw->runFor(2);
    EXPECT_FALSE(shown("Intro_Message"));
}

TEST_F(MainMenuTest, TheModePopupTakesATapOnEitherModeAndNothingElse) {
    struct Case {
        const char* tile;
        bool normal;
    };
    for (const Case c : {Case{"mode_normal", true}, Case{"mode_lumet", false}}) {
        SetUp();
        MainMenu::bPlayOnce = true;
        // Set to the opposite of what the tap should choose, so the check fails if the tap changes
        // nothing.
        MainMenu::bNormalMode = !c.normal;
        openMenu();
        // The buttons need this long to reach their places.
        hw->runFor(3.6);
        ASSERT_TRUE(hw->press("Btn_GameStart"));
        ASSERT_TRUE(menu().bOpenSelect) << c.tile;
        EXPECT_EQ(world().findWithTag("POP").size(), 1u);
        EXPECT_EQ(find("cloud"), nullptr);
        EXPECT_FALSE(touchable("Btn_GameStart"));
        EXPECT_FALSE(shown("Btn_Gallery"));
        EXPECT_TRUE(shown("Text_Info"));
        EXPECT_EQ(find("Text_Info")->text(), "되돌리기: 5회  뒷패보기: 10회");

        // The popup's title is no choice.
        const engine::Vec3 popup = world().findWithTag("POP").front()->worldPosition();
        // Two units above the popup's centre, turned into screen coordinates, lies on the popup
        // but on neither mode.
        hw->pressAt(world().worldToScreen(engine::Vec3{popup.x, popup.y + 2.0f, 0}));
        EXPECT_TRUE(menu().bOpenSelect) << c.tile;

        // A chosen mode opens the opponent selection in place of the mode popup.
        ASSERT_TRUE(hw->press(c.tile));
        EXPECT_EQ(MainMenu::bNormalMode, c.normal) << c.tile;
        EXPECT_FALSE(menu().bOpenSelect);
        EXPECT_TRUE(menu().bOpenCharacter);
        EXPECT_NE(find(MainMenu::SelectionPopupObject), nullptr);
        EXPECT_TRUE(world().findWithTag("POP").empty());
        EXPECT_FALSE(shown("Text_Info"));
        TearDown();
    }
}

TEST_F(MainMenuTest, EnterTakesTheNormalGameOfTheModePopupAndNothingBeforeIt) {
    // Keyboard input is installed separately from the content, so without this line the Enter
    // presses below would test nothing.
    content::installKeyboardAndHover(world());
    MainMenu::bPlayOnce = true;
    // Starts at false so that only Enter can make it true.
    MainMenu::bNormalMode = false;
    openMenu();
    hw->runFor(3.6);
    hw->pressKey(engine::Key::Enter);
    EXPECT_FALSE(menu().bOpenSelect) << "Enter is no start button";
    ASSERT_TRUE(hw->press("Btn_GameStart"));
    ASSERT_TRUE(menu().bOpenSelect);
    hw->pressKey(engine::Key::Enter);
    EXPECT_TRUE(MainMenu::bNormalMode);
    EXPECT_TRUE(menu().bOpenCharacter);
}

TEST_F(MainMenuTest, TheModePopupsCloseButtonBringsAFreshMenu) {
    MainMenu::bPlayOnce = true;
    openMenu();
    hw->runFor(3.6);
    ASSERT_TRUE(hw->press("Btn_GameStart"));
    ASSERT_TRUE(hw->press("btn_close"));
    // Closing loads the menu scene again instead of just removing the popup, and the load needs a
    // frame to happen. As bPlayOnce is set, the new menu comes up without the intro.
    hw->runFrames(2);
    EXPECT_EQ(world().sceneName(), "Scene_MainMenu");
    EXPECT_TRUE(world().findWithTag("POP").empty());
    EXPECT_FALSE(menu().bOpenSelect);
    EXPECT_TRUE(shown("Btn_GameStart"));
}

TEST_F(MainMenuTest, TheBackKeyAsksOnceUntilTheQuestionIsDeclined) {
    MainMenu::bPlayOnce = true;
    openMenu();
    // Counts over the whole list of native calls since the world began, so the result is a running
    // total: one after the first two presses, two at the end.
    const auto asked = [&] {
        int n = 0;
        for (const auto& call : hw->platform().native.calls()) {
            if (call.method == "showDilog") {
                EXPECT_EQ(call.args, (std::vector<std::string>{"", "", "1"}));
                ++n;
            }
        }
        return n;
    };
    hw->pressBack();
    hw->pressBack();
    EXPECT_EQ(asked(), 1);
    EXPECT_TRUE(MainMenu::bCallExit);
    // Stands for the player declining the question. The answer clears bCallExit, which is what
    // lets the next press ask again.
    world().sendMessage(AndroidManager::ObjectName, "RecvEndPgNo", "1");
    EXPECT_FALSE(MainMenu::bCallExit);
    hw->pressBack();
    EXPECT_EQ(asked(), 2);
}

TEST_F(MainMenuTest, BackFromAHandToChooseOpensTheSelectionAtOnce) {
    MainMenu::bPlayOnce = true;
    // A one-time request: the menu clears it while starting, so a later start does not open the
    // selection by itself.
    MainMenu::bCompleteGame = true;
    openMenu();
    EXPECT_FALSE(MainMenu::bCompleteGame);
    EXPECT_EQ(hw->platform().audio.music(), "bgm");
    EXPECT_TRUE(menu().bOpenCharacter);
    EXPECT_NE(find(MainMenu::SelectionPopupObject), nullptr);
    // The selection lies over the menu, so the buttons behind it must not take touches.
    EXPECT_FALSE(touchable("Btn_GameStart"));
}

}  // namespace
