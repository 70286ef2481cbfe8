// The opponent's card choice by its fixed priorities, on the real table with its lists
// set by hand.
#include "table/TableFixture.h"

namespace {

std::vector<Card> cardsNamed(const std::vector<std::string>& names) {
    std::vector<Card> out;
    for (const auto& n : names)
        out.push_back(*deckCard(n));
    return out;
}

struct AiCase {
    const char* what;
    std::vector<std::string> hand, floor;
    std::string pileTop;
    std::string choice;  // the object name chosen, or "0-0"

    friend void PrintTo(const AiCase& c, std::ostream* os) { *os << c.what; }
};

class OpponentAiTest : public GameTableTest, public ::testing::WithParamInterface<AiCase> {};

TEST_P(OpponentAiTest, ChoosesByItsPriorities) {
    const AiCase& c = GetParam();
    boot();
    ASSERT_TRUE(dealt());
    GameManager::turn = 0;  // nobody moves while the lists are set by hand
    gm().hand.npcCard = cardsNamed(c.hand);
    gm().hand.floorCard = cardsNamed(c.floor);
    gm().hand.pileCard = cardsNamed({c.pileTop});
    gm().aiPae.clear();
    gm().startRoutine(gm().npcAI());
    hw->runFrames(2);
    EXPECT_EQ(gm().aiPae, c.choice);
}

INSTANTIATE_TEST_SUITE_P(
    Priorities, OpponentAiTest,
    ::testing::Values(
        AiCase{"a bonus card before any pair", {"3-3", "13-1"}, {"3-1"}, "9-3", "13-1(Clone)"},
        AiCase{
            "a gwang pair before a five pair", {"3-3", "5-3"}, {"5-2", "3-1"}, "9-3", "3-3(Clone)"},
        AiCase{"the first floor card with a gwang partner decides",
               {"1-3", "3-1"},
               {"3-3", "1-1"},
               "9-3",
               "3-1(Clone)"},
        AiCase{
            "a five pair before a ten pair", {"2-1", "5-3"}, {"2-3", "5-2"}, "9-3", "5-3(Clone)"},
        AiCase{"a plain pair away from the pile top's month",
               {"6-3", "7-3"},
               {"6-4", "7-4"},
               "6-1",
               "7-3(Clone)"},
        AiCase{"only pairs of the pile top's month: no preference",
               {"6-3", "8-3"},
               {"6-4"},
               "6-1",
               "0-0"}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(GameTableTest, TheOpponentTakesTheHigherOfTwoFloorCards) {
    // The opponent's only pair is a five with two floor cards of its month.
    stack({"1-1", "1-2", "2-1", "2-2", "3-1", "4-1", "5-1", "6-1", "7-1", "8-1"},
          {"9-2", "12-3", "10-3", "10-4", "11-3", "11-4", "9-4", "12-4", "3-4", "4-4"},
          {"9-1", "9-3", "5-3", "6-3", "7-3", "8-3", "10-1", "2-3"}, {"1-3"});
    // The player's first card pairs nothing (the pile top 1-3 takes its 1-1 back: jjock).
    boot();
    ASSERT_TRUE(dealt());
    ASSERT_TRUE(hw->runUntil([this] { return gm().turn_ing == 2 && gm().touchOn; }, 5));
    ASSERT_TRUE(hw->press("1-1(Clone)"));
    ASSERT_TRUE(
        hw->runUntil([this] { return events("play").size() == 2 && GameManager::turn == 2; }, 60));
    const auto plays = events("play");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[1].value["side"], 1);
    EXPECT_EQ(plays[1].value["card"], "9-2") << "the five pair with the two cards of September";
    const auto npcGain = names(gm().hand.npcGainCard);
    EXPECT_NE(std::find(npcGain.begin(), npcGain.end(), "9-1"), npcGain.end())
        << "of 9-1 (a ten) and 9-3 (a pi) it takes the ten";
}

}  // namespace
