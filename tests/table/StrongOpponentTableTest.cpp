// The thinking opponent at the table: the preference "Opponent" chooses it when a hand
// starts, it answers its own questions there, and a headless table plays it the same
// way every time.
#include <atomic>
#include <memory>
#include <string>

#include "content/GameContent.h"
#include "match/Dealer.h"
#include "persistence/FileManager.h"
#include "table/OpponentThinker.h"
#include "table/TableFixture.h"

namespace {

class StrongOpponentTable : public GameTableTest {
  protected:
    /// Plays one hand with the built-in player against the opponent the preference
    /// names; the cards the opponent's turns played, in order.
    std::string playHand(int opponent) {
        hw->platform().prefs.setInt("Opponent", opponent);
        content::installAutoplay(hw->world());
        FileManager::Instance()->userdata = {makeNewRecord("20260101")};
        boot();
        EXPECT_TRUE(hw->runUntil([] { return GameManager::win != 0; }, 900));
        EXPECT_EQ(GameManager::hand.npcAnswers, opponent == 1);
        std::string played;
        for (const engine::RecordedEvent& e : events("play"))
            played.append(std::to_string(e.t)).append(e.value.dump()).append(" ");
        return played;
    }
};

TEST_F(StrongOpponentTable, AWindowThatSleepsWhileNothingMovesWakesForItsThought) {
    // The opponent leads and thinks on a thread: the table waits on nothing the world
    // can see, and a window that sleeps while nothing is due must still come back to
    // take the card it chose.
    hw->platform().prefs.setInt("Opponent", 1);
    hw->world().services().longWork = engine::LongWork::OnAThread;
    FileManager::Instance()->userdata = {makeNewRecord("20260101")};
    GameManager::whoFirst = 1;
    boot();
    ASSERT_TRUE(hw->runAsWindow([this] { return gm().turn_ing == 2; }, 1e6))
        << "the window slept through the opponent's thought";
    EXPECT_FALSE(events("play").empty()) << "the opponent played its card";
}

TEST_F(StrongOpponentTable, ThePreferenceChoosesTheOpponentAndItPlaysRepeatably) {
    const std::string basic = playHand(0);
    TearDown();
    SetUp();
    const std::string strong = playHand(1);
    const int strongOutcome = GameManager::win;
    TearDown();
    SetUp();
    EXPECT_EQ(playHand(1), strong) << "the same deal, the same choices";
    EXPECT_EQ(GameManager::win, strongOutcome);
    EXPECT_FALSE(strong.empty());
    EXPECT_NE(strong, basic) << "the thinking opponent played the deal otherwise";
}

}  // namespace

namespace {

TEST(OpponentThinker, OnAThreadOrASliceAFrameItChoosesWhatItChoosesAtOnce) {
    // A dealt hand with the opponent to move.
    Dealer dealer(5);
    HandState hand;
    dealer.deal(hand);
    for (const Card& c : hand.floorCard)
        hand.floor.addfloorCard(c);
    hand.turn = number(Side::Npc);
    hand.playerScoreBoard.pandon = hand.npcScoreBoard.pandon = 100;

    OpponentThinker atOnce(engine::LongWork::AtOnce);
    atOnce.startMove(hand, 0);
    ASSERT_TRUE(atOnce.poll()) << "without a real clock it decides at once";

    for (const engine::LongWork pace :
         {engine::LongWork::OnAThread, engine::LongWork::ASliceAFrame}) {
        HandState table = hand;
        // A clock that stands still: however slow the machine, the time never runs out.
        OpponentThinker thinker(pace, [] { return 0.0; });
        thinker.startMove(table, 1);
        table.npcCard.clear();  // the table moves on; the search works on its own copy
        int frames = 0;
        while (!thinker.poll()) {
            ++frames;
            std::this_thread::yield();
        }
        if (pace == engine::LongWork::ASliceAFrame) {
            EXPECT_GT(frames, 5) << "a search of thousands of hands is spread over frames";
        }
        EXPECT_FALSE(thinker.cutShort());
        EXPECT_EQ(thinker.move().position, atOnce.move().position) << static_cast<int>(pace);
        EXPECT_EQ(thinker.move().floorChoice, atOnce.move().floorChoice) << static_cast<int>(pace);
    }
}

}  // namespace

namespace {

TEST(OpponentThinker, WhenItsTimeRunsOutItChoosesFromWhatItHasThoughtBy) {
    Dealer dealer(5);
    HandState hand;
    dealer.deal(hand);
    for (const Card& c : hand.floorCard)
        hand.floor.addfloorCard(c);
    hand.turn = number(Side::Npc);
    hand.playerScoreBoard.pandon = hand.npcScoreBoard.pandon = 100;

    // What a search stopped after its first slice chooses.
    strong::Search firstSlice = strong::Search::forMove(seenBy(hand, Side::Npc), SearchBudget{});
    ASSERT_FALSE(firstSlice.advance(OpponentThinker::SliceRollouts)) << "the test cuts it short";
    firstSlice.conclude();

    for (const engine::LongWork pace :
         {engine::LongWork::OnAThread, engine::LongWork::ASliceAFrame}) {
        SCOPED_TRACE(static_cast<int>(pace));
        // The clock reads the start, then ten seconds later: the time is up after a slice.
        auto reads = std::make_shared<std::atomic<int>>(0);
        OpponentThinker thinker(pace, [reads] { return reads->fetch_add(1) == 0 ? 0.0 : 10.0; });
        thinker.startMove(hand, 2);
        int frames = 0;
        while (!thinker.poll()) {
            ++frames;
            std::this_thread::yield();
        }
        if (pace == engine::LongWork::ASliceAFrame) {
            EXPECT_EQ(frames, 0) << "the first slice is the last";
        }
        EXPECT_TRUE(thinker.cutShort());
        EXPECT_EQ(thinker.move().position, firstSlice.chosenMove().position);
    }
}

}  // namespace
