// Whole hands through the rules alone, with every card's place and the score checked
// after every step, for many deals and both kinds of seat; and the check itself, shown
// to find a card laid twice or lost.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "match/AnyLegalSeat.h"
#include "match/HandRunner.h"
#include "match/StackedHand.h"
#include "scoring/Settlement.h"

namespace {

using namespace ruletest;

// --- the check finds what it should ---------------------------------------------------

HandState quietHand() {
    return StackedHand{.player = {"1-1", "2-1"},
                       .npc = {"3-1", "4-1"},
                       .floor = {"5-3", "9-2"},
                       .pileTop = {"13-1"}}
        .deal();
}

TEST(HandInvariantsCheck, AFreshlyLaidHandHasEveryCardInOnePlace) {
    EXPECT_EQ(cardsOutOfPlace(quietHand()), "");
}

TEST(HandInvariantsCheck, FindsACardLaidTwice) {
    HandState s = quietHand();
    s.playerGainCard.push_back(*deckCard("5-3"));
    EXPECT_EQ(cardsOutOfPlace(s), "5-3 in the floor and the player's captured cards\n");
}

TEST(HandInvariantsCheck, FindsALostCard) {
    HandState s = quietHand();
    s.pileCard.pop_back();  // the 13-1 on top
    EXPECT_EQ(cardsOutOfPlace(s), "13-1 in no place\n");
}

TEST(HandInvariantsCheck, ABonusCardLiesOnABbuckStackOnlyWhileItsMonthIsOnTheFloor) {
    HandState s = quietHand();
    s.pileCard.pop_back();
    s.dicServiceBackup["5-0"] = *deckCard("13-1");
    EXPECT_EQ(cardsOutOfPlace(s), "") << "5-3 is on the floor";

    s.floor.removefloorCard(s.floorCard.front());
    s.floorCard.erase(s.floorCard.begin());
    s.npcGainCard.push_back(*deckCard("5-3"));
    EXPECT_EQ(cardsOutOfPlace(s), "13-1 in no place\n") << "the stack was eaten";
}

TEST(HandInvariantsCheck, BombCardsAreNoDeckCards) {
    HandState s = quietHand();
    s.playerCard.push_back(Card(Card::BombMonth, "1_0_bomb", Card::BombWorth));
    EXPECT_EQ(cardsOutOfPlace(s), "");
}

TEST(HandInvariantsCheck, FindsAScoreTheCapturedCardsDoNotMake) {
    HandState s = quietHand();
    s.playerGainCard = cards({"1-3", "1-4"});
    s.pileCard.erase(std::remove_if(s.pileCard.begin(), s.pileCard.end(),
                                    [](const Card& c) { return c.number == 1 && c.values == 1; }),
                     s.pileCard.end());
    s.playerScore = 3;
    EXPECT_EQ(scoreMismatch(s, Side::Player),
              "the player's score is 3 but the captured cards count 0\n");
    EXPECT_EQ(scoreMismatch(s, Side::Npc), "");
    EXPECT_EQ(invariantFaults(s, Side::Player, false), "") << "not counted this turn";
    EXPECT_NE(invariantFaults(s, Side::Player, true), "");
}

// --- random hands ---------------------------------------------------------------------

/// The game's seat of that name, or "any" for a seat playing at random from `seed`.
std::unique_ptr<Seat> seatNamed(const std::string& name, std::uint64_t seed) {
    if (name == "any")
        return std::make_unique<AnyLegalSeat>(seed);
    return makeSeat(name);
}

using Seats = std::tuple<std::uint64_t, const char*, const char*>;

class HandInvariantsOverRuns : public ::testing::TestWithParam<Seats> {};

TEST_P(HandInvariantsOverRuns, EveryStepKeepsEveryCardAndTheScore) {
    const auto& [seed, playerSeat, npcSeat] = GetParam();
    const std::unique_ptr<Seat> player = seatNamed(playerSeat, seed);
    const std::unique_ptr<Seat> npc = seatNamed(npcSeat, seed * 7 + 1);
    ASSERT_TRUE(player && npc);

    // A run of hands from one deck, as the simulation plays them: the deal carried on,
    // the leader, the drawn-hand and push multipliers and the money handed on.
    Dealer dealer(seed);
    HandState s;
    CarryOver carry;
    Purses purses{100000, 100000};
    for (int hand = 1; hand <= 20; ++hand) {
        SCOPED_TRACE("hand " + std::to_string(hand));
        s.whoFirst = carry.whoFirst;
        s.nagari = carry.nagari;
        s.pushCount = carry.pushCount;
        startHand(s, purses.player, purses.npc, 10);
        const HandRunResult result = runHand(s, dealer, *player, *npc,
                                             {.checkInvariants = true, .swapHands = seed % 2 == 0});
        ASSERT_EQ(result.fault, "") << s;
        ASSERT_GE(result.win, 1);
        ASSERT_LE(result.win, 4);
        EXPECT_EQ(s.turn, 0) << "nothing waits once the hand is over";
        const HandEnd end = endOfHand(result.win, s.playerScoreBoard, s.npcScoreBoard,
                                      {s.whoFirst, s.nagari, s.pushCount}, purses);
        carry = afterAnotherHand(end.next);
        purses = end.allIn ? Purses{100000, 100000} : end.purses;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, HandInvariantsOverRuns,
                         ::testing::Combine(::testing::Range<std::uint64_t>(1, 13),
                                            ::testing::Values("basic", "auto", "any"),
                                            ::testing::Values("basic", "auto", "any")),
                         [](const auto& info) {
                             return std::string("seed")
                                 .append(std::to_string(std::get<0>(info.param)))
                                 .append("_")
                                 .append(std::get<1>(info.param))
                                 .append("_")
                                 .append(std::get<2>(info.param));
                         });

TEST(HandInvariantsThreeBbuck, AHandWonByAThirdBbuckIsNoScoreFault) {
    // The third bbuck ends the turn before the count: the opponent's score of its last
    // count no longer matches its captured cards (a pi was taken from them since), and
    // the run checks the score only after a turn that counted it.
    AnyLegalSeat player(1103);
    AnyLegalSeat npc(1103 * 7 + 1);
    Dealer dealer(1103);
    HandState s;
    startHand(s, 100000, 100000, 10);
    const HandRunResult result = runHand(s, dealer, player, npc, {.checkInvariants = true});
    EXPECT_EQ(result.fault, "");
    EXPECT_EQ(result.win, static_cast<int>(Outcome::NpcWins));
    EXPECT_EQ(s.npcScoreBoard.finalScore, 7) << "won by the third bbuck";
}

TEST(HandInvariantsRepeat, TheSameSeedPlaysTheSameHand) {
    auto play = [](std::uint64_t seed) {
        Dealer dealer(seed);
        HandState s;
        startHand(s, 1000, 1000, 10);
        const std::unique_ptr<Seat> player = makeSeat("auto");
        const std::unique_ptr<Seat> npc = makeSeat("basic");
        runHand(s, dealer, *player, *npc);
        return s;
    };
    const HandState first = play(7);
    const HandState again = play(7);
    EXPECT_EQ(differences(first, again), "");
}

}  // namespace
