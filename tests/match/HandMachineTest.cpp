// The hand machine against the rule steps run one by one: for many dealt hands and runs
// of hands it stops where the steps ask, with the same hand and the same events; a copy
// of the hand taken in any phase goes on exactly as the hand it was taken from, and on
// any legal way with every card in its place; and whatever the hand does not take now is
// refused with a reason and changes nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "match/AnyLegalSeat.h"
#include "match/HandMachine.h"
#include "match/HandRunner.h"
#include "match/StackedHand.h"
#include "scoring/Settlement.h"

namespace {

using namespace ruletest;

/// The hand as the steps run one by one leave it: they keep no phase.
HandState withoutPhase(HandState s) {
    s.phase = Phase{};
    return s;
}

/// A point the hand waited at (or its end), and the events since the point before.
struct Stop {
    HandState hand;
    std::vector<RuleEvent> events;
};

/// The two seats of a drive, made afresh for each drive so that each gives the same
/// choices from the same hands.
struct Seats {
    std::unique_ptr<Seat> player;
    std::unique_ptr<Seat> npc;
};

Seats seatsFor(const std::string& kind, std::uint64_t seed) {
    if (kind == "basic")
        return {makeSeat("basic"), makeSeat("basic")};
    if (kind == "auto-any")
        return {makeSeat("auto"), std::make_unique<AnyLegalSeat>(seed, true)};
    return {std::make_unique<AnyLegalSeat>(seed),
            std::make_unique<AnyLegalSeat>(seed * 7 + 1, true)};
}

/// Four of a month is answered by the player's seat; an answer the question does not take
/// becomes the last one it does, as the rules-only runner makes it.
int fourOfAMonthAnswer(const HandState& s, Seat& player) {
    const int wanted = player.answer(s, Side::Player);
    const std::vector<int> legal = rules::legalAnswers(s);
    return std::find(legal.begin(), legal.end(), wanted) != legal.end() ? wanted : legal.back();
}

/// The hand through the rule steps run one by one, in the rules-only runner's order, with
/// the hand and the events at every point it waits.
std::vector<Stop> byTheSteps(HandState& s, Dealer& dealer, Seat& player, Seat& npc) {
    const rules::RuleContext ctx;
    std::vector<Stop> stops;
    std::vector<RuleEvent> events;
    auto stop = [&] {
        stops.push_back({s, events});
        events.clear();
    };
    dealer.deal(s);
    s.npcAnswers = npc.answersForNpc();
    for (const Card& c : s.floorCard)
        s.floor.addfloorCard(c);
    rules::chooseLeader(s);
    events = rules::takeOpeningBonuses(s).collect();
    rules::countPi(s, sideOf(s.whoFirst));
    if (rules::checkFourOfAMonth(s)) {
        stop();
        rules::answerQuestion(s, fourOfAMonthAnswer(s, player));
        for (const RuleEvent& e : rules::answerFourOfAMonth(s).collect())
            events.push_back(e);
    }
    for (int turns = 0; s.win == 0 && turns < 200; ++turns) {
        const Side side = sideOf(s.turn);
        Seat& seat = side == Side::Player ? player : npc;
        rules::startTurn(s, side);
        stop();
        RuleSteps turn = rules::playTurn(s, side, seat.chooseHandCard(s, side), ctx);
        while (const RuleEvent* e = turn.next()) {
            events.push_back(*e);
            if (e->kind == RuleEventKind::FloorChoiceAsked) {
                stop();
                rules::answerFloorChoice(s, seat.chooseFloorCard(s, side, e->card, e->other));
            } else if (e->kind == RuleEventKind::SeptemberAnimalAsked ||
                       e->kind == RuleEventKind::GoStopAsked) {
                stop();
                rules::answerQuestion(s, seat.answer(s, side));
            }
        }
    }
    stop();
    return stops;
}

/// The seat's choice in the hand's phase, as an action.
Action choiceOf(const HandState& s, Seat& player, Seat& npc) {
    const Side side = s.phase.side;
    Seat& seat = side == Side::Player ? player : npc;
    switch (s.phase.kind) {
        case PhaseKind::PlayCard:
            return Action::Play{s.handOf(side)[seat.chooseHandCard(s, side)].fileName};
        case PhaseKind::FloorChoice:
            return Action::ChooseFloor{
                seat.chooseFloorCard(s, side, s.phase.first, s.phase.second)};
        case PhaseKind::FourOfAMonth:
            return Action::Answer{fourOfAMonthAnswer(s, player)};
        default:
            return Action::Answer{seat.answer(s, side)};
    }
}

/// What `turn` says while the hand is in `phase`, as the steps write it.
int turnIn(const Phase& phase) {
    switch (phase.kind) {
        case PhaseKind::PlayCard:
            return number(phase.side);
        case PhaseKind::FloorChoice:
            return static_cast<int>(Waiting::FloorChoice);
        case PhaseKind::GoStop:
            return static_cast<int>(Waiting::GoOrStop);
        case PhaseKind::FourOfAMonth:
            return static_cast<int>(Waiting::FourOfAMonth);
        case PhaseKind::SeptemberAnimal:
            return static_cast<int>(Waiting::SeptemberAnimal);
        default:
            return 0;
    }
}

/// The same hand through the machine, the seats choosing at each phase.
std::vector<Stop> byTheMachine(HandState& s, Dealer& dealer, Seat& player, Seat& npc) {
    std::vector<Stop> stops;
    s.npcAnswers = npc.answersForNpc();
    rules::Applied applied = rules::apply(s, Action::nextDeal(dealer));
    for (int actions = 0; actions < 400; ++actions) {
        EXPECT_EQ(applied.refusal, "");
        EXPECT_EQ(s.turn, turnIn(s.phase)) << phaseName(s.phase.kind);
        stops.push_back({s, applied.events});
        if (s.phase.kind == PhaseKind::Over || applied.refused())
            break;
        applied = rules::apply(s, choiceOf(s, player, npc));
    }
    return stops;
}

/// Plays a run of hands with `drive`, the deal, the leader, the multipliers and the money
/// carried on from hand to hand as a run does; the stops of each hand.
template <typename Drive>
std::vector<std::vector<Stop>> runOf(const std::string& seatKind, std::uint64_t seed, int hands,
                                     Drive drive) {
    Seats seats = seatsFor(seatKind, seed);
    Dealer dealer(seed);
    HandState s;
    CarryOver carry;
    Purses purses{100000, 100000};
    std::vector<std::vector<Stop>> run;
    for (int hand = 0; hand < hands; ++hand) {
        s.whoFirst = carry.whoFirst;
        s.nagari = carry.nagari;
        s.pushCount = carry.pushCount;
        startHand(s, purses.player, purses.npc, 10);
        run.push_back(drive(s, dealer, *seats.player, *seats.npc));
        if (s.win < 1 || s.win > 4)
            break;
        const HandEnd end = endOfHand(s.win, s.playerScoreBoard, s.npcScoreBoard,
                                      {s.whoFirst, s.nagari, s.pushCount}, purses);
        carry = afterAnotherHand(end.next);
        purses = end.allIn ? Purses{100000, 100000} : end.purses;
    }
    return run;
}

class HandMachineAgainstTheSteps : public ::testing::TestWithParam<const char*> {};

TEST_P(HandMachineAgainstTheSteps, StopsWhereTheStepsAskWithTheSameHandAndEvents) {
    const std::string seatKind = GetParam();
    int questions = 0;
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const auto steps = runOf(seatKind, seed, 3, byTheSteps);
        const auto machine = runOf(seatKind, seed, 3, byTheMachine);
        ASSERT_EQ(machine.size(), steps.size());
        for (std::size_t hand = 0; hand < steps.size(); ++hand) {
            ASSERT_EQ(machine[hand].size(), steps[hand].size()) << "hand " << hand;
            for (std::size_t k = 0; k < steps[hand].size(); ++k) {
                const Stop& want = steps[hand][k];
                const Stop& got = machine[hand][k];
                ASSERT_EQ(differences(withoutPhase(got.hand), want.hand), "")
                    << "hand " << hand << ", stop " << k;
                ASSERT_EQ(got.events, want.events)
                    << "hand " << hand << ", stop " << k << "\nmachine:\n"
                    << lines(got.events) << "steps:\n"
                    << lines(want.events);
                questions += isQuestion(got.hand.phase.kind) ? 1 : 0;
            }
        }

        // The rules-only runner ends the first hand where both do.
        Seats seats = seatsFor(seatKind, seed);
        Dealer dealer(seed);
        HandState s;
        startHand(s, 100000, 100000, 10);
        const HandRunResult result = runHand(s, dealer, *seats.player, *seats.npc);
        EXPECT_EQ(result.win, s.win);
        EXPECT_EQ(differences(withoutPhase(s), steps.front().back().hand), "");
    }
    EXPECT_GT(questions, 0) << "no question was asked: the seats answer nothing";
}

INSTANTIATE_TEST_SUITE_P(Seats, HandMachineAgainstTheSteps,
                         ::testing::Values("basic", "auto-any", "any"), [](const auto& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(HandMachineAgainstTheRunner, ADealWithTheHandsSwappedPlaysAsTheRunnerPlaysIt) {
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Seats forRunner = seatsFor("auto-any", seed);
        Dealer dealer(seed);
        HandState byRunner;
        startHand(byRunner, 100000, 100000, 10);
        runHand(byRunner, dealer, *forRunner.player, *forRunner.npc, {.swapHands = true});

        Seats forMachine = seatsFor("auto-any", seed);
        HandState s;
        startHand(s, 100000, 100000, 10);
        s.npcAnswers = forMachine.npc->answersForNpc();
        Action::Deal deal = Action::dealFromSeed(seed);
        deal.swapHands = true;
        ASSERT_EQ(rules::apply(s, deal).refusal, "");
        for (int actions = 0; s.phase.kind != PhaseKind::Over && actions < 400; ++actions)
            ASSERT_EQ(rules::apply(s, choiceOf(s, *forMachine.player, *forMachine.npc)).refusal,
                      "");
        EXPECT_EQ(differences(s, byRunner), "");
    }
}

// --- copies from every phase -----------------------------------------------------------

/// A legal action at random; the deal is the one of `dealSeed`.
Action anyLegal(const HandState& s, engine::Random& random, std::uint64_t dealSeed) {
    if (s.phase.kind == PhaseKind::Deal)
        return Action::dealFromSeed(dealSeed);
    const std::vector<Action> legal = rules::legalActions(s);
    return legal[static_cast<std::size_t>(random.range(0, static_cast<int>(legal.size()) - 1))];
}

/// What must hold in every phase: every card in one place (held bonus cards included), a
/// side's score as its captures count at the end of a turn that counted it, and legal
/// actions exactly while the hand is not over.
std::string phaseFaults(const HandState& s, const rules::Applied& applied) {
    std::string faults = cardsOutOfPlace(s);
    const bool turnOver = s.phase.kind == PhaseKind::PlayCard || s.phase.kind == PhaseKind::Over;
    for (const Side side : {Side::Player, Side::Npc}) {
        const bool counted =
            std::any_of(applied.events.begin(), applied.events.end(), [side](const RuleEvent& e) {
                return e.kind == RuleEventKind::ScoreCounted && e.side == side;
            });
        if (turnOver && counted)
            faults.append(scoreMismatch(s, side));
    }
    const bool over = s.phase.kind == PhaseKind::Over;
    if (over != rules::legalActions(s).empty())
        faults.append("legal actions while over, or none before\n");
    if (over && (s.win < 1 || s.win > 4))
        faults.append("over without an outcome\n");
    return faults;
}

/// A hand played on from `s` with random legal actions to its end, every phase checked.
void playOnAtRandom(HandState s, std::uint64_t seed, std::set<PhaseKind>& seen) {
    engine::Random random(seed);
    for (int actions = 0; s.phase.kind != PhaseKind::Over; ++actions) {
        ASSERT_LT(actions, 400) << "the hand does not end: " << s;
        seen.insert(s.phase.kind);
        const Action action = anyLegal(s, random, seed);
        const rules::Applied applied = rules::apply(s, action);
        ASSERT_EQ(applied.refusal, "") << describe(action);
        ASSERT_EQ(phaseFaults(s, applied), "") << describe(action) << " in " << s;
    }
}

TEST(HandMachineCopies, ACopyFromAnyPhaseGoesOnAsTheHandAndOnAnyLegalWay) {
    std::set<PhaseKind> seen;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // One hand played through at random, each phase kept with the action taken in it
        // and what followed.
        HandState s;
        startHand(s, 100000, 100000, 10);
        s.npcAnswers = seed % 2 == 0;
        engine::Random random(seed);
        std::vector<HandState> phases{s};
        std::vector<Action> actions;
        std::vector<std::vector<RuleEvent>> events;
        while (s.phase.kind != PhaseKind::Over && actions.size() < 400) {
            actions.push_back(anyLegal(s, random, seed));
            events.push_back(rules::apply(s, actions.back()).events);
            phases.push_back(s);
        }
        ASSERT_EQ(s.phase.kind, PhaseKind::Over);

        for (std::size_t k = 0; k < actions.size(); ++k) {
            // The copy goes on with the same actions to the same hands and events.
            HandState copy = phases[k];
            for (std::size_t j = k; j < actions.size(); ++j) {
                const rules::Applied applied = rules::apply(copy, actions[j]);
                ASSERT_EQ(applied.events, events[j]) << "from phase " << k << ", action " << j;
                ASSERT_EQ(differences(copy, phases[j + 1]), "")
                    << "from phase " << k << ", action " << j;
            }
            // And on any other legal way, keeping every card and the score.
            playOnAtRandom(phases[k], seed * 1000 + k, seen);
        }
    }
    for (const PhaseKind kind :
         {PhaseKind::Deal, PhaseKind::FourOfAMonth, PhaseKind::PlayCard, PhaseKind::FloorChoice,
          PhaseKind::SeptemberAnimal, PhaseKind::GoStop}) {
        EXPECT_TRUE(seen.contains(kind)) << phaseName(kind) << " was never reached";
    }
}

// --- refusals ---------------------------------------------------------------------------

/// Actions of every kind, legal or not in any phase: deals good and bad, every card of
/// the deck and names of none, floor choices and answers in and out of range.
std::vector<Action> probes() {
    std::vector<Action> out{Action::Deal{Dealer::identityPermutation()}, Action::Deal{},
                            Action::Play{""}, Action::Play{"14-1"}, Action::Play{"1_0_bomb"}};
    for (const Card& c : buildDeck())
        out.emplace_back(Action::Play{c.fileName});
    for (const int i : {-1, 0, 1, 2})
        out.emplace_back(Action::ChooseFloor{i});
    for (const int a : {-1, 0, 1, 2, 3})
        out.emplace_back(Action::Answer{a});
    return out;
}

TEST(HandMachineRefusals, WhatIsNotLegalNowIsRefusedWithAReasonAndChangesNothing) {
    const std::vector<Action> tried = probes();
    std::set<PhaseKind> seen;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        HandState s;
        startHand(s, 100000, 100000, 10);
        s.npcAnswers = true;
        engine::Random random(seed);
        for (int actions = 0; actions < 400; ++actions) {
            seen.insert(s.phase.kind);
            const std::vector<Action> legal = rules::legalActions(s);
            for (const Action& action : tried) {
                const bool isLegal = std::find(legal.begin(), legal.end(), action) != legal.end();
                const std::string why = rules::refusalOf(s, action);
                ASSERT_EQ(why.empty(), isLegal)
                    << describe(action) << " in " << phaseName(s.phase.kind) << ": " << why;
                if (isLegal)
                    continue;
                HandState tries = s;
                const rules::Applied applied = rules::apply(tries, action);
                ASSERT_EQ(applied.refusal, why);
                EXPECT_TRUE(applied.events.empty());
                ASSERT_EQ(differences(tries, s), "") << describe(action);
            }
            if (s.phase.kind == PhaseKind::Over)
                break;
            rules::apply(s, anyLegal(s, random, seed));
        }
    }
    EXPECT_TRUE(seen.contains(PhaseKind::FloorChoice) && seen.contains(PhaseKind::GoStop));
}

TEST(HandMachineRefusals, SaySimplyWhatIsWrong) {
    HandState s;
    startHand(s, 100000, 100000, 10);
    std::array<int, DeckSize> twice = Dealer::identityPermutation();
    twice[1] = twice[0];
    EXPECT_EQ(rules::refusalOf(s, Action::Deal{twice}), "the deal is no order of the 50 cards");
    EXPECT_EQ(rules::refusalOf(s, Action::Play{"1-1"}), "the hand waits for the deal, not a card");

    // The first deal of seed 3 is the player's to lead.
    ASSERT_EQ(rules::apply(s, Action::dealFromSeed(3)).refusal, "");
    ASSERT_EQ(s.phase.kind, PhaseKind::PlayCard);
    ASSERT_EQ(s.phase.side, Side::Player);
    const std::string npcCard = s.npcCard.front().fileName;
    struct Case {
        Action action;
        std::string why;
    };
    for (const Case& c : std::vector<Case>{
             {Action::Play{npcCard}, "\"" + npcCard + "\" is not in the player's hand"},
             {Action::Play{"14-1"}, "\"14-1\" is not in the player's hand"},
             {Action::ChooseFloor{0}, "the hand waits for the player's card, not a floor choice"},
             {Action::Answer{1}, "the hand waits for the player's card, not an answer"},
             {Action::dealFromSeed(3), "the hand waits for the player's card, not a deal"},
         }) {
        EXPECT_EQ(rules::refusalOf(s, c.action), c.why) << describe(c.action);
    }
}

}  // namespace
