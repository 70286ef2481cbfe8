// The thinking opponent: it decides from what it has seen alone (the same choice however
// the unseen cards lie), it takes what is plainly worth taking, it stops when going on
// would cost money, and it is a seat of the rules-only run like the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "match/HandRunner.h"
#include "match/RulePlaySteps.h"
#include "match/Seat.h"
#include "match/StackedHand.h"
#include "match/StrongPlayer.h"

namespace {

using namespace ruletest;

/// Small enough for a fast test, large enough for the plain choices.
constexpr SearchBudget TestBudget{.rollouts = 400};
/// What the game spends, for the choices between moves that are close.
constexpr SearchBudget GameBudget{};

/// A hand in play at a stake, so that its end is worth money.
HandState atStake(HandState s) {
    for (ScoreBoard* b : {&s.playerScoreBoard, &s.npcScoreBoard}) {
        b->pandon = 100;
        b->money = 1'000'000;
    }
    return s;
}

/// The other side's hand and the pile dealt anew among themselves: the same cards in
/// other places, the hand as long as before and sorted by month.
HandState hiddenShuffled(const HandState& s, Side seer, unsigned seed) {
    HandState out = s;
    std::vector<Card>& hand = out.handOf(other(seer));
    std::vector<Card> hidden = hand;
    hidden.insert(hidden.end(), out.pileCard.begin(), out.pileCard.end());
    std::mt19937 random(seed);
    std::shuffle(hidden.begin(), hidden.end(), random);
    hand.assign(hidden.begin(), hidden.begin() + static_cast<std::ptrdiff_t>(hand.size()));
    std::stable_sort(hand.begin(), hand.end(), Asc{});
    out.pileCard.assign(hidden.begin() + static_cast<std::ptrdiff_t>(hand.size()), hidden.end());
    return out;
}

/// A few positions in mid hand, for either side to move.
std::vector<HandState> positions() {
    std::vector<HandState> out;
    out.push_back(atStake(StackedHand{.player = {"1-3", "2-1", "4-4", "6-2", "9-3", "11-1"},
                                      .npc = {"1-1", "3-3", "5-2", "7-4", "8-1", "12-2"},
                                      .floor = {"3-1", "5-3", "7-1", "8-3", "10-2"},
                                      .playerGain = {"2-3", "2-4"},
                                      .npcGain = {"4-1", "6-3"},
                                      .toMove = Side::Npc}
                              .deal()));
    out.push_back(atStake(StackedHand{.player = {"3-2", "5-1", "9-1", "10-1"},
                                      .npc = {"2-2", "6-1", "9-2", "11-3"},
                                      .floor = {"2-1", "2-3", "6-4", "9-4", "12-1"},
                                      .playerGain = {"1-1", "3-1", "1-3", "1-4"},
                                      .npcGain = {"8-1", "8-2", "4-1"},
                                      .toMove = Side::Player}
                              .deal()));
    return out;
}

TEST(StrongPlayer, ItsChoicesDoNotDependOnTheCardsItCannotSee) {
    for (const HandState& s : positions()) {
        const Side seer = sideOf(s.turn);
        SCOPED_TRACE(s);
        const StrongMove move = strong::chooseMove(seenBy(s, seer), TestBudget);
        for (unsigned seed = 1; seed <= 3; ++seed) {
            const HandState moved = hiddenShuffled(s, seer, seed);
            ASSERT_NE(moved.handOf(other(seer)), s.handOf(other(seer))) << "the test shuffles";
            const StrongMove again = strong::chooseMove(seenBy(moved, seer), TestBudget);
            EXPECT_EQ(again.position, move.position) << "seed " << seed;
            EXPECT_EQ(again.floorChoice, move.floorChoice) << "seed " << seed;
        }
    }
}

TEST(StrongPlayer, WhatItSeesHoldsNoHiddenCard) {
    const HandState s = positions().front();
    const SeenHand seen = seenBy(s, Side::Npc);
    EXPECT_TRUE(seen.table.playerCard.empty());
    EXPECT_TRUE(seen.table.pileCard.empty());
    EXPECT_EQ(seen.otherHidden, s.playerCard.size());
    EXPECT_EQ(seen.pileCount, s.pileCard.size());
    // Every card it has not seen is one of the player's or the pile's.
    EXPECT_EQ(unseenCards(seen).size(), s.playerCard.size() + s.pileCard.size());
    EXPECT_EQ(situationKey(seen), situationKey(seenBy(hiddenShuffled(s, Side::Npc, 9), Side::Npc)));
}

TEST(StrongPlayer, TakesTheGwangThatLiesOpen) {
    // The gwang of March lies alone on the floor and the opponent, with two gwang
    // already, holds its pi; nothing else of its hand pairs.
    const HandState s = atStake(StackedHand{.player = {"2-1", "4-4", "6-2", "9-3", "10-3"},
                                            .npc = {"1-4", "3-3", "5-4", "7-4", "12-3"},
                                            .floor = {"3-1", "2-3", "4-1", "6-4", "9-4"},
                                            .playerGain = {"2-2", "4-3", "6-3", "10-4"},
                                            .npcGain = {"1-1", "8-1", "5-3", "7-3", "11-3"},
                                            .toMove = Side::Npc}
                                    .deal());
    const StrongMove move = strong::chooseMove(seenBy(s, Side::Npc), GameBudget);
    EXPECT_EQ(s.npcCard[move.position].fileName, "3-3");
}

TEST(StrongPlayer, CutShortItChoosesTheBestOfWhatItHasPlayed) {
    // The open gwang of March again: its card is not the first of the hand, so a search
    // that stops early must weigh what it has played rather than keep the first move.
    const HandState s = atStake(StackedHand{.player = {"2-1", "4-4", "6-2", "9-3", "10-3"},
                                            .npc = {"1-4", "3-3", "5-4", "7-4", "12-3"},
                                            .floor = {"3-1", "2-3", "4-1", "6-4", "9-4"},
                                            .playerGain = {"2-2", "4-3", "6-3", "10-4"},
                                            .npcGain = {"1-1", "8-1", "5-3", "7-3", "11-3"},
                                            .toMove = Side::Npc}
                                    .deal());
    const SeenHand seen = seenBy(s, Side::Npc);
    for (const int cut : {100, 400, 1'000'000}) {
        SearchBudget budget = GameBudget;
        budget.cutAfter = cut;
        EXPECT_EQ(s.npcCard[strong::chooseMove(seen, budget).position].fileName, "3-3") << cut;
    }

    // Stopped after a slice and concluded, the search chooses as one cut there.
    strong::Search stopped = strong::Search::forMove(seen, GameBudget);
    ASSERT_FALSE(stopped.advance(100));
    stopped.conclude();
    SearchBudget cut = GameBudget;
    cut.cutAfter = 100;
    EXPECT_EQ(stopped.chosenMove().position, strong::chooseMove(seen, cut).position);

    // With nothing played yet there is still a card to play.
    strong::Search untried = strong::Search::forMove(seen, GameBudget);
    untried.conclude();
    EXPECT_LT(untried.chosenMove().position, s.npcCard.size());
}

TEST(StrongPlayer, TakesTheBetterOfTwoFloorCards) {
    // Its August pi meets the gwang and a pi of August, and it holds two gwang: it plays
    // it and takes the gwang.
    const HandState s = atStake(StackedHand{.player = {"2-1", "4-4", "6-2", "9-3", "10-3"},
                                            .npc = {"8-4", "1-4", "5-4", "7-4", "12-3"},
                                            .floor = {"8-3", "8-1", "2-3", "4-1", "6-4"},
                                            .playerGain = {"2-2", "4-3", "6-3", "10-4"},
                                            .npcGain = {"1-1", "3-1", "5-3", "7-3", "11-3"},
                                            .toMove = Side::Npc}
                                    .deal());
    const StrongMove move = strong::chooseMove(seenBy(s, Side::Npc), GameBudget);
    ASSERT_EQ(s.npcCard[move.position].fileName, "8-4");
    EXPECT_EQ(move.floorChoice, 1) << "the gwang is the second of the two";
}

/// The opponent's turn ends with these captures and the hand waits for its Go or Stop.
HandState askedGoOrStop(HandState s, const Names& npcGain) {
    s.npcAnswers = true;
    s.npcGainCard = cards(npcGain);
    s.turn = number(Side::Npc);
    rules::calcScore(s).finish();
    RuleSteps end = rules::endOfNpcTurn(s);
    const RuleEvent* e = end.next();
    while (e != nullptr && e->kind != RuleEventKind::GoStopAsked)
        e = end.next();
    EXPECT_NE(e, nullptr) << "the opponent is asked";
    EXPECT_EQ(s.turn, static_cast<int>(Waiting::GoOrStop));
    return s;
}

TEST(StrongPlayer, StopsWhenGoingOnWouldCostMoney) {
    // Seven points from three gwang and pi; the player has two gwang, two godori birds
    // and many pi, and more cards than the opponent to finish them with: a Go risks
    // paying double.
    HandState s = atStake(StackedHand{.player = {"8-2", "11-1", "12-1"},
                                      .npc = {"5-1", "6-1"},
                                      .floor = {"7-1", "10-1"},
                                      .playerGain = {"1-1", "3-1", "2-1", "4-1", "1-3", "1-4",
                                                     "2-3", "2-4", "3-3", "3-4", "4-3", "4-4"},
                                      .toMove = Side::Npc}
                              .deal());
    s.playerScoreBoard.score = 6;
    const HandState asked =
        askedGoOrStop(s, {"8-1", "12-4", "5-3", "5-4", "6-3", "6-4", "7-3", "7-4", "9-3", "9-4",
                          "10-3", "10-4", "8-3", "8-4", "11-3", "11-4"});
    const strong::GoStopValues v = strong::goStopValues(seenBy(asked, Side::Npc), TestBudget);
    EXPECT_GT(v.stop, 0);
    EXPECT_LT(v.go, v.stop);
    EXPECT_EQ(strong::answer(seenBy(asked, Side::Npc), TestBudget), 2);
}

TEST(StrongPlayer, ItsGoOrStopDoesNotDependOnTheCardsItCannotSee) {
    // Seven points and a close race: the values of Go and Stop are what it saw.
    HandState s = atStake(StackedHand{.player = {"2-1", "4-4", "6-2"},
                                      .npc = {"5-1", "6-1"},
                                      .floor = {"7-1", "10-1"},
                                      .playerGain = {"9-1", "10-2", "9-3", "9-4"},
                                      .toMove = Side::Npc}
                              .deal());
    const HandState asked =
        askedGoOrStop(s, {"1-1", "3-1", "8-1", "1-3", "1-4", "2-3", "2-4", "3-3", "3-4", "4-3",
                          "5-3", "5-4", "6-3", "6-4", "7-3", "7-4"});
    const strong::GoStopValues v = strong::goStopValues(seenBy(asked, Side::Npc), TestBudget);
    for (unsigned seed = 1; seed <= 3; ++seed) {
        const strong::GoStopValues again = strong::goStopValues(
            seenBy(hiddenShuffled(asked, Side::Npc, seed), Side::Npc), TestBudget);
        EXPECT_EQ(again.go, v.go) << "seed " << seed;
        EXPECT_EQ(again.stop, v.stop) << "seed " << seed;
    }

    // Searched a few hands at a time, as a page without threads does between frames, the
    // answer is the one searched in one go.
    strong::Search sliced = strong::Search::forAnswer(seenBy(asked, Side::Npc), TestBudget);
    int slices = 1;
    while (!sliced.advance(7))
        ++slices;
    EXPECT_GT(slices, 20);
    EXPECT_EQ(sliced.chosenAnswer(), strong::answer(seenBy(asked, Side::Npc), TestBudget));

    // Out of time before a single Go was played out, it takes the Stop's sure money.
    strong::Search untried = strong::Search::forAnswer(seenBy(asked, Side::Npc), TestBudget);
    untried.conclude();
    EXPECT_EQ(untried.chosenAnswer(), 2);
}

TEST(StrongPlayer, TheOpponentsOwnAnswerDecidesItsGoOrStop) {
    // With a thinking opponent the rules ask it instead of going by the fixed rule.
    for (const int answer : {1, 2}) {
        SCOPED_TRACE(answer);
        HandState s = atStake(
            StackedHand{.player = {"9-1", "10-1"}, .npc = {"5-1", "6-1"}, .toMove = Side::Npc}
                .deal());
        s.npcAnswers = true;
        s.npcGainCard = cards({"1-1", "3-1", "8-1", "1-3", "1-4", "2-3", "2-4", "3-3", "3-4", "4-3",
                               "4-4", "5-3", "5-4", "6-3", "6-4", "7-3", "7-4"});
        s.turn = number(Side::Npc);
        rules::calcScore(s).finish();
        RuleSteps end = rules::endOfNpcTurn(s);
        bool asked = false;
        while (const RuleEvent* e = end.next()) {
            if (e->kind == RuleEventKind::GoStopAsked) {
                asked = true;
                EXPECT_EQ(e->side, Side::Npc);
                EXPECT_TRUE(rules::answerQuestion(s, answer));
            }
        }
        EXPECT_TRUE(asked);
        if (answer == 1) {
            EXPECT_EQ(s.win, 0);
            EXPECT_EQ(s.npcScoreBoard.goCount, 1);
            EXPECT_EQ(s.turn, number(Side::Player));
        } else {
            EXPECT_EQ(s.win, static_cast<int>(Outcome::NpcWins));
        }
    }
}

TEST(StrongPlayer, TheOpponentIsAskedAboutItsSeptemberAnimal) {
    // Five points with the September animal among the captures: asked once, and "as pi"
    // makes it a double pi.
    for (const int answer : {1, 2}) {
        SCOPED_TRACE(answer);
        HandState s = atStake(
            StackedHand{.player = {"2-1", "4-4"}, .npc = {"5-1", "6-1"}, .toMove = Side::Npc}
                .deal());
        s.npcAnswers = true;
        s.npcGainCard = cards({"1-1", "3-1", "8-1", "9-1", "1-3", "1-4", "2-3", "2-4", "3-3", "3-4",
                               "4-3", "5-3", "5-4", "6-3", "6-4"});
        s.turn = number(Side::Npc);
        rules::calcScore(s).finish();
        ASSERT_GE(s.npcScore, 5);
        RuleSteps end = rules::endOfNpcTurn(s);
        int asked = 0;
        while (const RuleEvent* e = end.next()) {
            if (e->kind == RuleEventKind::SeptemberAnimalAsked) {
                ++asked;
                EXPECT_EQ(e->side, Side::Npc);
                EXPECT_TRUE(rules::answerQuestion(s, answer));
            }
        }
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(s.npcGainCard[positionOf(s.npcGainCard, "9-1")].values, answer == 1 ? 2 : 8);
        EXPECT_EQ(s.npcScoreBoard.gupi, ScoreBoard::GupiDecided);
    }
}

TEST(StrongPlayer, PlaysWholeHandsInEitherSeat) {
    ASSERT_NE(makeSeat("strong"), nullptr);
    const std::vector<std::string> names = seatNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "strong"), names.end());
    EXPECT_TRUE(makeSeat("strong")->answersForNpc());
    // "strong:N" is the search cut short after N played-out hands a decision.
    EXPECT_NE(makeSeat("strong:500"), nullptr);
    for (const char* bad : {"strong:", "strong:0", "strong:-5", "strong:5x", "strong:x"})
        EXPECT_EQ(makeSeat(bad), nullptr) << bad;
    EXPECT_FALSE(makeSeat("basic")->answersForNpc());

    for (const bool strongNpc : {true, false}) {
        SCOPED_TRACE(strongNpc);
        const std::unique_ptr<Seat> strongSeat = makeSeat("strong");
        const std::unique_ptr<Seat> basic = makeSeat("basic");
        Dealer dealer(strongNpc ? 3 : 4);
        HandState s;
        startHand(s, 1'000'000, 1'000'000, 100);
        const HandRunResult result =
            strongNpc ? runHand(s, dealer, *basic, *strongSeat, {.checkInvariants = true})
                      : runHand(s, dealer, *strongSeat, *basic, {.checkInvariants = true});
        EXPECT_EQ(result.fault, "");
        EXPECT_NE(result.win, 0);
        EXPECT_EQ(s.npcAnswers, strongNpc);
    }
}

}  // namespace
