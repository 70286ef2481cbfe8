// Rules that need a table set up mid-hand: the sweep, the last card's exceptions and
// the third bbuck. The lists are set by hand once the deal is over.
#include <algorithm>

#include "match/TableFixture.h"

namespace {

// Fixture for one turn on a prepared table: setTable comes first, then a test may adjust further
// fields, then play runs the player's turn to its end. Adjustments made before setTable would be
// lost, as it replaces the opponent's captured cards.
class MidHandTest : public GameTableTest {
  protected:
    /// Deals, then lays out a table: the player's hand, the floor, the pile top, and a pi
    /// in the opponent's captured cards so that taking one shows.
    void setTable(const std::vector<std::string>& hand, const std::vector<std::string>& floor,
                  const std::string& pileTop) {
        boot();
        ASSERT_TRUE(dealt());
        // The lists may be changed once the player's turn waits for a touch; before that the deal
        // is still working on them.
        ASSERT_TRUE(hw->runUntil([this] { return gm().turn_ing == 2 && gm().touchOn; }, 5));
        auto card = [](const std::string& n) { return *deckCard(n); };
        // Removes a card from wherever the deal put it, so that laying it out below does not leave
        // a second copy in a hand, the floor or the pile. This has to run before the cards are
        // added.
        auto take = [&](const std::string& n) {
            for (auto* list : {gm().playerCard, gm().npcCard, gm().floorCard, gm().pileCard}) {
                std::erase_if(*list, [&](const Card& c) { return c.fileName == n; });
            }
        };
        for (const auto& n : hand)
            take(n);
        for (const auto& n : floor)
            take(n);
        take(pileTop);
        take("10-4");
        gm().playerCard->clear();
        for (const auto& n : hand)
            gm().playerCard->push_back(card(n));
        // The floor is kept twice, as drawn by cards() and as the list in gm(), so both are
        // emptied here and filled together below.
        cards().ClearFloor();
        gm().floorCard->clear();
        for (const auto& n : floor) {
            gm().floorCard->push_back(card(n));
            cards().addfloorCard(card(n));
        }
        // The back of the pile is flipped next.
        gm().pileCard->push_back(card(pileTop));
        gm().npcGainCard = {card("10-4")};
        gm().reDrawUserCard();
        cards().reDrawFloor();
    }
    void play(const std::string& name) {
        // The card is pressed through its object on the table, so it must be in the hand that
        // setTable redrew.
        ASSERT_TRUE(hw->press(name + "(Clone)"));
        // The turn leaves 2 when it passes to the opponent or, as after a third bbuck, drops to 0
        // because the hand is over.
        ASSERT_TRUE(hw->runUntil([] { return GameManager::turn != 2; }, 30));
    }
    bool bannerShown(const std::string& name) {
        const auto b = events("banner");
        return std::any_of(b.begin(), b.end(), [&](const auto& e) { return e.value == name; });
    }
};

TEST_F(MidHandTest, ClearingTheFloorWithCardsLeftIsASweepThatTakesAPi) {
    // 3-1 takes 3-3 and the flipped 4-4 takes 4-3, which empties the floor while 5-1 is still in
    // hand.
    setTable({"3-1", "5-1"}, {"3-3", "4-3"}, "4-4");
    play("3-1");
    EXPECT_TRUE(gm().floorCard->empty());
    EXPECT_TRUE(bannerShown("SSUL"));
    EXPECT_TRUE(gm().npcGainCard.empty()) << "the opponent's pi went to the player";
    EXPECT_EQ(GameManager::playerScoreBoard.piCount, 4) << "3-3, 4-3, 4-4 and the taken 10-4";
}

TEST_F(MidHandTest, TheLastCardMakesNoSweepAndTakesNoPi) {
    // The floor empties just as in the sweep above; the difference is that no card is left in
    // hand.
    setTable({"3-1"}, {"3-3", "1-1"}, "1-4");  // the play takes 3-3, the flip 1-1
    play("3-1");
    EXPECT_TRUE(gm().floorCard->empty());
    EXPECT_FALSE(bannerShown("SSUL"));
    EXPECT_EQ(gm().npcGainCard.size(), 1u) << "no pi is taken with the last card";
}

TEST_F(MidHandTest, TheLastCardMakesNoBbuck) {
    // 5-1 on 5-3 with 5-4 flipped would leave three of May lying as a bbuck, but for the last card
    // the pair is captured.
    setTable({"5-1"}, {"5-3", "9-2"}, "5-4");
    play("5-1");
    EXPECT_FALSE(bannerShown("BBUCK"));
    EXPECT_EQ(GameManager::playerScoreBoard.bbuckCount, 0);
    auto gain = names(gm().playerGainCard);
    std::sort(gain.begin(), gain.end());
    EXPECT_EQ(gain, (std::vector<std::string>{"5-1", "5-3"}));
    EXPECT_EQ(names(*gm().floorCard), (std::vector<std::string>{"9-2", "5-4"}))
        << "the flip stays alone";
}

TEST_F(MidHandTest, AThirdBbuckEndsTheHandWonWithSevenPoints) {
    // The same May cards as in the last-card test, with 6-1 kept in hand so that the bbuck does
    // happen.
    setTable({"5-1", "6-1"}, {"5-3", "9-2"}, "5-4");
    // Two earlier bbucks, of months 11 and 12. Neither month is on the floor, so the third comes
    // from this play alone.
    GameManager::playerScoreBoard.bbuckCount = 2;
    gm().playerBbuckNum[1] = 11;
    gm().playerBbuckNum[2] = 12;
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
    // Marks the May stack as the player's own, which makes eating it a SELFBBUCK.
    gm().playerBbuckNum[1] = 5;
    // The part of the key before the dash is the month of the stack the bonus card lies on.
    gm().dicServiceBackup["5-0"] = *deckCard("13-1");
    // With the 10-4 from setTable the opponent now has three pi, just enough for the two and the
    // one expected.
    gm().npcGainCard.push_back(*deckCard("10-3"));
    gm().npcGainCard.push_back(*deckCard("11-3"));
    play("5-1");
    EXPECT_TRUE(bannerShown("SELFBBUCK"));
    auto gain = names(gm().playerGainCard);
    std::sort(gain.begin(), gain.end());
    EXPECT_EQ(gain, (std::vector<std::string>{"10-3", "10-4", "11-3", "13-1", "5-1", "5-2", "5-3",
                                              "5-4"}))
        << "two pi for the own stack and one more for the bonus card on it";
}

}  // namespace

namespace {

TEST_F(MidHandTest, AFlippedCardEatsAStackAndTheBonusCardOnItWithNoExtraPi) {
    // 1-1 finds no pair and stays on the floor; the flipped 5-1 then eats the stack, which is not
    // marked as the player's own.
    setTable({"1-1", "6-1"}, {"5-2", "5-3", "5-4"}, "5-1");
    gm().dicServiceBackup["5-0"] = *deckCard("13-1");
    play("1-1");
    auto gain = names(gm().playerGainCard);
    std::sort(gain.begin(), gain.end());
    EXPECT_EQ(gain, (std::vector<std::string>{"10-4", "13-1", "5-1", "5-2", "5-3", "5-4"}))
        << "one pi for the stack, none for the bonus card";
    EXPECT_EQ(names(*gm().floorCard), (std::vector<std::string>{"1-1"}));
}

TEST_F(MidHandTest, TheOpponentsFlipTakesTheFirstOfTwoFloorCards) {
    setTable({"6-1"}, {"10-1", "10-3", "2-1"}, "10-4");
    GameManager::turn = 1;
    gm().turn_ing = 1;
    gm().hitCard = *deckCard("2-1");  // the card the opponent just laid
    // The list is compared whole below, so nothing from before may be left in it.
    gm().getCard.clear();
    // The flip is started by itself with the turn set by hand, so no choice of card by the
    // opponent comes before it.
    auto flip = gm().startRoutine(gm().ioHit(0));
    ASSERT_TRUE(hw->runUntil([&] { return flip.finished(); }, 10));
    EXPECT_EQ(names(gm().getCard), (std::vector<std::string>{"10-4", "10-1"}));
}

TEST_F(MidHandTest, WithNoPreferenceTheOpponentAvoidsThePileTopsMonth) {
    // Neither 3-3 nor 5-3 matches the floor's 9-2, so the pile top, 3-1, is what decides between
    // them.
    setTable({"6-1"}, {"9-2"}, "3-1");
    GameManager::turn = 1;
    gm().turn_ing = 1;
    *gm().npcCard = {*deckCard("3-3"), *deckCard("5-3")};
    auto play = gm().startRoutine(gm().pcHit());
    hw->runUntil([&] { return play.finished(); }, 10);
    const auto plays = events("play");
    ASSERT_FALSE(plays.empty());
    EXPECT_EQ(plays.back().value["card"], "5-3") << "the first card has the pile top's month";
}

}  // namespace
