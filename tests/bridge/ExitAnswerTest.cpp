// A declined exit reaches the screen that asked, which clears its own latch; the
// bridge itself keeps no screen's state.
#include <gtest/gtest.h>

#include <string>

#include "bridge/AndroidManager.h"
#include "engine/HeadlessWorld.h"
#include "screens/MainMenu.h"
#include "table/GameManager.h"

namespace {

// Both latches are static members, so they outlive the world of a single test. SetUp raises both
// once the screens exist, and TearDown lowers them so that no later test starts with an exit
// pending.
class ExitAnswerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        hw.world().createObject("Background").addComponent<MainMenu>();
        hw.world().createObject("GameObject").addComponent<GameManager>();
        bothAsk();
    }
    static void bothAsk() {
        MainMenu::bCallExit = true;
        GameManager::bInGameCallExit = true;
    }
    void TearDown() override {
        MainMenu::bCallExit = false;
        GameManager::bInGameCallExit = false;
    }

    engine::HeadlessWorld hw;
};

TEST_F(ExitAnswerTest, EachAnswerClearsOnlyTheLatchOfTheScreenThatAsked) {
    // The flags are the latches expected after the answer: "1" lowers the menu's, "2" the game's,
    // and "3" or an empty text leaves both up.
    struct Case {
        const char* pos;
        bool menuAsking, gameAsking;
    };
    for (const Case& c : {Case{"1", false, true}, Case{"2", true, false}, Case{"3", true, true},
                          Case{"", true, true}}) {
        // The case before may have lowered a latch, so both are raised again.
        bothAsk();
        AndroidManager::get_Instance()->RecvEndPgNo(c.pos);
        EXPECT_EQ(MainMenu::bCallExit, c.menuAsking) << "answer '" << c.pos << "'";
        EXPECT_EQ(GameManager::bInGameCallExit, c.gameAsking) << "answer '" << c.pos << "'";
    }
}

// Expects the same effect as answer "1" above, but with the object and method found by their names
// as text.
TEST_F(ExitAnswerTest, TheNativeSideAnswersByMessageToTheBridge) {
    AndroidManager::get_Instance();
    EXPECT_TRUE(hw.world().sendMessage(AndroidManager::ObjectName, "RecvEndPgNo", "1"));
    EXPECT_FALSE(MainMenu::bCallExit);
    EXPECT_TRUE(GameManager::bInGameCallExit);
}

}  // namespace
