// Rules that need a table set up mid-hand: the sweep, the last card's exceptions and
// the third bbuck. The lists are set by hand once the deal is over.
#include <algorithm>

#include "table/TableFixture.h"

namespace {

// Each test deals a real hand, swaps the cards for a small known layout and plays one card through
// the controls, so the outcome comes from the game's own turn and not from calling a rule
// directly.
class MidHandTest : public GameTableTest {
  protected:
    /// Deals, then lays out a table: the player's hand, the floor, the pile top, and a pi
    /// in the opponent's captured cards so that taking one shows.
    void setTable(const std::vector<std::string>& hand, const std::vector<std::string>& floor,
                  const std::string& pileTop) {
        boot();
        ASSERT_TRUE(dealt());
        // The deal has to be over and the game waiting for the player's touch; lists changed
        // earlier could be overwritten by the deal.
        ASSERT_TRUE(hw->runUntil([this] { return gm().turn_ing == 2 && gm().touchOn; }, 5));
        auto card = [](const std::string& n) { return *deckCard(n); };
        // Removes a card from wherever the deal put it, so that a card placed by the test does not
        // turn up a second time during play.
        auto take = [&](const std::string& n) {
            for (auto* list : {&gm().hand.playerCard, &gm().hand.npcCard, &gm().hand.floorCard,
                               &gm().hand.pileCard}) {
                std::erase_if(*list, [&](const Card& c) { return c.fileName == n; });
            }
        };
        for (const auto& n : hand)
            take(n);
        for (const auto& n : floor)
            take(n);
        take(pileTop);
        take("10-4");
        gm().hand.playerCard.clear();
        for (const auto& n : hand)
            gm().hand.playerCard.push_back(card(n));
        // The floor is kept twice, as a list for the rules and as cards laid out on the table.
        // Both are cleared and refilled in the same order, so that they agree.
        cards().ClearFloor();
        gm().hand.floorCard.clear();
        for (const auto& n : floor) {
            gm().hand.floorCard.push_back(card(n));
            cards().addfloorCard(card(n));
        }
        // The pile is drawn from its back, so the card pushed last is the one the next flip turns
        // up.
        gm().hand.pileCard.push_back(card(pileTop));
        gm().hand.npcGainCard = {card("10-4")};
        // Redrawn once the lists are final: play() presses the object made for a card, which must
        // exist for the new hand.
        gm().reDrawUserCard();
        cards().reDrawFloor();
    }
    void play(const std::string& name) {
        ASSERT_TRUE(hw->press(name + "(Clone)"));
        // Waits for the turn to leave the player, which covers both the opponent's turn and the 0
        // of a finished hand.
        ASSERT_TRUE(hw->runUntil([] { return GameManager::turn != 2; }, 30));
    }
    bool bannerShown(const std::string& name) {
        const auto b = events("banner");
        return std::any_of(b.begin(), b.end(), [&](const auto& e) { return e.value == name; });
    }
};

TEST_F(MidHandTest, ClearingTheFloorWithCardsLeftIsASweepThatTakesAPi) {
    // The play takes 3-3 and the flip takes 4-3, which empties the floor while 5-1 is still in the
    // hand.
    setTable({"3-1", "5-1"}, {"3-3", "4-3"}, "4-4");
    play("3-1");
    EXPECT_TRUE(gm().hand.floorCard.empty());
    EXPECT_TRUE(bannerShown("SSUL"));
    EXPECT_TRUE(gm().hand.npcGainCard.empty()) << "the opponent's pi went to the player";
    EXPECT_EQ(GameManager::playerScoreBoard.piCount, 4) << "3-3, 4-3, 4-4 and the taken 10-4";
}

TEST_F(MidHandTest, TheLastCardMakesNoSweepAndTakesNoPi) {
    setTable({"3-1"}, {"3-3", "1-1"}, "1-4");  // the play takes 3-3, the flip 1-1
    play("3-1");
    EXPECT_TRUE(gm().hand.floorCard.empty());
    EXPECT_FALSE(bannerShown("SSUL"));
    EXPECT_EQ(gm().hand.npcGainCard.size(), 1u) << "no pi is taken with the last card";
}

TEST_F(MidHandTest, TheLastCardMakesNoBbuck) {
    // Play, floor and flip are all of month 5, which would normally leave a stack of three. With
    // no card left in the hand, the play keeps its pair instead.
    setTable({"5-1"}, {"5-3", "9-2"}, "5-4");
    play("5-1");
    EXPECT_FALSE(bannerShown("BBUCK"));
    EXPECT_EQ(GameManager::playerScoreBoard.bbuckCount, 0);
    auto gain = names(gm().hand.playerGainCard);
    std::sort(gain.begin(), gain.end());
    EXPECT_EQ(gain, (std::vector<std::string>{"5-1", "5-3"}));
    EXPECT_EQ(names(gm().hand.floorCard), (std::vector<std::string>{"9-2", "5-4"}))
        << "the flip stays alone";
}

TEST_F(MidHandTest, AThirdBbuckEndsTheHandWonWithSevenPoints) {
    setTable({"5-1", "6-1"}, {"5-3", "9-2"}, "5-4");
    // Two earlier stacks, of months 11 and 12, are entered by hand. The spare 6-1 keeps 5-1 from
    // being the last card, so the flip of 5-4 makes the third.
    GameManager::playerScoreBoard.bbuckCount = 2;
    gm().hand.playerBbuckNum[1] = 11;
    gm().hand.playerBbuckNum[2] = 12;
    play("5-1");
    EXPECT_TRUE(bannerShown("THREEBBUCK"));
    EXPECT_EQ(GameManager::win, 2);
    EXPECT_EQ(GameManager::turn, 0);
    EXPECT_EQ(GameManager::playerScoreBoard.score, 7);
    EXPECT_EQ(GameManager::playerScoreBoard.finalScore, 7);
    EXPECT_EQ(events("popup").back().value, 5);
}

TEST_F(MidHandTest, EatingOnesOwnStackTakesTwoPiAndTheBonusCardOnIt) {
    setTable({"5-1", "6-1"}, {"5-2", "5-3", "5-4"}, "9-3");
    // Marks the month 5 stack as the player's own, which is what earns the second pi.
    gm().hand.playerBbuckNum[1] = 5;
    // The bonus card lying on a stack is kept apart from the floor list, under the month followed
    // by "-0".
    gm().hand.dicServiceBackup["5-0"] = *deckCard("13-1");
    // With 10-4 from the layout the opponent now has three pi, enough to pay for both the stack
    // and the bonus card.
    gm().hand.npcGainCard.push_back(*deckCard("10-3"));
    gm().hand.npcGainCard.push_back(*deckCard("11-3"));
    play("5-1");
    EXPECT_TRUE(bannerShown("SELFBBUCK"));
    auto gain = names(gm().hand.playerGainCard);
    std::sort(gain.begin(), gain.end());
    EXPECT_EQ(gain, (std::vector<std::string>{"10-3", "10-4", "11-3", "13-1", "5-1", "5-2", "5-3",
                                              "5-4"}))
        << "two pi for the own stack and one more for the bonus card on it";
}

}  // namespace

namespace {

TEST_F(MidHandTest, AFlippedCardEatsAStackAndTheBonusCardOnItWithNoExtraPi) {
    // The played 1-1 matches nothing and stays on the floor; it is the flipped 5-1 that takes the
    // three cards. The stack is not marked as the player's own.
    setTable({"1-1", "6-1"}, {"5-2", "5-3", "5-4"}, "5-1");
    gm().hand.dicServiceBackup["5-0"] = *deckCard("13-1");
    play("1-1");
    auto gain = names(gm().hand.playerGainCard);
    std::sort(gain.begin(), gain.end());
    EXPECT_EQ(gain, (std::vector<std::string>{"10-4", "13-1", "5-1", "5-2", "5-3", "5-4"}))
        << "one pi for the stack, none for the bonus card";
    EXPECT_EQ(names(gm().hand.floorCard), (std::vector<std::string>{"1-1"}));
}

}  // namespace
