// The third bbuck ends the hand at once; the bonus cards turned up on that flip must
// still end somewhere.
#include "table/CardPlaces.h"
#include "table/TableFixture.h"

namespace {

TEST_F(GameTableTest, ABonusCardFlippedOnTheThirdBbuckGoesToTheSidesCapturedCards) {
    // The play of 5-1 finds 5-3; the flip turns up 13-1, then 5-4: a bbuck, the third.
    stack({"5-1", "1-1", "1-2", "2-1", "2-2", "3-1", "4-1", "6-1", "7-1", "8-1"},
          {"1-3", "2-3", "3-2", "4-2", "5-2", "6-2", "7-2", "8-2", "9-1", "10-1"},
          {"5-3", "9-2", "10-2", "11-1", "11-2", "12-1", "12-2", "10-3"}, {"5-4", "13-1"});
    boot();
    ASSERT_TRUE(dealt());
    ASSERT_TRUE(hw->runUntil([this] { return gm().turn_ing == 2 && gm().touchOn; }, 5));
    ASSERT_EQ(cardsOutOfPlace(gm()), "") << "after the deal";
    GameManager::playerScoreBoard.bbuckCount = 2;
    gm().hand.playerBbuckNum[1] = 11;
    gm().hand.playerBbuckNum[2] = 12;

    ASSERT_TRUE(hw->press("5-1(Clone)"));
    ASSERT_TRUE(hw->runUntil([] { return GameManager::win != 0; }, 30));
    EXPECT_EQ(GameManager::win, 2);
    EXPECT_EQ(GameManager::playerScoreBoard.score, 7);
    EXPECT_EQ(names(gm().hand.playerGainCard), (std::vector<std::string>{"13-1"}));
    EXPECT_TRUE(gm().hand.dicServiceBackup.empty()) << "no stack is left to carry it";
    EXPECT_EQ(cardsOutOfPlace(gm()), "");
}

}  // namespace
