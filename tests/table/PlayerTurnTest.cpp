// One strong case per event of a player's turn, each on a stacked deal: the card the
// player touches, the pile's top card, and what the turn leaves behind.
#include <algorithm>

#include "table/TableFixture.h"

namespace {

// One row of the event table. The rows fill it by position, so a new field must go in at the same
// place in every row.
struct TurnCase {
    const char* what;
    std::vector<std::string> player;
    std::vector<std::string> floor;
    std::vector<std::string> pileTop;  // the last one is flipped first
    std::string touch;
    std::vector<std::string> banners;   // in order
    std::vector<std::string> captured;  // the player's captured cards after the turn, sorted
    // Checked twice, against the hand's floor list and against the floor grid, so a card dropped
    // from one but not the other fails the row.
    int floorAfter;                     // cards on the floor after the turn

    // GoogleTest finds this by argument-dependent lookup and prints the row's description for the
    // parameter instead of its raw bytes.
    friend void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.what; }
};

// Each row runs on a fresh table: stackTurn() fixes the cards, boot() starts the table, playTurn()
// makes the single touch, and the two readers below turn the outcome into plain name lists.
class PlayerTurnTest : public GameTableTest, public ::testing::WithParamInterface<TurnCase> {
  protected:
    /// Deals the player's hand, the floor and the pile top as given; the opponent gets the
    /// first ten cards left over in deck order.
    void stackTurn(const TurnCase& c) {
        // The names already given out. In the first row these are 10 hand cards, 8 floor cards and
        // 1 pile card; skipping them below keeps a card from being dealt twice.
        std::set<std::string> used(c.player.begin(), c.player.end());
        used.insert(c.floor.begin(), c.floor.end());
        used.insert(c.pileTop.begin(), c.pileTop.end());
        std::vector<std::string> npc;
        for (const Card& card : buildDeck()) {
            // Bonus cards are passed over as well, so the opponent never starts with one and the
            // rows that want one name it themselves.
            if (npc.size() < 10 && !used.contains(card.fileName) &&
                card.number != Card::BonusMonth) {
                npc.push_back(card.fileName);
            }
        }
        stack(c.player, npc, c.floor, c.pileTop);
    }
    /// Plays the touched card and runs until the turn is over (or asks something).
    void playTurn(const std::string& card) {
        // A failed ASSERT leaves only this helper, not the test that called it; the checks after
        // playTurn() still run and report their own failures.
        ASSERT_TRUE(dealt());
        ASSERT_EQ(GameManager::turn, 2);
        // Having the turn is not enough: the touch counts only once the turn has reached its
        // waiting state and touches are switched on.
        ASSERT_TRUE(hw->runUntil([this] { return gm().turn_ing == 2 && gm().touchOn; }, 5));
        ASSERT_TRUE(hw->press(card + "(Clone)")) << card;
        // The turn leaves 2 either for 1, the opponent, or for 3, a choice between floor cards.
        // The result of the wait is dropped on purpose: after a timeout turn is still 2, and the
        // caller's check for 1 fails.
        hw->runUntil([] { return GameManager::turn != 2; }, 30);
    }
    // Keeps the order in which the banners were shown, so a row fails on a wrong order as well as
    // on a missing or extra banner.
    std::vector<std::string> bannerNames() {
        std::vector<std::string> out;
        for (const auto& e : events("banner"))
            out.push_back(e.value.get<std::string>());
        return out;
    }
    // The order of capture does not matter to the rows, so it is sorted away. The sort is by text,
    // where "10-1" comes before "2-1"; the expected lists have to be written in that same order.
    std::vector<std::string> sortedGain() {
        auto out = names(gm().hand.playerGainCard);
        std::sort(out.begin(), out.end());
        return out;
    }
};

// The cards are stacked before boot(), because playTurn() already expects the finished deal.
TEST_P(PlayerTurnTest, TheTurnSettlesItsEvent) {
    const TurnCase& c = GetParam();
    stackTurn(c);
    boot();
    playTurn(c.touch);
    // This also rules out a turn stuck at 2 and a choice left open at 3, either of which would
    // make the card counts below meaningless.
    EXPECT_EQ(GameManager::turn, 1) << "the opponent moves next";
    EXPECT_EQ(bannerNames(), c.banners);
    EXPECT_EQ(sortedGain(), c.captured);
    EXPECT_EQ(static_cast<int>(gm().hand.floorCard.size()), c.floorAfter);
    // The grid keeps its own count of the cards lying on it; its status text is printed on a
    // mismatch to show which places differ.
    EXPECT_EQ(cards().floorGrid().cardCount(), c.floorAfter) << cards().floorCardStatus();
}

// A quiet base: the floor holds months 9 to 12, the hand months 1 to 8.
const std::vector<std::string> Floor{"9-2", "10-2", "11-1", "11-2", "12-1", "12-2", "9-3", "10-3"};
// Months 1 and 2 come in pairs and no month comes three times, so a touch here can start neither a
// bomb nor a shake. No month is shared with the quiet floor, so a row pairs only through the cards
// it swaps in or flips.
const std::vector<std::string> Hand{"1-1", "1-2", "2-1", "2-2", "3-1",
                                    "4-1", "5-1", "6-1", "7-1", "8-1"};

// Swaps one card for another in a copy and leaves the base list alone, so the floor keeps its 8
// cards. Calls nest: the ddadak row trades 9-3 for 3-3, then 10-3 for 3-4. If the card to take out
// is not in the list, the list comes back unchanged and the row silently tests the wrong floor.
std::vector<std::string> with(std::vector<std::string> list, const std::string& out,
                              const std::string& in) {
    std::replace(list.begin(), list.end(), out, in);
    return list;
}

// The floor counts follow from 8 dealt cards plus the played and the flipped one, less what is
// captured. Nothing matching gives 8 + 2 = 10, jjock 8 + 2 - 2 = 8, ddadak 8 + 2 - 4 = 6. In the
// last row 13-2 is flipped first and goes to the player, then 2-4 is flipped and stays: 8 + 1-1 +
// 2-4 = 10. Tests are named by index because GoogleTest allows no spaces in a name.
INSTANTIATE_TEST_SUITE_P(
    Events, PlayerTurnTest,
    ::testing::Values(
        TurnCase{"nothing matches: both cards stay", Hand, Floor, {"3-3"}, "1-1", {}, {}, 10},
        TurnCase{"jjock: the flip pairs with the played card",
                 Hand,
                 Floor,
                 {"1-4"},
                 "1-1",
                 {"JJOCK"},
                 {"1-1", "1-4"},
                 8},
        TurnCase{"ddadak: the play takes one of two, the flip the other",
                 Hand,
                 with(with(Floor, "9-3", "3-3"), "10-3", "3-4"),
                 {"3-2"},
                 "3-1",
                 {"DDADAK"},
                 {"3-1", "3-2", "3-3", "3-4"},
                 6},
        TurnCase{"bbuck: three of a month stay on the floor",
                 Hand,
                 with(Floor, "9-3", "5-3"),
                 {"5-4"},
                 "5-1",
                 {"BBUCK"},
                 {},
                 10},
        TurnCase{"eating three dealt cards takes them all",
                 Hand,
                 with(with(with(Floor, "9-3", "6-2"), "10-3", "6-3"), "9-2", "6-4"),
                 {"3-3"},
                 "6-1",
                 {"GETPI"},
                 {"6-1", "6-2", "6-3", "6-4"},
                 6},
        TurnCase{"a bonus card from the pile goes to the player with a pi",
                 Hand,
                 Floor,
                 {"2-4", "13-2"},
                 "1-1",
                 {"GETPI"},
                 {"13-2"},
                 10}),
    [](const auto& info) { return std::to_string(info.index); });

// The hand holds 7-1, 7-2 and 7-3 and the floor holds 7-4, so touching any one of the three lays
// them all; the middle one is touched here.
TEST_F(GameTableTest, ABombLaysThreeOnTheFourthAndGivesTwoBombCards) {
    stack({"7-1", "7-2", "7-3", "1-1", "1-2", "2-1", "2-2", "3-1", "4-1", "5-1"},
          {"1-3", "2-3", "3-2", "4-2", "5-2", "6-1", "6-2", "8-1", "8-2", "9-1"},
          {"7-4", "9-2", "10-2", "11-1", "11-2", "12-1", "12-2", "10-3"}, {"3-3"});
    boot();
    ASSERT_TRUE(dealt());
    ASSERT_TRUE(hw->runUntil([this] { return gm().turn_ing == 2 && gm().touchOn; }, 5));
    ASSERT_TRUE(hw->press("7-2(Clone)"));
    ASSERT_TRUE(hw->runUntil([] { return GameManager::turn == 1; }, 30));
    // 10 cards less the 3 laid plus 2 bomb cards makes 9.
    const auto hand = gm().hand.playerCard;
    EXPECT_EQ(hand.size(), 9u) << "three left, two bomb cards came in";
    // Bomb cards are told from real ones by their value of -5, not by name.
    EXPECT_EQ(std::count_if(hand.begin(), hand.end(), [](const Card& c) { return c.values == -5; }),
              2);
    // A bomb raises the same counter as a shake, so both feed the same multiplier at settlement.
    EXPECT_EQ(GameManager::playerScoreBoard.hundleCount, 1);
    auto gain = names(gm().hand.playerGainCard);
    std::sort(gain.begin(), gain.end());
    EXPECT_EQ(gain, (std::vector<std::string>{"7-1", "7-2", "7-3", "7-4"}));
    // Only the first banner is checked; the turn may show others after it.
    EXPECT_EQ(events("banner").front().value, "BOMB");
    EXPECT_EQ(hw->platform().vibration.count(), 1);

    // A bomb card played later flips the pile without laying a card.
    ASSERT_TRUE(hw->runUntil(
        [this] { return GameManager::turn == 2 && gm().turn_ing == 2 && gm().touchOn; }, 60));
    // Taken as a copy, since playing the card removes it from the hand while its name is still
    // needed for the last check.
    const Card bombCard = *std::find_if(gm().hand.playerCard.begin(), gm().hand.playerCard.end(),
                                        [](const Card& c) { return c.values == -5; });
    // Measured only now, because the opponent's turn in between has changed the floor.
    const auto floorBefore = gm().hand.floorCard.size();
    ASSERT_TRUE(hw->press(bombCard.fileName + "(Clone)"));
    ASSERT_TRUE(hw->runUntil([] { return GameManager::turn == 1; }, 30));
    EXPECT_EQ(gm().hand.playerCard.size(), 8u);
    // An upper bound, since the flipped card may stay (one more) or pair and take cards away. An
    // ordinary card that matches nothing could leave two more.
    EXPECT_LE(gm().hand.floorCard.size(), floorBefore + 1)
        << "only the flipped card came to the floor";
    EXPECT_EQ(hw->world().find(bombCard.fileName + "(Clone)"), nullptr);
}

// The hand holds three cards of August and the floor none, which makes this a shake and not a
// bomb: the three are shown but only the touched one is laid, so 10 cards become 9.
TEST_F(GameTableTest, AShakeShowsTheThreeCardsAndCountsOnce) {
    stack({"8-1", "8-2", "8-3", "1-1", "1-2", "2-1", "2-2", "3-1", "4-1", "5-1"},
          {"1-3", "2-3", "3-2", "4-2", "5-2", "6-1", "6-2", "7-1", "7-2", "9-1"},
          {"7-4", "9-2", "10-2", "11-1", "11-2", "12-1", "12-2", "10-3"}, {"3-3"});
    boot();
    ASSERT_TRUE(dealt());
    ASSERT_TRUE(hw->runUntil([this] { return gm().turn_ing == 2 && gm().touchOn; }, 5));
    ASSERT_TRUE(hw->press("8-1(Clone)"));
    ASSERT_TRUE(hw->runUntil([] { return GameManager::turn == 1; }, 30));
    EXPECT_EQ(events("banner").front().value, "HUNDLE");
    // Counted once for the set of three, not once for each card shown.
    EXPECT_EQ(GameManager::playerScoreBoard.hundleCount, 1);
    EXPECT_EQ(gm().hand.playerCard.size(), 9u);
    EXPECT_TRUE(hw->world().findWithTag("HDL").empty()) << "the shown cards are gone";
}

TEST_F(GameTableTest, ABonusCardFromTheHandIsReplacedAndThePlayerPlaysAgain) {
    stack({"13-1", "1-1", "1-2", "2-1", "2-2", "3-1", "4-1", "5-1", "6-1", "7-1"},
          {"1-3", "2-3", "3-2", "4-2", "5-2", "6-2", "7-2", "8-1", "8-2", "9-1"},
          {"7-4", "9-2", "10-2", "11-1", "11-2", "12-1", "12-2", "10-3"}, {"5-4"});
    boot();
    ASSERT_TRUE(dealt());
    ASSERT_TRUE(hw->runUntil([this] { return gm().turn_ing == 2 && gm().touchOn; }, 5));
    ASSERT_TRUE(hw->press("13-1(Clone)"));
    ASSERT_TRUE(hw->runUntil([this] { return gm().turn_ing == 2 && gm().touchOn; }, 10))
        << "a fresh turn for the player";
    // The turn never passes to the opponent: a bonus card does not use up the player's move.
    EXPECT_EQ(GameManager::turn, 2);
    EXPECT_EQ(names(gm().hand.playerGainCard), (std::vector<std::string>{"13-1"}));
    // 10 cards less 13-1 plus the drawn 5-4 is 10 again, so the hand does not run short by a turn.
    EXPECT_EQ(gm().hand.playerCard.size(), 10u) << "the pile's top card replaced it";
    EXPECT_TRUE(events("flip").empty()) << "no pile card is flipped for a bonus card";
    // The play code has to be plain again by the time the next touch is awaited, or the next card
    // would be handled as a bonus play.
    EXPECT_EQ(gm().hand.iplayerBomb, PlayCode::Plain);
}

// 4-1 and 4-3 differ in worth, so the game stops and asks. The ddadak row above also has two
// matching floor cards, 3-3 and 3-4, yet its turn goes through without a question.
TEST_F(GameTableTest, TwoMatchingFloorCardsOfDifferentWorthAskThePlayer) {
    stack({"4-2", "1-1", "1-2", "2-1", "2-2", "3-1", "5-1", "6-1", "7-1", "8-1"},
          {"1-3", "2-3", "3-2", "5-2", "6-2", "7-2", "8-2", "9-1", "10-1", "11-3"},
          {"4-1", "4-3", "9-2", "10-2", "11-1", "12-1", "12-2", "10-3"}, {"3-3"});
    boot();
    ASSERT_TRUE(dealt());
    ASSERT_TRUE(hw->runUntil([this] { return gm().turn_ing == 2 && gm().touchOn; }, 5));
    ASSERT_TRUE(hw->press("4-2(Clone)"));
    ASSERT_TRUE(hw->runUntil([] { return GameManager::turn == 3; }, 10));
    ASSERT_EQ(events("choice").size(), 1u);
    // The order offered matters: CHOOSE_1 below stands for the first entry, 4-1.
    EXPECT_EQ(events("choice")[0].value, nlohmann::json::array({"4-1", "4-3"}));
    const engine::GameObject* inHand = hw->world().find("1-1(Clone)");
    ASSERT_NE(inHand, nullptr);
    // 1-1 is still in the hand and on the screen, but the open choice is modal and keeps the ray
    // from reaching it.
    EXPECT_FALSE(hw->world().raycast(hw->world().worldToScreen(inHand->worldPosition())))
        << "while the choice waits only its two cards take a touch";
    ASSERT_TRUE(hw->press("CHOOSE_1"));
    ASSERT_TRUE(hw->runUntil([] { return GameManager::turn == 1; }, 30));
    auto gain = names(gm().hand.playerGainCard);
    std::sort(gain.begin(), gain.end());
    // The 4-3 that was not chosen stays on the floor, and the flipped 3-3 pairs with nothing, so
    // only these two are captured.
    EXPECT_EQ(gain, (std::vector<std::string>{"4-1", "4-2"}));
    EXPECT_EQ(hw->world().find("CHOOSE_1"), nullptr);
    EXPECT_EQ(hw->world().topModal(), nullptr) << "the choice made, the table takes touches";
}

TEST_F(GameTableTest, NoHandMarkerStaysWhileTwoFloorCardsAreOffered) {
    // Only the 4-2 pairs with the floor: it alone carries a marker until it is played.
    stack({"4-2", "1-1", "1-2", "2-1", "2-2", "3-1", "5-1", "6-1", "7-1", "8-1"},
          {"1-3", "2-3", "3-2", "5-2", "6-2", "7-2", "8-2", "9-1", "10-1", "11-3"},
          {"4-1", "4-3", "9-2", "10-2", "11-1", "12-1", "12-2", "10-3"}, {"3-3"});
    boot();
    ASSERT_TRUE(dealt());
    // Counts afresh at each call over the three marker rows together, so a marker of any kind is
    // noticed. Empty slots hold null and are skipped.
    auto markersShown = [this] {
        int shown = 0;
        for (const auto* row : {&gm().safeFlag, &gm().enableFlag, &gm().bombFlag}) {
            for (const engine::GameObject* marker : *row)
                shown += marker != nullptr && marker->rendererEnabled() ? 1 : 0;
        }
        return shown;
    };
    ASSERT_TRUE(hw->runUntil([this] { return gm().turn_ing == 2 && gm().touchOn; }, 5));
    EXPECT_EQ(markersShown(), 1);

    ASSERT_TRUE(hw->press("4-2(Clone)"));
    ASSERT_TRUE(hw->runUntil([] { return GameManager::turn == 3; }, 10));
    // The turn is at 3 here, not over: the marker has to go when the card leaves the hand, not
    // when the choice is answered.
    EXPECT_EQ(markersShown(), 0) << "the played card's slot is empty while the choice is open";
}

}  // namespace
