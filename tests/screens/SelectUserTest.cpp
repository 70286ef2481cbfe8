// The opponent selection opened from the menu with the real content: what it shows for a
// record, how the ladder moves on after a bankrupted opponent or a cleared stage, the
// day's items, and the start of a hand.
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "bridge/Toast.h"
#include "content/GameContent.h"
#include "persistence/FileManager.h"
#include "screens/Gallery.h"
#include "screens/SelectUser.h"
#include "table/GameManager.h"

namespace {

// Opens the selection on a record of the test's choosing and reads the result back as short
// strings: the ladder's rungs, the open popups and the number of locks.
class SelectUserTest : public MenuSceneTest {
  protected:
    void TearDown() override {
        // These values are static and would carry over into the next test. The null check covers a
        // test that ended before there was a FileManager.
        if (FileManager* files = FileManager::Instance())
            files->userdata.clear();
        GameManager::resetRunState();
        Gallery::paramPage = 0;
        MenuSceneTest::TearDown();
    }

    /// Opens the selection as a return from a hand does, on this record, today being
    /// the record's date unless said otherwise.
    void openSelection(const DataEntry& record, const std::string& today = "20261223") {
        hw->platform().clock.set(today);
        // Both flags are needed: the first skips the intro, the second makes the menu open the
        // selection at once, without a press on the start button.
        MainMenu::bPlayOnce = true;
        MainMenu::bCompleteGame = true;
        hw->boot("Scene_MainMenu");
        // The record is swapped after the boot, when the FileManager can be reached, and before
        // the frames that open the selection and read it.
        FileManager::Instance()->userdata = {record};
        hw->runFrames(2);
        ASSERT_NE(find(MainMenu::SelectionPopupObject), nullptr);
    }
    // Refers to the live record. openSelection replaces the list behind it, so a value to be
    // compared across two openings must be copied.
    DataEntry& now() { return FileManager::Instance()->userdata.front(); }

    // An npcMoney of 0 makes the opponent a beaten one, and the selection then moves the ladder on
    // as it opens. The date is openSelection's default day, so no daily gift comes unless a test
    // passes a later day.
    static DataEntry recordAt(int playTime, int level, std::int64_t npcMoney) {
        DataEntry r = makeNewRecord("20261223");
        r.playTime = playTime;
        r.level = level;
        r.npcMoney = npcMoney;
        return r;
    }
    /// Which rungs show which picture: 'a' the one on offer, 'b' beaten, '.' to come.
    std::string ladder() {
        std::string rungs;
        for (int j = 0; j < 12; ++j) {
            const std::string n = std::to_string(j);
            const bool active = shown(n + "_crt_active");
            const bool after = shown(n + "_crt_after");
            // A rung that shows both pictures gives '!', which no test expects, so the overlap
            // fails the comparison.
            rungs += active && after ? '!' : active ? 'a' : after ? 'b' : '.';
        }
        return rungs;
    }
    std::string popups() {
        std::string names;
        // The names keep the order in which the world lists them, and the tests on two popups
        // depend on it.
        for (engine::GameObject* p : world().findWithTag("POP"))
            names.append(names.empty() ? "" : " ").append(p->name());
        return names;
    }
    // One lock for each stage not yet open: a playTime of 0 leaves three, 1 leaves two and 2
    // leaves one.
    int locks() { return static_cast<int>(world().findWithTag("Gray_Select").size()); }
};

TEST_F(SelectUserTest, ANewRecordOffersTheFirstOpponentOfTheFirstStage) {
    openSelection(makeNewRecord("20261223"));
    EXPECT_EQ(find("textStageName")->text(), "만사대길부");
    EXPECT_EQ(find("textPan")->text(), "전적: 0승 0패");
    EXPECT_EQ(find("textOpponentKind")->text(), "보통");
    EXPECT_EQ(ladder(), "a...........");
    EXPECT_TRUE(touchable("0_crt_active"));
    EXPECT_FALSE(touchable("1_crt_active"));
    EXPECT_EQ(locks(), 3);
    EXPECT_TRUE(shown("Stage_1"));
    for (const char* charm : {"Stage_2", "Stage_3", "Stage_4"}) {
        EXPECT_FALSE(shown(charm)) << charm;
        EXPECT_FALSE(touchable(charm)) << charm;
    }
    EXPECT_EQ(popups(), "") << "the record was made today: no gift";
    EXPECT_NE(find("Stage_top_1(Clone)"), nullptr);
}

TEST_F(SelectUserTest, ANoticeLeftForTheLadderIsShownOnceOverIt) {
    SelectUser::pendingNotice = "돈이 모자라 한 단계 물러났습니다\n내 돈 4,000냥 · 상대 8,000냥";
    // This opponent still has money, so opening the selection moves nothing on: level 1 means rung
    // 0 beaten and rung 1 on offer.
    openSelection(recordAt(0, 1, 8000));
    EXPECT_EQ(Toast::showingText(world()),
              "돈이 모자라 한 단계 물러났습니다\n내 돈 4,000냥 · 상대 8,000냥");
    EXPECT_EQ(SelectUser::pendingNotice, "") << "told once";
    EXPECT_EQ(ladder(), "ba..........") << "the ladder as the step back left it";
}

TEST_F(SelectUserTest, BeatingAnOpponentBringsTheNextWithItsMoneyRewardsAndAPopup) {
    // Level 5 with no money left means that the opponent on rung 4 has just been beaten. The level
    // stays 5 and now points at rung 5, whose opponent gets fresh money.
    DataEntry before = recordAt(0, 5, 0);
    before.playerMoney = 77777;
    openSelection(before);
    EXPECT_EQ(now().level, 5);
    EXPECT_EQ(now().npcMoney, 1000000);
    EXPECT_EQ(now().pandon, 500);
    EXPECT_EQ(now().playerMoney, 77777);
    // A new record holds 10 and 5, and the beaten opponent adds 2 and 1.
    EXPECT_EQ(now().countSeePile, 12);
    EXPECT_EQ(now().countRollback, 6);
    EXPECT_EQ(popups(), "Popup_Clear(Clone)");
    EXPECT_EQ(find("textInfo")->text(), "되돌리기 6회 · 뒷패보기 12회");

    // The beaten opponent stays lit until the popup is confirmed; then the ladder moves:
    // rungs 0 to 4 beaten, rung 5 on offer.
    EXPECT_EQ(ladder(), "bbbba.......");
    EXPECT_FALSE(touchable("4_crt_active"));
    ASSERT_TRUE(hw->press("Btn_Confirm"));
    // The ladder moves a while after the press, not in the same frame.
    hw->runFor(1);
    EXPECT_EQ(popups(), "");
    EXPECT_EQ(ladder(), "bbbbba......");
    EXPECT_TRUE(touchable("5_crt_active"));
}

TEST_F(SelectUserTest, BeatingTheTwelfthOpensTheNextStage) {
    DataEntry before = recordAt(0, 12, 0);
    // More than a signed 32-bit number can hold, so a narrower type anywhere on the way would show
    // in the check below.
    before.playerMoney = 3000000000;
    openSelection(before);
    // Level 12 is past the last rung, 11, so the stage count goes up and the ladder starts again
    // at 0. The new ladder shows at once here, without waiting for the popup to be confirmed.
    EXPECT_EQ(now().playTime, 1);
    EXPECT_EQ(now().level, 0);
    EXPECT_EQ(now().npcMoney, 2000);
    EXPECT_EQ(now().pandon, 10);
    EXPECT_EQ(now().playerMoney, 3000000000);
    EXPECT_EQ(popups(), "Popup_allClear(Clone)");
    EXPECT_EQ(find("textStageName")->text(), "득리부");
    EXPECT_EQ(ladder(), "a...........");
    EXPECT_EQ(locks(), 2);
    EXPECT_TRUE(shown("Stage_2"));
}

TEST_F(SelectUserTest, EnterConfirmsThePopupOnTopOneAtATime) {
    content::installKeyboardAndHover(world());
    openSelection(recordAt(0, 3, 0), "20261224");
    // The last one listed lies on top, so Enter must close the clear popup first and leave the
    // gift for the second press.
    ASSERT_EQ(popups(), "Popup_Event_Main(Clone) Popup_Clear(Clone)");
    hw->pressKey(engine::Key::Enter);
    EXPECT_EQ(popups(), "Popup_Event_Main(Clone)");
    hw->pressKey(engine::Key::Enter);
    EXPECT_EQ(popups(), "");
}

TEST_F(SelectUserTest, TheDaysFirstVisitAndABeatenOpponentGiveBothGiftsAndEachPopupClosesItsOwn) {
    openSelection(recordAt(0, 3, 0), "20261224");
    // The new record's own count, then the day's gift, then the reward for the beaten opponent.
    EXPECT_EQ(now().countRollback, 5 + 1 + 1);
    EXPECT_EQ(now().countSeePile, 10 + 2 + 2);
    // The record takes over today's date, and that keeps the second visit below from bringing
    // another gift.
    EXPECT_EQ(now().DateValue, "20261224");
    EXPECT_EQ(popups(), "Popup_Event_Main(Clone) Popup_Clear(Clone)");
    EXPECT_EQ(find("Event_Message")->text(), "되돌리기: 1회\n뒷패보기: 2회");

    // The clear popup is on top: only it takes the touch, then the gift's.
    ASSERT_TRUE(hw->press("Btn_Confirm"));
    EXPECT_EQ(popups(), "Popup_Event_Main(Clone)");
    ASSERT_TRUE(hw->press("Btn_Confirm"));
    EXPECT_EQ(popups(), "");
    EXPECT_FALSE(shown("textInfo"));

    // A second visit the same day gives nothing more.
    const DataEntry granted = now();
    openSelection(granted, "20261224");
    EXPECT_EQ(now(), granted);
    EXPECT_EQ(popups(), "");
}

TEST_F(SelectUserTest, TheOpponentOnOfferStartsAHandForThePlainStake) {
    // Values other than 1, so that the checks below can tell a reset from values never touched.
    GameManager::pushCount = 4;
    GameManager::nagari = 2;
    openSelection(recordAt(1, 2, 30000));
    ASSERT_TRUE(hw->press("2_crt_active"));
    EXPECT_FALSE(MainMenu::bCompleteGame);
    EXPECT_EQ(GameManager::pushCount, 1);
    EXPECT_EQ(GameManager::nagari, 1);
    // Whom the hand is against is shown a moment before the table comes.
    EXPECT_TRUE(shown("loading_vs_main"));
    // The picture carries the rung's number: level 2 offers rung 2.
    EXPECT_TRUE(shown("vs_2(Clone)"));
    EXPECT_EQ(ladder(), "............");
    EXPECT_EQ(locks(), 0);
    EXPECT_FALSE(touchable("Btn_Close"));
    hw->runFor(1.2);
    EXPECT_EQ(world().sceneName(), "Scene_Main");
}

TEST_F(SelectUserTest, TheCharmsLeadToTheirGalleryPagesAndTheCloseButtonToTheMenu) {
    openSelection(recordAt(2, 0, 2000));
    EXPECT_EQ(locks(), 1);
    ASSERT_TRUE(hw->press("Stage_3"));
    if (world().hasScene("Scene_Gallery")) {
        // Pages count from 0, so the third charm leads to page 2.
        EXPECT_EQ(Gallery::paramPage, 2);
        hw->runFrames(1);
        EXPECT_EQ(world().sceneName(), "Scene_Gallery");
    }

    openSelection(recordAt(0, 4, 300000));
    ASSERT_TRUE(hw->press("Btn_Close"));
    hw->runFrames(1);
    EXPECT_EQ(world().sceneName(), "Scene_MainMenu");
    // Were the flag still set, the fresh menu would open the selection again straight away.
    EXPECT_FALSE(MainMenu::bCompleteGame);
    EXPECT_EQ(find(MainMenu::SelectionPopupObject), nullptr);
}

TEST_F(SelectUserTest, NoOpponentIsOfferedPastTheLastRung) {
    hw->platform().prefs.setInt("Opponent", 1);
    // Level 12 lies past rung 11, so every rung is beaten. The money is not 0, so no further stage
    // is opened either, and the close button must still take a touch.
    openSelection(recordAt(5, 12, 5000));
    EXPECT_EQ(find("textOpponentKind")->text(), "고수");
    EXPECT_EQ(find("textStageName")->text(), "재물보화자래부");
    EXPECT_EQ(ladder(), "bbbbbbbbbbbb");
    EXPECT_EQ(locks(), 0);
    EXPECT_TRUE(touchable("Btn_Close"));
}

}  // namespace
