// The deal: counts, the shuffle permutation across deals, the deal animations' flags on
// the virtual clock, and the pick waits by game speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "presentation/CardInit.h"
#include "presentation/CardObject.h"
#include "engine/HeadlessWorld.h"
#include "table/GameManager.h"

namespace {

// Runs CardInit alone in a headless world that holds the objects the deal works with, the card
// back "cover" and the landing effect "beat". The run seed and the run state of CardInit and
// GameManager are static and outlive a test, so SetUp puts them back to a known start and the
// expected hands don't depend on which test ran before.
class DealTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Random::setRunSeed(1234);
        CardInit::resetRunState();
        GameManager::resetRunState();
        hw.world().createObject("cover");
        // Hidden from the start, so the landing test can check that the effect is hidden again
        // once a card has landed.
        hw.world().createObject("beat").setRendererEnabled(false);
        cards = &hw.world().createObject("GameObject").addComponent<CardInit>();
    }
    // Without this the fixed seed would stay in force for later tests in the same program.
    void TearDown() override { engine::Random::setRunSeed(std::nullopt); }

    engine::HeadlessWorld hw;
    CardInit* cards = nullptr;
};

// The four lists add up to 10 + 10 + 8 + 22 = 50, so 50 distinct file names mean that no card is
// lost or dealt twice. It runs 40 deals in a row because each shuffle goes on from the permutation
// the last deal left behind.
TEST_F(DealTest, EveryDealIsThePermutationOfTheWholeDeckWithItsCounts) {
    for (int deal = 0; deal < 40; ++deal) {
        cards->stageInit();
        ASSERT_EQ(cards->getPlayerCard().size(), 10u);
        ASSERT_EQ(cards->getNpcCard().size(), 10u);
        ASSERT_EQ(cards->getFloorCard().size(), 8u);
        ASSERT_EQ(cards->getPileCard().size(), 22u);
        std::set<std::string> seen;
        for (const auto* list :
             {&cards->getPlayerCard(), &cards->getNpcCard(), &cards->getFloorCard(), &cards->getPileCard()}) {
            for (const Card& c : *list)
                seen.insert(c.fileName);
        }
        ASSERT_EQ(seen.size(), 50u) << "deal " << deal;
        // `perm` is a copy, so sorting it leaves the permutation for the next deal as it was.
        // Sorted, it must read 0 to 49.
        auto perm = CardInit::shufflePermutation();
        std::sort(perm.begin(), perm.end());
        for (int i = 0; i < 50; ++i)
            ASSERT_EQ(perm[static_cast<std::size_t>(i)], i);
        EXPECT_TRUE(std::is_sorted(cards->getPlayerCard().begin(), cards->getPlayerCard().end(), Asc{}));
        EXPECT_TRUE(std::is_sorted(cards->getNpcCard().begin(), cards->getNpcCard().end(), Asc{}));
        hw.runFrames(1);  // the old objects go, as with a scene reload
        // Card objects are named after their file name plus "(Clone)". The next deal creates the
        // same names again, so the old ones have to go first or a lookup by name could find a card
        // of the last deal.
        for (auto* o : hw.world().objects()) {
            if (o->name().find("(Clone)") != std::string::npos)
                hw.world().destroy(*o);
        }
        hw.runFrames(1);
    }
}

TEST_F(DealTest, TheSameSeedDealsTheSameHandAndTheShuffleGoesOnFromTheLastDeal) {
    cards->stageInit();
    // A copy, not a reference: the later deals refill the pile list, and the comparisons need the
    // first one as it was.
    const auto first = cards->getPileCard();
    cards->stageInit();
    EXPECT_NE(cards->getPileCard(), first) << "the second deal shuffles the permutation on";

    // The seed is not set again here, so the reset by itself has to bring back both the starting
    // permutation and the same run of random numbers.
    CardInit::resetRunState();
    cards->stageInit();
    EXPECT_EQ(cards->getPileCard(), first) << "a new run with the same seed repeats";
}

TEST_F(DealTest, PileCardsAndBacksLieInTheirStack) {
    cards->stageInit();
    // The pile has 22 cards at places 0 to 21, so the last card in the list lies at place 21 and
    // its back is cover_21. A cover_22 would mean one back too many.
    const auto& top = cards->getPileCard().back();
    EXPECT_EQ(cardObject(cards->world(), top)->position(), pileCardPosition(21));
    auto* back = hw.world().find("cover_21");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->position(), pileCoverPosition(21));
    // Compared with plain numbers as well, so a change inside pileCoverPosition can't pass just
    // because both sides of the check above use it.
    EXPECT_NEAR(back->position().y, 4.89f + 0.21f, 1e-5);
    EXPECT_EQ(hw.world().find("cover_22"), nullptr);
}

// The three deals start with no frame run between them, so they share one clock. At 60 frames a
// second the hands' 1.01 s falls between frames 60 and 61, and the floor's 1.06 s between frames
// 63 and 64; the checks sit on both sides of each.
TEST_F(DealTest, DealFlagsTurnTrueWhenTheLastBackLandsAndNotAFrameBefore) {
    cards->stageInit();
    cards->drawPlayerDeck();
    bool floorDealt = false;
    cards->onFloorDealt = [&floorDealt] { floorDealt = true; };
    cards->drawNpcDeck();
    cards->drawFloor();
    // One back per dealt card: 10 for the player, 10 for the opponent and 8 for the floor.
    EXPECT_EQ(hw.world().findWithTag("Cover").size(), 28u);
    EXPECT_EQ(hw.platform().audio.played(),
              (std::vector<std::string>{"PaeDivPlayer", "PaeDivPlayer", "PaeDivPlayer"}));

    // Hands: the last back starts after 9 x 0.09 s and flies 0.2 s: it lands at 1.01 s.
    hw.runFrames(60);  // 1.000 s
    EXPECT_FALSE(CardInit::bCompleteAni);
    EXPECT_FALSE(CardInit::bCompleteNpc);
    hw.runFrames(1);  // 1.017 s
    EXPECT_TRUE(CardInit::bCompleteAni);
    EXPECT_TRUE(CardInit::bCompleteNpc);

    // The floor: 7 x 0.08 s + 0.5 s = 1.06 s.
    hw.runFrames(2);  // 1.050 s
    EXPECT_FALSE(floorDealt);
    hw.runFrames(1);  // 1.067 s
    EXPECT_TRUE(floorDealt);

    // The first ten backs are the player's because drawPlayerDeck was called first; changing the
    // order of the calls above would break this indexing.
    auto backs = hw.world().findWithTag("Cover");
    for (int i = 0; i < 10; ++i) {
        const auto* b = backs[static_cast<std::size_t>(i)];
        EXPECT_EQ(b->position(), playerDeck[static_cast<std::size_t>(i)]) << i;
        EXPECT_FLOAT_EQ(b->scale().x, 1.35f);
    }
}

TEST_F(DealTest, PickWaitsFollowTheGameSpeed) {
    cards->stageInit();
    const Card card = cards->getPlayerCard().front();
    struct Case {
        int who;
        int speed;
        int frames;  // frames until the pick is over (0: it ends at once)
    };
    // Waits are counted in frames of 1/60 s: 0.5 s is 30 frames, 0.2 s is 12 and 0.1 s is 6. The
    // bomb's 0.01 s is shorter than a frame and still costs one.
    const Case cases[] = {
        {1, 0, 30}, {1, 1, 30}, {1, 2, 6},  {1, 7, 0},  // the opponent's card: 0.5 / 0.1 / none
        {2, 0, 12}, {2, 1, 12}, {2, 2, 6},  {2, 3, 0},  // the player's card: 0.2 / 0.1 / none
        {3, 1, 30}, {3, 2, 6},  {3, -1, 0},             // the pile's card
        {4, 1, 1},  {4, 2, 1},  {4, 9, 1},              // a bomb: 0.01 s whatever the speed
        {6, 1, 0},                                      // anything else: nothing
    };
    for (const Case& c : cases) {
        hw.platform().prefs.setInt("Gamespeed", c.speed);
        auto pick = cards->startRoutine(cards->DrawPick(card, c.who));
        int frames = 0;
        // The check comes before the first frame, so a pick that ends inside startRoutine counts
        // 0. The limit of 100, well above the longest wait of 30, stops a pick that never ends
        // from hanging the test.
        while (!pick.finished() && frames < 100) {
            hw.runFrames(1);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << "who " << c.who << " speed " << c.speed;
    }
}

TEST_F(DealTest, LandingOnACardOfItsMonthStacksItWithTheLandingEffect) {
    cards->stageInit();
    const Card first(3, "3-1", 16);
    const Card second(3, "3-3", 1);
    // The rules place each card in the grid; the deck shows it landing there.
    auto land = [this](const Card& card, int from) {
        const std::optional<FloorCell> cell = cards->floorGrid().findPlace(card);
        // A failed ASSERT leaves this lambda but not the test, so the checks further down would
        // still run.
        ASSERT_TRUE(cell);
        cards->addfloorCard(card);
        cards->startRoutine(cards->checkFloorCard(card, *cell, from));
        hw.runFor(1);
    };
    land(first, 2);
    land(second, 3);
    // Cards of one month share the first index of the grid; the second index follows the order in
    // which they landed.
    EXPECT_EQ(cards->floorGrid().at(0, 0).fileName, "3-1");
    EXPECT_EQ(cards->floorGrid().at(0, 1).fileName, "3-3");
    EXPECT_EQ(cardObject(cards->world(), first)->position(), floorDeck[0]);
    // The second card lies 0.1 to the right and 0.1 down, and its lower z puts it in front of the
    // first, so both stay visible.
    const engine::Vec3 stacked = floorDeck[0] + engine::Vec3{0.1f, -0.1f, -0.7f};
    EXPECT_EQ(cardObject(cards->world(), second)->position(), stacked);
    EXPECT_FALSE(hw.world().find("beat")->rendererEnabled());
    EXPECT_EQ(hw.platform().audio.played(), (std::vector<std::string>{"CardHitFloor", "getCard"}));
}

}  // namespace
