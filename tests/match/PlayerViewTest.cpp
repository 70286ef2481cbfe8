// A player that chooses from its view alone cannot cheat: dealing the cards it cannot
// see (the other hand and the pile) anew among themselves changes nothing of its view,
// so the built-in player plays the same card and gives the same answers. The opponent's
// fixed priorities, which read the pile's top card, are caught by the same check.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>

#include "match/HandRunner.h"
#include "match/PlayerView.h"
#include "match/StackedHand.h"

namespace {

using namespace ruletest;

/// The hand with the cards `side` cannot see dealt anew: the other hand and the pile
/// keep their sizes, their cards are shuffled among them.
HandState unseenDealtAnew(const HandState& s, Side side, std::mt19937& random) {
    HandState other = s;
    std::vector<Card>& hand = other.handOf(::other(side));
    std::vector<Card> unseen = hand;
    unseen.insert(unseen.end(), other.pileCard.begin(), other.pileCard.end());
    std::shuffle(unseen.begin(), unseen.end(), random);
    const auto handSize = static_cast<std::ptrdiff_t>(hand.size());
    hand.assign(unseen.begin(), unseen.begin() + handSize);
    sortHand(hand);
    other.pileCard.assign(unseen.begin() + handSize, unseen.end());
    return other;
}

bool sameCards(std::span<const Card> a, std::span<const Card> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

bool sameView(const PlayerView& a, const PlayerView& b) {
    return a.side == b.side && sameCards(a.hand, b.hand) && sameCards(a.floor, b.floor) &&
           sameCards(a.ownCaptured, b.ownCaptured) && sameCards(a.otherCaptured, b.otherCaptured) &&
           a.pileCount == b.pileCount && a.otherHandCount == b.otherHandCount &&
           a.ownBoard == b.ownBoard && a.otherBoard == b.otherBoard && a.ownScore == b.ownScore &&
           a.otherScore == b.otherScore && a.waitingFor == b.waitingFor;
}

/// A seat that plays as `inner` and first looks at every hand it is asked to play.
class WatchingSeat final : public Seat {
  public:
    WatchingSeat(Seat& inner, std::function<void(const HandState&, Side)> watch)
        : inner_(inner), watch_(std::move(watch)) {}
    std::size_t chooseHandCard(const HandState& s, Side side) override {
        watch_(s, side);
        return inner_.chooseHandCard(s, side);
    }
    int chooseFloorCard(const HandState& s, Side side, const Card& first,
                        const Card& second) override {
        return inner_.chooseFloorCard(s, side, first, second);
    }
    int answer(const HandState& s, Side side) override { return inner_.answer(s, side); }

  private:
    Seat& inner_;
    std::function<void(const HandState&, Side)> watch_;
};

/// Plays hands of the seed (the built-in player against the fixed priorities) and
/// hands `watch` the hand at the start of every turn of either side.
void watchHands(std::uint64_t seed, const std::function<void(const HandState&, Side)>& watch) {
    const std::unique_ptr<Seat> player = makeSeat("auto");
    const std::unique_ptr<Seat> npc = makeSeat("basic");
    WatchingSeat watchedPlayer(*player, watch);
    WatchingSeat watchedNpc(*npc, watch);
    Dealer dealer(seed);
    HandState s;
    for (int hand = 0; hand < 3; ++hand) {
        startHand(s, 1000, 1000, 10);
        const HandRunResult result = runHand(s, dealer, watchedPlayer, watchedNpc);
        ASSERT_EQ(result.fault, "");
        s.whoFirst = result.win == 1 || result.win == 3 ? 1 : 2;
    }
}

class PlayerViewOfAHand : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(PlayerViewOfAHand, TheBuiltInPlayerChoosesTheSameWhateverItCannotSee) {
    const std::unique_ptr<Seat> builtIn = makeSeat("auto");
    std::mt19937 random(static_cast<std::mt19937::result_type>(GetParam()));
    int dealtAnew = 0;
    watchHands(GetParam(), [&](const HandState& s, Side side) {
        for (int deal = 0; deal < 3; ++deal) {
            const HandState other = unseenDealtAnew(s, side, random);
            if (differences(s, other).empty())
                continue;  // too few unseen cards left to deal them otherwise
            ++dealtAnew;
            EXPECT_TRUE(sameView(viewOf(s, side), viewOf(other, side)));
            EXPECT_EQ(builtIn->chooseHandCard(s, side), builtIn->chooseHandCard(other, side))
                << s << "\n"
                << other;

            // Its answer, were it asked Go or Stop now.
            HandState asked = s;
            HandState otherAsked = other;
            asked.turn = otherAsked.turn = static_cast<int>(Waiting::GoOrStop);
            EXPECT_EQ(builtIn->answer(asked, side), builtIn->answer(otherAsked, side));
        }
    });
    EXPECT_GT(dealtAnew, 100);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PlayerViewOfAHand, ::testing::Range<std::uint64_t>(1, 9));

TEST(PlayerViewCheck, CatchesAChoiceThatReadsThePile) {
    // The opponent's priorities read the pile's top card: for some hands, dealing the
    // unseen cards anew changes the card they play.
    std::mt19937 random(5);
    int changed = 0;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        watchHands(seed, [&](const HandState& s, Side side) {
            const HandState other = unseenDealtAnew(s, side, random);
            changed += rules::basicChoice(s, side) != rules::basicChoice(other, side) ? 1 : 0;
        });
    }
    EXPECT_GT(changed, 0);
}

}  // namespace
