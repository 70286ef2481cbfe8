// The driver and the machine taken one event at a time: an action stepped event by event
// gives the events `apply` gives and leaves the same hand, with the hand at each event as
// it stands at that moment (the card played still in the hand, the pile one shorter at
// its draw, the score counted at its count, the outcome at the hand's end); an action
// the hand does not take gives no event and changes nothing; and the driver stops at a
// seat's choice the hand refuses, with the reason, where its watcher says, or at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "match/AnyLegalSeat.h"
#include "match/HandDriver.h"
#include "match/HandRunner.h"

namespace {

using namespace ruletest;

/// What an event says of the hand, checked against the hand as it stands at the event;
/// empty when they agree.
struct EventsSayTheTruth {
    std::size_t pileBefore = 0;

    std::string check(const HandState& s, const RuleEvent& e) {
        std::string wrong;
        switch (e.kind) {
            case RuleEventKind::Played: {
                const std::vector<Card>& hand = s.handOf(e.side);
                if (std::none_of(hand.begin(), hand.end(),
                                 [&](const Card& c) { return c.fileName == e.card.fileName; }))
                    wrong = "the played card is no longer in the hand";
                break;
            }
            case RuleEventKind::PileDrawn:
                if (s.pileCard.size() + 1 != pileBefore)
                    wrong = "the pile is not one shorter at its draw";
                break;
            case RuleEventKind::ScoreCounted:
                if (s.scoreOf(e.side) != e.count)
                    wrong = "the score is not the one counted";
                break;
            case RuleEventKind::HandEnded:
                if (s.win != e.count)
                    wrong = "the outcome is not set at the hand's end";
                break;
            default:
                break;
        }
        pileBefore = s.pileCard.size();
        return wrong;
    }
};

/// A hand at its deal, dealt from `seed`.
HandState dealtFrom(std::uint64_t seed) {
    HandState s;
    startHand(s, 100000, 100000, 10);
    s.npcAnswers = seed % 2 == 0;
    return s;
}

TEST(HandMachineStepping, GivesApplysEventsOneAtATimeWithTheHandAsItStands) {
    int events = 0;
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        AnyLegalSeat player(seed, false);
        AnyLegalSeat npc(seed * 7 + 1, true);
        HandState s = dealtFrom(seed);
        Action action = Action::dealFromSeed(seed);
        for (int actions = 0; actions < HandDriver::MostActions; ++actions) {
            SCOPED_TRACE(describe(action));
            HandState batch = s;
            const rules::Applied applied = rules::apply(batch, action);
            ASSERT_EQ(applied.refusal, "");

            EventsSayTheTruth truth{s.pileCard.size()};
            std::vector<RuleEvent> stepped;
            rules::Stepping stepping(s, action);
            ASSERT_FALSE(stepping.refused());
            while (const RuleEvent* e = stepping.next()) {
                ASSERT_EQ(truth.check(s, *e), "") << describe(*e);
                stepped.push_back(*e);
            }
            EXPECT_EQ(stepping.next(), nullptr) << "a done action stays done";
            ASSERT_EQ(stepped, applied.events);
            ASSERT_EQ(differences(s, batch), "");
            events += static_cast<int>(stepped.size());

            if (s.phase.kind == PhaseKind::Over)
                break;
            action = (s.phase.side == Side::Player ? player : npc).choose(s, s.phase.side);
        }
        EXPECT_EQ(s.phase.kind, PhaseKind::Over);
    }
    EXPECT_GT(events, 150 * 20);
}

TEST(HandMachineStepping, RefusesWhatTheHandDoesNotTakeWithNoEventAndNoChange) {
    HandState s = dealtFrom(5);
    ASSERT_EQ(rules::apply(s, Action::dealFromSeed(5)).refusal, "");
    if (s.phase.kind == PhaseKind::FourOfAMonth) {
        ASSERT_EQ(rules::apply(s, Action::Answer{2}).refusal, "");
    }
    ASSERT_EQ(s.phase.kind, PhaseKind::PlayCard);
    const HandState before = s;
    for (const Action& wrong : {Action(Action::Play{"no-card"}), Action(Action::ChooseFloor{0}),
                                Action(Action::Answer{1}), Action(Action::dealFromSeed(6))}) {
        SCOPED_TRACE(describe(wrong));
        rules::Stepping stepping(s, wrong);
        EXPECT_EQ(stepping.refusal(), rules::refusalOf(before, wrong));
        EXPECT_TRUE(stepping.refused());
        EXPECT_EQ(stepping.next(), nullptr);
        EXPECT_EQ(differences(s, before), "");
    }
}

/// A seat that plays, on its `wrongAt`-th card, a card its hand does not hold.
class WrongCardSeat final : public Seat {
  public:
    explicit WrongCardSeat(int wrongAt) : wrongAt_(wrongAt) {}
    std::size_t chooseHandCard(const HandState& s, Side side) override {
        return cards_++ == wrongAt_ ? s.handOf(side).size() : 0;
    }
    int chooseFloorCard(const HandState&, Side, const Card&, const Card&) override { return 0; }
    int answer(const HandState& s, Side) override { return rules::legalAnswers(s).back(); }

  private:
    int wrongAt_;
    int cards_ = 0;
};

/// Counts the actions it sees and ends the drive after `stopAfter` of them.
class StoppingWatch final : public HandWatcher {
  public:
    explicit StoppingWatch(int stopAfter) : stopAfter_(stopAfter) {}
    void event(const HandState&, const RuleEvent&) override { ++events; }
    bool acted(const HandState&, const Action&) override { return ++actions < stopAfter_; }

    int actions = 0;
    int events = 0;

  private:
    int stopAfter_;
};

TEST(HandDriver, StopsAtARefusedChoiceWhereTheWatcherSaysOrAtTheEnd) {
    struct Case {
        int wrongAt;    ///< the player's card that is no card of his hand; -1 none
        int stopAfter;  ///< the actions the watcher lets happen
        bool faulted;
        bool over;
    };
    for (const Case c :
         {Case{-1, 100000, false, true}, Case{2, 100000, true, false}, Case{-1, 3, false, false}}) {
        SCOPED_TRACE("wrong card " + std::to_string(c.wrongAt) + ", stop after " +
                     std::to_string(c.stopAfter));
        WrongCardSeat player(c.wrongAt);
        AnyLegalSeat npc(11);
        HandDriver driver(player, npc);
        HandState s = dealtFrom(11);
        ASSERT_EQ(driver.act(s, Action::dealFromSeed(11)), "");
        StoppingWatch watch(c.stopAfter);
        const HandState before = s;
        const std::string fault = driver.run(s, &watch);
        EXPECT_EQ(!fault.empty(), c.faulted) << fault;
        if (c.faulted) {
            EXPECT_NE(fault.find("is not in the player's hand"), std::string::npos) << fault;
        }
        EXPECT_EQ(s.phase.kind == PhaseKind::Over, c.over);
        EXPECT_NE(differences(s, before), "") << "the drive moved the hand on";
        EXPECT_GT(watch.events, 0);
        if (!c.faulted && !c.over) {
            EXPECT_EQ(watch.actions, c.stopAfter);
        }
    }
}

TEST(HandDriver, WaitsForTheDealBeforeItDrives) {
    AnyLegalSeat player(1);
    AnyLegalSeat npc(2);
    HandDriver driver(player, npc);
    HandState s = dealtFrom(1);
    EXPECT_EQ(driver.run(s), "the hand waits for its deal");
    EXPECT_NE(driver.act(s, Action::Answer{1}), "");
    EXPECT_EQ(s.phase.kind, PhaseKind::Deal);
}

}  // namespace
