// The start of a hand on the real game scene: the deal's order and waits, the opening
// bonus cards and the four-of-a-month announcement.
#include <algorithm>

#include "presentation/CardObject.h"
#include "table/TableFixture.h"

namespace {

// None of these three lists holds four cards of one month or a bonus card, so a hand stacked from
// them gives no cause for an announcement. Their 28 names are all different, and a change here
// must keep them so, as one card cannot lie in two places.
const std::vector<std::string> PlainPlayer{"1-1", "1-2", "2-1", "3-3",  "4-1",
                                           "5-2", "8-1", "9-1", "11-2", "12-4"};
const std::vector<std::string> PlainNpc{"1-3", "2-2", "3-1", "4-2",  "5-1",
                                        "6-1", "7-1", "8-2", "10-1", "11-1"};
const std::vector<std::string> PlainFloor{"1-4", "2-3", "3-2", "4-3", "5-3", "6-2", "7-2", "9-2"};

TEST_F(GameTableTest, TheDealRunsInOrderWithItsWaitsAndHandsTheFirstTurnToTheLeader) {
    boot();
    double dealtAt = -1;
    // The turn stays 0 while the cards are dealt, so its first other value marks the end of the
    // deal. After 20 s the wait gives up and the test fails.
    ASSERT_TRUE(hw->runUntil([&] { return GameManager::turn != 0; }, 20));
    dealtAt = hw->world().time();
    EXPECT_EQ(GameManager::turn, 2) << "the first hand of a run is the player's";
    EXPECT_EQ(GameManager::whoFirst, 2);
    EXPECT_TRUE(CardInit::bCompleteAni);
    EXPECT_TRUE(hw->world().findWithTag("Cover").empty()) << "the flying backs are gone";

    // The start sound after 0.3 s, then one deal sound for the floor, the opponent and
    // the player, each after the one before has landed.
    const auto sounds = events("sound");
    // This has to be an ASSERT, because the lines below index entries 0 to 3: the start sound,
    // then floor, opponent and player.
    ASSERT_GE(sounds.size(), 4u);
    EXPECT_EQ(sounds[0].value, 0);
    EXPECT_NEAR(sounds[0].t, 0.3, 0.02);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(sounds[static_cast<std::size_t>(i)].value, 39);
    // The waits are measured from one sound to the next, so a small shift of the whole deal does
    // not add up in them.
    EXPECT_NEAR(sounds[2].t - sounds[1].t, 1.06, 0.04) << "the opponent's cards wait for the floor";
    EXPECT_NEAR(sounds[3].t - sounds[2].t, 1.01, 0.04)
        << "the player's cards wait for the opponent's";
    // Then 0.3 + 0.7 + 0.2 + 0.2 + 0.3 s of pauses before the first turn.
    EXPECT_NEAR(dealtAt - sounds[3].t, 1.01 + 1.7, 0.1);

    // The table as a player sees it.
    for (std::size_t i = 0; i < 10; ++i) {
        // cardObject finds the scene object that shows a card; card i of the hand must lie exactly
        // at playerDeck[i].
        const auto* o = cardObject(gm().world(), (gm().hand.playerCard)[i]);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->position(), playerDeck[i]);
        EXPECT_TRUE(o->colliderEnabled()) << "hand cards can be touched";
        EXPECT_TRUE(gm().npcCover[i]->rendererEnabled());
    }
    EXPECT_EQ(cards().floorGrid().cardCount(), 8);
    EXPECT_EQ(hw->world().find("textPlayerMoney")->text(), "2,000냥 ");
    EXPECT_EQ(hw->world().find("textPanMoney")->text(), "점10냥 ");
}

TEST_F(GameTableTest, AnOpeningBonusCardGoesToTheLeaderAndAReplacementBonusCardToo) {
    std::vector<std::string> floor = PlainFloor;
    // 13-1 takes the place of 9-2 in the last floor slot, which leaves seven month cards and one
    // bonus card on the floor.
    floor[7] = "13-1";
    // The pile's top card replaces it and is itself a bonus card; the next one is a 4.
    stack(PlainPlayer, PlainNpc, floor, {"4-4", "13-2"});
    boot();
    ASSERT_TRUE(dealt());
    // The stacked pile names its top card last: 13-2 is drawn first and follows 13-1 to the
    // leader, then 4-4 is drawn and fills the floor's gap.
    EXPECT_EQ(names(gm().hand.playerGainCard), (std::vector<std::string>{"13-1", "13-2"}));
    EXPECT_EQ(gm().hand.floorCard.size(), 8u);
    // The deal uses 10 + 10 + 8 cards and leaves 22 in the pile; the two replacements bring it to
    // 20.
    EXPECT_EQ(gm().hand.pileCard.size(), 20u);
    EXPECT_EQ(gm().hand.floorCard.back().fileName, "4-4");
    // The 4 stacks in the row of the 4 already on the floor.
    bool stacked = false;
    for (int r = 0; r < FloorGrid::Rows; ++r) {
        // Column 0 holds the first card of a row, here 4-3, and column 1 the card stacked on it.
        // The row itself is left open, so the loop tries them all.
        stacked = stacked || (cards().floorGrid().at(r, 0).number == 4 &&
                              cards().floorGrid().at(r, 1).fileName == "4-4");
    }
    EXPECT_TRUE(stacked) << cards().floorCardStatus();
    // Both bonus cards are already counted on the leader's board before the first turn, as five pi
    // together.
    EXPECT_EQ(GameManager::playerScoreBoard.piCount, 5);
}

// One deal with four of a month in it, and what the announcement must show for it.
struct FourOfAMonthCase {
    const char* what;
    std::vector<std::string> player, npc, floor;
    // The value expected in chongtongwin: 1 for the player's hand, 2 for the opponent's, 3 for the
    // floor. It also names the test instance, so it must differ from case to case.
    int finder;
    bool goAndStop;        // the player's own four can be claimed or played on
    const char* headline;  // whose four they are
    const char* note;      // what follows
};

class FourOfAMonthTest : public GameTableTest,
                         public ::testing::WithParamInterface<FourOfAMonthCase> {};

TEST_P(FourOfAMonthTest, OnlyTheFirstFindingIsAnnouncedWithItsButtonsAndWords) {
    const FourOfAMonthCase& c = GetParam();
    stack(c.player, c.npc, c.floor);
    boot();
    ASSERT_TRUE(dealt());
    // Turn 5 is the state in which the table waits for an answer to the announcement; neither side
    // is to move.
    EXPECT_EQ(GameManager::turn, 5) << c.what;
    EXPECT_EQ(gm().hand.chongtongwin, c.finder);
    const auto popups = events("popup");
    // Exactly one popup may open, even in the first case, where both hands hold four of a month.
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].value, 2);
    auto shown = [this](const char* name) {
        // A button that is missing counts as not shown, just like one with its picture or its
        // collider off.
        const auto* o = hw->world().find(name);
        return o != nullptr && o->rendererEnabled() && o->colliderEnabled();
    };
    EXPECT_EQ(shown("Btn_Go"), c.goAndStop);
    EXPECT_EQ(shown("Btn_Stop"), c.goAndStop);
    // Confirm is the counterpart of Go and Stop: the player gets either the choice or the plain
    // acknowledgement, never both.
    EXPECT_EQ(shown("Btn_Confirm"), !c.goAndStop);
    // The popup says whose four they are and what follows, not the player's choice alone.
    const engine::GameObject* popup = hw->world().find("Pop_ChongTong(Clone)");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->findChild("textHeadline")->text(), c.headline);
    EXPECT_EQ(popup->findChild("textNote")->text(), c.note);
    EXPECT_EQ(hw->world().findWithTag("Player").size(), 5u) << "the popup and the four cards";
    EXPECT_EQ(events("sound").back().value, 30);
}

// The first case gives the player four sevens and the opponent four threes, so it checks the order
// of the search as well: the player's hand comes first and ends it. In the third case the four
// tens lie on the floor and the leader, here the player, takes the 10 points.
INSTANTIATE_TEST_SUITE_P(
    Finders, FourOfAMonthTest,
    ::testing::Values(
        FourOfAMonthCase{"the player's hand, though the opponent holds four too",
                         {"7-1", "7-2", "7-3", "7-4", "1-1", "1-2", "2-1", "4-1", "5-2", "8-1"},
                         {"3-1", "3-2", "3-3", "3-4", "2-2", "4-2", "5-1", "6-1", "8-2", "10-1"},
                         {"1-4", "2-3", "4-3", "5-3", "6-2", "9-2", "10-2", "11-1"},
                         1,
                         true,
                         "내 손에 같은 달 네 장이 들어왔습니다",
                         "스톱하면 10점으로 이기고, 고하면 계속합니다"},
        FourOfAMonthCase{"the opponent's hand",
                         PlainPlayer,
                         {"6-1", "6-2", "6-3", "6-4", "2-2", "3-1", "4-2", "7-1", "8-2", "10-1"},
                         {"1-4", "2-3", "3-2", "4-3", "5-3", "7-2", "9-2", "10-2"},
                         2,
                         false,
                         "상대 손에 같은 달 네 장이 들어왔습니다",
                         "상대가 10점으로 이깁니다"},
        FourOfAMonthCase{"the floor",
                         {"1-1", "1-2", "2-1", "3-3", "4-1", "5-2", "8-1", "9-1", "11-2", "12-4"},
                         {"1-3", "2-2", "3-1", "4-2", "5-1", "6-1", "7-1", "8-2", "11-1", "6-2"},
                         {"10-1", "10-2", "10-3", "10-4", "2-3", "3-2", "4-3", "9-2"},
                         3,
                         false,
                         "바닥에 같은 달 네 장이 깔렸습니다",
                         "먼저 치는 내가 10점으로 이깁니다"}),
    [](const auto& info) { return std::to_string(info.param.finder); });

}  // namespace

namespace {

// The player holds all four sevens, while neither the other hand nor the floor has four of any
// month, so the choice between Go and Stop is sure to appear.
const std::vector<std::string> FourSevens{"7-1", "7-2", "7-3", "7-4", "1-1",
                                          "1-2", "2-1", "4-1", "5-2", "8-1"};
const std::vector<std::string> OtherHand{"3-1", "3-2", "3-3", "2-2",  "4-2",
                                         "5-1", "6-1", "8-2", "10-1", "12-1"};
const std::vector<std::string> OtherFloor{"1-4", "2-3", "4-3", "5-3", "6-2", "9-2", "10-2", "11-1"};

TEST_F(GameTableTest, ClaimingFourOfAMonthEndsTheHandWithNoTurnBehindIt) {
    stack(FourSevens, OtherHand, OtherFloor);
    boot();
    ASSERT_TRUE(dealt());
    ASSERT_EQ(GameManager::turn, 5);
    ASSERT_TRUE(hw->press("Btn_Stop"));
    // Two seconds give a turn that was wrongly started time to show itself in turn_ing or in the
    // sounds.
    hw->runFor(2);
    EXPECT_EQ(GameManager::win, 2);
    EXPECT_EQ(GameManager::playerScoreBoard.finalScore, 10);
    EXPECT_EQ(gm().turn_ing, 0) << "no player turn runs behind the result";
    const auto sounds = events("sound");
    EXPECT_TRUE(
        std::none_of(sounds.begin(), sounds.end(), [](const auto& e) { return e.value == 3; }));
}

TEST_F(GameTableTest, PlayingOnAfterFourOfAMonthGivesThePlayerTheTurn) {
    stack(FourSevens, OtherHand, OtherFloor);
    boot();
    ASSERT_TRUE(dealt());
    ASSERT_TRUE(hw->press("Btn_Go"));
    // Go leads into an ordinary player turn: turn_ing becomes 2 and the cards accept touches.
    // Waiting for both avoids looking at the table while the popup is still closing.
    ASSERT_TRUE(hw->runUntil([this] { return gm().turn_ing == 2 && gm().touchOn; }, 5));
    EXPECT_EQ(GameManager::win, 0);
    EXPECT_TRUE(hw->world().findWithTag("Player").empty())
        << "the popup and the four cards are gone";
}

}  // namespace

namespace {

TEST_F(GameTableTest, TheFirstHandWritesANewRecordWhenThereIsNone) {
    boot();
    ASSERT_TRUE(dealt());
    ASSERT_TRUE(std::filesystem::exists(dataDir / "gudt.bin"));
    // With no save in the directory the record in memory must come from the hand itself; the lines
    // below check its starting money and that its date is the platform clock's.
    const DataEntry& record = FileManager::Instance()->userdata.front();
    EXPECT_EQ(record.playerMoney, 2000);
    EXPECT_EQ(record.DateValue, hw->platform().clock.dateText());
}

TEST_F(GameTableTest, TheTableShowsWhomThePlayerFaces) {
    struct Case {
        // The stage follows playTime, counted from 0: 2 gives the third stage, and 7 still gives
        // the fourth. Opponent kind 1 adds a suffix to the stage, and the level picks the name and
        // face.
        int playTime, level, opponentKind;
        const char* stage;
        const char* name;
        bool shown;
    };
    for (const Case& c :
         {Case{2, 4, 0, "제3관", "최 이장", true}, Case{0, 0, 1, "제1관 · 고수", "복순 할매", true},
          Case{7, 11, 0, "제4관", "화투의 신", true}, Case{1, 12, 0, "", "", false}}) {
        // The record and the preference are both set anew in each pass before boot, so the kind 1
        // of the second case does not reach the third.
        DataEntry record = makeNewRecord("20261223");
        record.playTime = c.playTime;
        record.level = c.level;
        FileManager::Instance()->userdata = {record};
        hw->platform().prefs.setInt("Opponent", c.opponentKind);
        boot();
        hw->runFrames(1);
        engine::GameObject* face = hw->world().find("opponentFace");
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->rendererEnabled(), c.shown) << c.level;
        // Level 12 lies one past the last opponent, so the face is hidden and the texts, left
        // empty in that case, are not compared.
        if (!c.shown)
            continue;
        EXPECT_EQ(face->sprite()->key, "Face_" + std::to_string(c.level));
        EXPECT_EQ(hw->world().find("textOpponentStage")->text(), c.stage);
        EXPECT_EQ(hw->world().find("textOpponent")->text(), c.name);
    }
}

TEST_F(GameTableTest, AHandNeverChangesTheRecordBeforeItIsPlayed) {
    // Only the selection screen brings the next opponent; a hand started on a bankrupted
    // opponent's record leaves it as it is.
    DataEntry record = makeNewRecord("20261223");
    record.level = 3;
    record.npcMoney = 0;
    FileManager::Instance()->userdata = {record};
    boot();
    ASSERT_TRUE(dealt());
    // The whole record is compared, so a change to any field the comparison covers fails here, not
    // just a new level or refilled money.
    EXPECT_EQ(FileManager::Instance()->userdata.front(), record);
}

}  // namespace
