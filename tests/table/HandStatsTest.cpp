// The statistics as hands played on the table count them: a run of whole hands against
// a tally kept beside it from what the table shows, and a pushed win counted once.
#include <algorithm>

#include "content/GameContent.h"
#include "persistence/StatsFile.h"
#include "persistence/StatsKeeper.h"
#include "table/HandStats.h"
#include "table/TableFixture.h"

namespace {

/// The object id of the game scene's controller, or 0 between scenes.
engine::ObjectId controllerId(const engine::World& world) {
    const GameManager* gm = world.findComponent<GameManager>();
    return gm != nullptr ? gm->gameObject().id() : 0;
}

using HandStatsTest = GameTableTest;

// The banner matters only for BannerShown events; the default just fills the field for the other
// kinds.
RuleEvent ruleEvent(RuleEventKind kind, Side side, DrawType banner = DrawType::GETPI) {
    RuleEvent e;
    e.kind = kind;
    e.side = side;
    e.banner = banner;
    return e;
}

TEST(HandTally, EachSideCountsItsShakesBombsAndTheSweepsOfItsCaptures) {
    HandTally tally;
    // A sweep's banner names no side: it belongs to the captures just taken.
    for (const RuleEvent& e : {ruleEvent(RuleEventKind::Shaken, Side::Player),
                               ruleEvent(RuleEventKind::Bombed, Side::Npc),
                               ruleEvent(RuleEventKind::CapturesTaken, Side::Npc),
                               ruleEvent(RuleEventKind::BannerShown, Side::Player, DrawType::SSUL),
                               ruleEvent(RuleEventKind::CapturesTaken, Side::Player),
                               ruleEvent(RuleEventKind::BannerShown, Side::Player, DrawType::SSUL),
                               ruleEvent(RuleEventKind::BannerShown, Side::Player, DrawType::BBUCK),
                               ruleEvent(RuleEventKind::Bombed, Side::Player)})
        tally.count(e);
    EXPECT_EQ(tally.player.shakes, 1);
    EXPECT_EQ(tally.player.bombs, 1);
    // The second SSUL follows the player's captures and counts here. The BBUCK banner after it is
    // no sweep and adds nothing.
    EXPECT_EQ(tally.player.sweeps, 1);
    EXPECT_EQ(tally.npc.shakes, 0);
    EXPECT_EQ(tally.npc.bombs, 1);
    // The first SSUL event carries Side::Player, yet it counts for the opponent, whose captures
    // came just before it.
    EXPECT_EQ(tally.npc.sweeps, 1);
}

TEST_F(HandStatsTest, ARunOfHandsIsCountedAsTheTableShowedIt) {
    // Autoplay plays the hands and moves on between them, so the loop below only has to watch.
    content::installAutoplay(hw->world());
    FileManager::Instance()->loadOrMakeRecord();
    boot();

    StatsTally expected;
    // These four take both sides together, because a banner record does not say whose bomb or
    // sweep it was. They are compared with each other at the end, apart from the player's own
    // statistics.
    std::int64_t banneredBombs = 0, banneredSweeps = 0, tallyBombs = 0, tallySweeps = 0;
    constexpr int Hands = 25;
    for (int played = 0; played < Hands; ++played) {
        SCOPED_TRACE("hand " + std::to_string(played + 1));
        // Emptied for each hand, so the banners counted further down belong to this hand alone.
        hw->record().clear();
        ASSERT_TRUE(hw->runUntil([&] { return controllerId(hw->world()) != 0; }, 60));
        // The id identifies this hand's scene, since the next hand gets a controller of its own.
        const engine::ObjectId playing = controllerId(hw->world());
        // A result alone is too early, because the hand may still be settling. Waiting until the
        // controller is gone or replaced means the hand has been left, while the static result and
        // score boards can still be read.
        ASSERT_TRUE(hw->runUntil(
            [&] { return GameManager::win != 0 && controllerId(hw->world()) != playing; }, 900));

        // The table's own account of the hand, before the next one starts.
        const int win = GameManager::win;
        ++expected.hands;
        // Result 2 is a win for the player, 1 a win for the opponent, and 3 or more a drawn hand.
        expected.wins += win == 2 ? 1 : 0;
        expected.losses += win == 1 ? 1 : 0;
        expected.draws += win >= 3 ? 1 : 0;
        if (win == 1 || win == 2) {
            const ScoreBoard& winner =
                win == 2 ? GameManager::playerScoreBoard : GameManager::npcScoreBoard;
            // The penalty flags stand on the winner's board. They count as given when the player
            // won and as taken when he lost; a drawn hand adds to neither.
            BakCounts& bak = win == 2 ? expected.given : expected.taken;
            bak.pibak += winner.pibak ? 1 : 0;
            bak.gwangbak += winner.gwangbak ? 1 : 0;
            bak.gobak += winner.gobak ? 1 : 0;
            bak.mungdda += winner.mungdda ? 1 : 0;
            const std::int64_t money = GameManager::handResult.end.amount;
            if (win == 2) {
                // Biggest win, biggest loss and highest score are maxima over the run, not sums,
                // and the highest score looks only at hands the player won.
                expected.biggestWin = std::max(expected.biggestWin, money);
                expected.highestScore =
                    std::max<std::int64_t>(expected.highestScore, winner.finalScore);
            } else {
                expected.biggestLoss = std::max(expected.biggestLoss, money);
            }
        }
        // Outside the branch above, because the player's Gos and bbucks count in lost and drawn
        // hands too.
        expected.goCalls += GameManager::playerScoreBoard.goCount;
        expected.bbucks += GameManager::playerScoreBoard.bbuckCount;

        // The banners the table raised, against both sides' tally of the hand.
        for (const engine::RecordedEvent& e : hw->record().ofKind("banner")) {
            banneredBombs += e.value == "BOMB" ? 1 : 0;
            banneredSweeps += e.value == "SSUL" ? 1 : 0;
        }
        // Still the tally of the hand just left, and it must be read before the next hand starts
        // its own.
        const HandTally& tally = handStats::current();
        tallyBombs += tally.player.bombs + tally.npc.bombs;
        tallySweeps += tally.player.sweeps + tally.npc.sweeps;
        // Taken from the tally itself, so for bombs, shakes and sweeps the later comparison checks
        // how the hands are added up. Whether the tally is right for bombs and sweeps is checked
        // against the banners instead.
        expected.bombs += tally.player.bombs;
        expected.shakes += tally.player.shakes;
        expected.sweeps += tally.player.sweeps;
    }

    const PlayStats& stats = StatsKeeper::Instance()->stats();
    const StatsTally& total = stats.total;
    EXPECT_EQ(total.hands, Hands);
    // Each hand must fall into exactly one of the three outcomes.
    EXPECT_EQ(total.wins + total.losses + total.draws, total.hands);
    EXPECT_EQ(total.wins, expected.wins);
    EXPECT_EQ(total.losses, expected.losses);
    EXPECT_EQ(total.draws, expected.draws);
    EXPECT_EQ(total.given, expected.given);
    EXPECT_EQ(total.taken, expected.taken);
    EXPECT_EQ(total.biggestWin, expected.biggestWin);
    EXPECT_EQ(total.biggestLoss, expected.biggestLoss);
    EXPECT_EQ(total.highestScore, expected.highestScore);
    EXPECT_EQ(total.goCalls, expected.goCalls);
    EXPECT_EQ(total.bbucks, expected.bbucks);
    EXPECT_EQ(total.bombs, expected.bombs);
    EXPECT_EQ(total.shakes, expected.shakes);
    EXPECT_EQ(total.sweeps, expected.sweeps);
    EXPECT_EQ(tallyBombs, banneredBombs) << "every bomb banner is a bomb of one side";
    EXPECT_EQ(tallySweeps, banneredSweeps) << "every sweep banner is a sweep of one side";
    // Guards against an empty comparison: without a win and a loss in the run, the money and
    // penalty totals would match at zero and prove nothing.
    EXPECT_GT(total.wins, 0);
    EXPECT_GT(total.losses, 0);
    EXPECT_GT(total.goCalls + total.bbucks + total.bombs + total.sweeps, 0)
        << "the run should see some of the events it counts";

    // The stage of the record, all of it; and the same on disk.
    EXPECT_EQ(stats.stages[0], total);
    // Read back from the file, so the test also shows that the statistics were saved and not
    // merely held in memory.
    const persistence::StatsRead onDisk =
        persistence::readStatsFile(dataDir / persistence::StatsFileName);
    // The status is checked first, because comparing the contents means nothing unless the file
    // was loaded.
    ASSERT_EQ(onDisk.status, persistence::StatsStatus::Loaded) << onDisk.error;
    EXPECT_EQ(onDisk.stats, stats);
}

TEST_F(HandStatsTest, APushedWinIsCountedOnceAndItsMoneyGoesBack) {
    FileManager::Instance()->loadOrMakeRecord();
    // Settles a won hand without playing one: both boards start fresh, the result is set to the
    // player's win, and HandEnded books it. No table is booted, so the record loaded above is all
    // that settling has to work on.
    const auto winAHand = [](std::int32_t points) {
        GameManager::playerScoreBoard = ScoreBoard{};
        GameManager::npcScoreBoard = ScoreBoard{};
        // The stake per point, which turns 7 points into 70 and 9 into 90.
        GameManager::npcScoreBoard.pandon = 10;
        GameManager::playerScoreBoard.score = points;
        GameManager::playerScoreBoard.finalScore = points;
        GameManager::win = 2;
        GameManager::settleHand(SettleStep::HandEnded);
    };
    winAHand(7);  // 70 at the stake of 10
    // Going on to another hand keeps the 70, so it remains as the biggest win once the 90 is given
    // back.
    GameManager::settleHand(SettleStep::AnotherHand);
    winAHand(9);  // 90, then pushed: twice, as a second press would
    GameManager::settleHand(SettleStep::Pushed);
    // The repeat must change nothing: no third hand, no third win and no second return of the
    // money.
    GameManager::settleHand(SettleStep::Pushed);

    const StatsTally& total = StatsKeeper::Instance()->stats().total;
    EXPECT_EQ(total.hands, 2);
    EXPECT_EQ(total.wins, 2);
    // A pushed hand is still a won one, so it extends the streak instead of breaking it.
    EXPECT_EQ(total.longestStreak, 2);
    // Only the money is returned; the nine points of the pushed hand stay as the highest score.
    EXPECT_EQ(total.highestScore, 9);
    EXPECT_EQ(total.biggestWin, 70) << "the pushed hand's money went back";
    // The player's record keeps its own count of wins, which has to agree with the statistics.
    EXPECT_EQ(FileManager::Instance()->userdata.front().countWin, 2);
    EXPECT_EQ(persistence::readStatsFile(dataDir / persistence::StatsFileName).stats.total, total);
}

}  // namespace

namespace {

TEST_F(HandStatsTest, AnUndoTakesTheBombsOfTheExchangeBackWithTheHand) {
    // Both sides bomb in the first exchange, the player with his January three.
    stack({"1-1", "1-2", "1-3", "2-1", "3-1", "4-1", "5-1", "7-1", "9-1", "10-1"},
          {"6-1", "6-2", "6-3", "2-2", "3-2", "4-2", "5-2", "7-2", "9-3", "10-2"},
          {"1-4", "6-4", "11-1", "12-1", "8-1", "11-2", "12-2", "8-2"},
          {"3-3", "10-3", "9-4", "7-3"});
    // All three conditions are needed: it is the player's turn, the turn has reached the stage of
    // choosing a card, and touches are accepted.
    const auto waitForTouch = [this] {
        return hw->runUntil(
            [this] { return GameManager::turn == 2 && gm().turn_ing == 2 && gm().touchOn; }, 20);
    };
    // Used before and after the undo with the same expectations, so a bomb left over from the
    // first time would show up as 2. A failed ASSERT leaves only this lambda, not the whole test.
    const auto playBomb = [&] {
        ASSERT_TRUE(hw->press("1-1(Clone)"));
        // Waits for both sides, because the opponent's bomb belongs to the same exchange and is
        // counted only once it has been played.
        ASSERT_TRUE(
            hw->runUntil([this] { return gm().playerTurnComplete && gm().npcTurnComplete; }, 20));
        ASSERT_TRUE(waitForTouch());
        EXPECT_EQ(handStats::current().player.bombs, 1);
        EXPECT_EQ(handStats::current().npc.bombs, 1);
    };
    // The cards have to be stacked before this, since the deal starts from here.
    boot();
    ASSERT_TRUE(dealt());
    ASSERT_TRUE(waitForTouch());
    playBomb();

    gm().startRoutine(gm().Recv_Item_Time_Roll());
    ASSERT_TRUE(hw->runUntil([this] { return gm().timeRollComplete; }, 10));
    ASSERT_TRUE(waitForTouch());
    // The undo returns to the moment of the player's touch, before either bomb, so both sides'
    // counts must fall back and not just the player's.
    EXPECT_EQ(handStats::current().player.bombs, 0);
    EXPECT_EQ(handStats::current().npc.bombs, 0);
    playBomb();  // played again, counted once
}

}  // namespace
