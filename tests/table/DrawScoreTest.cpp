// The end of a hand over a bare table, settled by the controller and shown by the result
// popup: what it shows for each outcome, the money moved (and the bankrupt rule when the
// loser cannot pay), the ladder, the tally, the save, the multipliers carried to the next
// hand, and where each button leads.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/AssetDirectory.h"
#include "content/GameContent.h"
#include "engine/HeadlessWorld.h"
#include "persistence/FileManager.h"
#include "persistence/SaveFile.h"
#include "presentation/PopUpManager.h"
#include "screens/Gallery.h"
#include "screens/MainMenu.h"
#include "screens/SelectUser.h"
#include "table/DrawScore.h"
#include "table/GameManager.h"
#include "table/ScoreLinesShown.h"

namespace {

// Builds a record with the four values a settlement depends on; pandon is the stake, the money
// paid for one point. The rest comes from makeNewRecord with a fixed date, so wins and losses
// start at 0.
DataEntry recordOf(int level, std::int64_t npcMoney, std::int64_t playerMoney, int pandon) {
    DataEntry record = makeNewRecord("20260101");
    record.level = level;
    record.npcMoney = npcMoney;
    record.playerMoney = playerMoney;
    record.pandon = pandon;
    return record;
}

// Runs the settlement and the result popup without playing a hand. A test sets the record, the
// boards and the outcome, drawResult settles and opens the popup, and one frame later the popup
// can be read. The run state is static and outlives the world, so it is reset around each test but
// not between two hands of the same test.
class ResultScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dataDir = std::filesystem::temp_directory_path() /
                  ("gostop-result-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted run may have left, since an old save would otherwise be read as
        // this test's result.
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        GameManager::resetRunState();
        // The content is loaded once and shared by the tests of this process; after a failed load
        // the next test tries again. A failed ASSERT here skips the test body, but TearDown still
        // runs.
        static std::optional<content::GameContent> loaded;
        std::string error;
        if (!loaded)
            loaded = content::GameContent::load(content::defaultAssetDir(), error);
        ASSERT_TRUE(loaded) << error;

        hw = std::make_unique<engine::HeadlessWorld>();
        // Set before the scene boots, so that saves go into the test's own directory.
        hw->world().services().dataDir = dataDir;
        hw->platform().prefs.setInt("Sound", 1);
        loaded->install(hw->world());
        // The table under the popup: the camera and the controller's popup manager. The
        // next hand is only a scene load here.
        hw->world().registerScene("Scene_Table", [](engine::World& w) {
            engine::GameObject& camera = w.createObject("Main Camera");
            camera.camera().emplace().halfHeight = 5.22f;
            camera.setPosition({0.55f, 3.56f, -10});
            // drawResult finds this manager by its component type and opens the popup through it,
            // so the scene must contain one.
            w.createObject("GameObject").addComponent<PopUpManager>();
        });
        // These scenes stay empty: the tests check only which one a button loads, which the
        // world's record tells.
        hw->world().registerScene("Scene_Main", [](engine::World&) {});
        hw->world().registerScene("Scene_MainMenu", [](engine::World&) {});
        hw->boot("Scene_Table");
    }
    void TearDown() override {
        // The world goes first, while the statics and the directory its objects may use are still
        // there.
        hw.reset();
        GameManager::resetRunState();
        MainMenu::resetRunState();
        Gallery::resetRunState();
        std::filesystem::remove_all(dataDir);
    }

    /// Ends a hand with outcome `win`, the winner's board holding the settlement points,
    /// and lets the result popup show it.
    void showResult(int win, const DataEntry& before, int finalScore, int score = -1,
                    int goCount = 0) {
        // A fresh scene drops the popup of the hand before, which lets a test show several hands
        // in a row. The carry-over, the push count and the captured cards are not touched here and
        // pass from one call to the next.
        hw->world().loadSceneNow("Scene_Table");
        FileManager::Instance()->userdata = {before};
        for (ScoreBoard* board : {&GameManager::playerScoreBoard, &GameManager::npcScoreBoard}) {
            *board = ScoreBoard{};
            // Both boards get the stake of the record, as the points are turned into money with
            // it.
            board->pandon = before.pandon;
        }
        // Outcome 1 is a win of the opponent, 2 a win of the player, 3 and 4 are drawn hands.
        // After a drawn hand both boards stay empty.
        if (win == 1 || win == 2) {
            ScoreBoard& winner =
                win == 2 ? GameManager::playerScoreBoard : GameManager::npcScoreBoard;
            winner.finalScore = finalScore;
            // A negative score means the hand had no multiplier, so the raw points equal the final
            // ones. With 14 and 7 given, the board holds 7 points that settle as 14.
            winner.score = score >= 0 ? score : finalScore;
            winner.goCount = goCount;
        }
        GameManager::win = win;
        GameManager::turn = 0;
        // Cleared after the scene load, so that sounds() and scenesLoaded() report only what this
        // hand and the presses after it cause.
        hw->record().clear();
        drawResult();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(popup, nullptr);
        // The popup fills its texts and turns its pictures on in its first frame, so nothing can
        // be read before it.
        hw->runFrames(1);
    }

    /// The end of a hand as the controller makes it: the hand settled, then its popup.
    void drawResult() {
        // The order matters: the popup shows the record as the settlement left it, with the new
        // tally and money.
        GameManager::settleHand(SettleStep::HandEnded);
        popup = hw->world().findComponent<PopUpManager>()->draw(Popup::Result);
    }

    /// The marks and buttons of the popup whose picture is on, and the opponent's
    /// all-in picture when there is one.
    std::set<std::string> shown() const {
        // A set, so a test compares the whole picture at once: a mark or button too many fails
        // just like a missing one.
        std::set<std::string> names;
        for (const char* name : {"win", "lose", "nagari", "all_in", "Btn_more", "Btn_exit",
                                 "Btn_push", "Btn_push_off", "Btn_confirm"}) {
            const engine::GameObject* o = popup->findChild(name);
            if (o != nullptr && o->rendererEnabled())
                names.insert(name);
        }
        // The twelve opponents are levels 0 to 11. Their all-in picture is an object of its own in
        // the world, not a child of the popup, so it is searched by its clone name.
        for (int level = 0; level < 12; ++level) {
            const std::string picture = "Allin_" + std::to_string(level);
            if (hw->world().find(picture + "(Clone)") != nullptr)
                names.insert(picture);
        }
        return names;
    }
    // The child must exist, since the result of findChild is used unchecked.
    std::string text(const char* name) const { return popup->findChild(name)->text(); }
    // Refers to the live entry, which the next showResult replaces; a test that needs the old
    // values has to copy them.
    static DataEntry& record() { return FileManager::Instance()->userdata.front(); }
    // The codes in the order they were played. The tests below expect 27 for a win, 28 for a loss,
    // 29 after either when a side goes all in, and 31 for a drawn hand.
    std::vector<int> sounds() const {
        std::vector<int> codes;
        for (const auto& e : hw->record().ofKind("sound"))
            codes.push_back(e.value.get<int>());
        return codes;
    }
    std::vector<std::string> scenesLoaded() const {
        std::vector<std::string> names;
        for (const auto& e : hw->record().ofKind("scene"))
            names.push_back(e.value.get<std::string>());
        return names;
    }
    // Reads the file back from disk instead of trusting the record in memory. A missing,
    // unreadable or empty save gives nullopt, which equals no record and so fails the comparison.
    [[nodiscard]] std::optional<DataEntry> savedRecord() const {
        const auto read = persistence::loadSaveFile(dataDir / persistence::SaveFileName);
        if (read.status != persistence::SaveStatus::Loaded || read.records.empty())
            return std::nullopt;
        return read.records.front();
    }
    /// Presses a button and lets the frame end, where a scene load happens.
    void press(const char* button) {
        // The result of the press is ignored on purpose: some tests press a button that is hidden
        // or disabled and then check that nothing happened.
        hw->press(button);
        hw->runFrames(2);
    }

    std::filesystem::path dataDir;
    std::unique_ptr<engine::HeadlessWorld> hw;
    // Owned by the world. It points at the popup of the latest drawResult and is no longer valid
    // once another scene has been loaded.
    engine::GameObject* popup = nullptr;
};

// A record before the hand, the points won, and all that must be true of the record, the popup and
// the sounds afterwards.
struct MoneyCase {
    const char* what;
    int win;
    DataEntry before;
    int finalScore;
    // the record afterwards
    std::int64_t npcMoney, playerMoney;
    int level, pandon, countWin, countLose;
    std::set<std::string> shown;
    std::vector<int> sounds;
    // Null for a drawn hand, where the amount text is not checked.
    const char* amount;
    const char* moved;  // the line under the amount: what moved when the loser had less
};

TEST_F(ResultScreenTest, MovesTheMoneyOrAppliesTheBankruptRuleAndSaves) {
    // Most cases settle 7 points at 100, which is 700. Against 701 the opponent keeps 1 and stays;
    // against 700 or 500 it is all in and the level rises. The amount line still says +700 when
    // only 500 could be paid, and the line below it names the 500. A broke player gets the money
    // and stake of the rung he falls to: from 3 to 2 with 12,000 at stake 50, from 0 to 0 with
    // 2,000 at stake 10.
    const std::vector<MoneyCase> cases{
        {"the player wins 700 from an opponent holding 5000",
         2,
         recordOf(0, 5000, 2000, 100),
         7,
         4300,
         2700,
         0,
         100,
         1,
         0,
         {"win", "Btn_more", "Btn_exit", "Btn_push"},
         {27},
         "+700",
         ""},
        {"the player wins one less than the opponent holds",
         2,
         recordOf(0, 701, 2000, 100),
         7,
         1,
         2700,
         0,
         100,
         1,
         0,
         {"win", "Btn_more", "Btn_exit", "Btn_push"},
         {27},
         "+700",
         ""},
        {"the player wins exactly what the opponent holds: all in",
         2,
         recordOf(3, 700, 2000, 100),
         7,
         0,
         2700,
         4,
         100,
         1,
         0,
         {"win", "all_in", "Btn_confirm", "Allin_3"},
         {27, 29},
         "+700",
         ""},
        {"the opponent holds less than it lost: it pays what it has",
         2,
         recordOf(3, 500, 2000, 100),
         7,
         0,
         2500,
         4,
         100,
         1,
         0,
         {"win", "all_in", "Btn_confirm", "Allin_3"},
         {27, 29},
         "+700",
         "상대가 가진 500냥을 모두 받았습니다"},
        {"the player loses 700 of 2000",
         1,
         recordOf(0, 2000, 2000, 100),
         7,
         2700,
         1300,
         0,
         100,
         0,
         1,
         {"lose", "Btn_more", "Btn_exit", "Btn_push_off"},
         {28},
         "-700",
         ""},
        {"the player at rung 3 loses all he has: one rung back",
         1,
         recordOf(3, 100000, 700, 100),
         7,
         30000,
         12000,
         2,
         50,
         0,
         1,
         {"lose", "all_in", "Btn_confirm"},
         {28, 29},
         "-700",
         "돈이 모자라 한 단계 물러납니다 · 내 돈 12,000냥"},
        {"the player at rung 0 goes all in: the ladder from its foot",
         1,
         recordOf(0, 5000, 300, 100),
         7,
         2000,
         2000,
         0,
         10,
         0,
         1,
         {"lose", "all_in", "Btn_confirm"},
         {28, 29},
         "-700",
         "돈이 모자라 처음부터 다시 합니다 · 내 돈 2,000냥"},
        {"an amount beyond 32 bits is exact",
         1,
         recordOf(11, 1'500'000'000, 9'000'000'000, 50000),
         100000,
         6'500'000'000,
         4'000'000'000,
         11,
         50000,
         0,
         1,
         {"lose", "Btn_more", "Btn_exit", "Btn_push_off"},
         {28},
         "-5,000,000,000",
         ""},
        {"the last opponent goes all in for more than 32 bits",
         2,
         recordOf(11, 1'500'000'000, 9'000'000'000, 50000),
         100000,
         0,
         10'500'000'000,
         12,
         50000,
         1,
         0,
         {"win", "all_in", "Btn_confirm", "Allin_11"},
         {27, 29},
         "+5,000,000,000",
         "상대가 가진 1,500,000,000냥을 모두 받았습니다"},
        {"a drawn hand on the opponent's turn moves nothing",
         3,
         recordOf(2, 30000, 20000, 50),
         0,
         30000,
         20000,
         2,
         50,
         0,
         0,
         {"nagari", "Btn_more", "Btn_exit", "Btn_push_off"},
         {31},
         nullptr,
         ""},
        {"a drawn hand on the player's turn moves nothing",
         4,
         recordOf(2, 30000, 20000, 50),
         0,
         30000,
         20000,
         2,
         50,
         0,
         0,
         {"nagari", "Btn_more", "Btn_exit"},
         {31},
         nullptr,
         ""},
    };
    for (const MoneyCase& c : cases) {
        SCOPED_TRACE(c.what);
        showResult(c.win, c.before, c.finalScore);
        // Taken after showResult, because the reference must be to the entry that call has put in
        // place.
        const DataEntry& after = record();
        EXPECT_EQ(after.npcMoney, c.npcMoney);
        EXPECT_EQ(after.playerMoney, c.playerMoney);
        EXPECT_EQ(after.level, c.level);
        EXPECT_EQ(after.pandon, c.pandon);
        EXPECT_EQ(after.countWin, c.countWin);
        EXPECT_EQ(after.countLose, c.countLose);
        // A settlement that rebuilt the record from scratch, for instance after a bankruptcy,
        // would lose this count.
        EXPECT_EQ(after.countRollback, c.before.countRollback) << "the items are not touched";
        EXPECT_EQ(shown(), c.shown);
        EXPECT_EQ(sounds(), c.sounds);
        if (c.amount != nullptr) {
            EXPECT_EQ(text("textGetMoney"), c.amount);
        }
        EXPECT_EQ(text("textMoved"), c.moved);
        EXPECT_EQ(text("textWin"), std::to_string(c.countWin) + "승");
        EXPECT_EQ(text("textLose"), std::to_string(c.countLose) + "패");
        // Compared with the record in memory as a whole, so the save must have happened after the
        // last change to it.
        EXPECT_EQ(savedRecord(), after) << "the settled record is saved";
    }
}

TEST_F(ResultScreenTest, TheExtremesSampleStaysAtItsLimitsThroughWonAndLostHands) {
    // Both sides hold the most money a record can, every count is at its largest and the
    // stake is the highest: a win keeps the player at the most, a loss takes the
    // opponent back up to it, and the counts stay where they are.
    std::filesystem::copy_file(std::string(GOSTOP_FIXTURE_DIR) + "/save/extremes.bin",
                               dataDir / persistence::SaveFileName);
    // Here the record comes through the real load, so the limits are also shown to survive the
    // file.
    FileManager::Instance()->LoadData();
    ASSERT_EQ(FileManager::Instance()->userdata.size(), 1u);
    constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();
    constexpr std::int32_t MostCount = std::numeric_limits<std::int32_t>::max();
    // 7 points at a stake of 2,147,483,647 make 15,032,385,529, which needs 64 bits; the cast
    // widens the factor before the product is formed.
    const std::int64_t amount = std::int64_t{7} * MostCount;
    // The three hands build on each other. The win costs the opponent the amount while the player
    // stays at the most; the first loss brings the opponent back exactly to the most; the second
    // would go beyond it, so the opponent stays there and only the player's money falls.
    const struct {
        const char* what;
        int win;
        std::int64_t npcMoney, playerMoney;
    } hands[] = {
        {"a won hand", 2, Most - amount, Most},
        {"a lost hand", 1, Most, Most - amount},
        {"another lost hand", 1, Most, Most - 2 * amount},
    };
    for (const auto& hand : hands) {
        SCOPED_TRACE(hand.what);
        // A copy, since showResult replaces the entry that record() refers to. It carries the
        // result of one hand into the next.
        const DataEntry before = record();
        showResult(hand.win, before, 7);
        const DataEntry& after = record();
        EXPECT_EQ(after.npcMoney, hand.npcMoney);
        EXPECT_EQ(after.playerMoney, hand.playerMoney);
        // No side runs out of money in these hands, so the level does not move.
        EXPECT_EQ(after.level, 11);
        EXPECT_EQ(after.pandon, MostCount);
        EXPECT_EQ(after.countWin, MostCount);
        EXPECT_EQ(after.countLose, MostCount);
        EXPECT_EQ(text("textWin"), "2147483647승");
        EXPECT_EQ(text("textLose"), "2147483647패");
        EXPECT_EQ(savedRecord(), after) << "the settled record is saved";
    }
}

TEST_F(ResultScreenTest, RecordsAtTheLimitsOfTheirFieldsSettleWithoutWrappingRound) {
    constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t Least = std::numeric_limits<std::int64_t>::min();
    constexpr std::int32_t MostLevel = std::numeric_limits<std::int32_t>::max();
    // Each case puts one field where plain arithmetic would leave its range or turn a payment
    // round. A player at the most money cannot take 700 more, a debt is not paid out as a negative
    // sum, and a level at its largest cannot rise. With a stake of -100 the product is -700, and
    // the money of both sides must stay as it was.
    const struct {
        const char* what;
        int win;
        DataEntry before;
        std::int64_t npcMoney, playerMoney;
        int level;
    } cases[] = {
        {"the player at the most money bankrupts the opponent", 2, recordOf(3, 700, Most, 100), 0,
         Most, 4},
        {"an opponent in debt pays nothing when it goes all in", 2, recordOf(3, Least, 2000, 100),
         0, 2000, 4},
        {"the highest rung a record holds stays the highest", 2,
         recordOf(MostLevel, 700, 2000, 100), 0, 2700, MostLevel},
        {"an opponent at the most money wins from the player", 1, recordOf(0, Most, 2000, 100),
         Most, 1300, 0},
        {"a player in the deepest debt loses: the ladder from its foot", 1,
         recordOf(0, 2000, Least, 100), 2000, 2000, 0},
        {"a stake below zero makes the winner pay nothing", 2, recordOf(0, 5000, 2000, -100), 5000,
         2000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        showResult(c.win, c.before, 7);
        const DataEntry& after = record();
        EXPECT_EQ(after.npcMoney, c.npcMoney);
        EXPECT_EQ(after.playerMoney, c.playerMoney);
        EXPECT_EQ(after.level, c.level);
        // Also shows that these extreme values pass through the save file unchanged.
        EXPECT_EQ(savedRecord(), after) << "the settled record is saved";
    }
}

TEST_F(ResultScreenTest, ShowsTheBreakdownOfTheWinnersMultipliers) {
    // 9 points after 3 Go with one shake, and a drawn hand before: (9 + 3) x 2 x 2 x 2.
    GameManager::nagari = 2;
    // Set directly, and without showResult below, because that helper empties both boards and
    // would lose the shake.
    GameManager::playerScoreBoard.hundleCount = 1;
    const DataEntry before = recordOf(1, 8000, 2000, 20);
    hw->world().loadSceneNow("Scene_Table");
    FileManager::Instance()->userdata = {before};
    GameManager::playerScoreBoard.pandon = GameManager::npcScoreBoard.pandon = 20;
    GameManager::playerScoreBoard.score = 9;
    GameManager::playerScoreBoard.goCount = 3;
    // 9 points and 3 for the Go calls make 12; the shake, the drawn hand and the third Go double
    // it three times, so 12 x 8 = 96.
    GameManager::playerScoreBoard.finalScore = 96;
    GameManager::win = 2;
    drawResult();
    hw->runFrames(1);

    EXPECT_EQ(text("textScoreDetail"), "[흔들1] 2배  [나가리] 2배  [3고] 2배 ");
    EXPECT_EQ(text("textScoreGet"), "12");
    EXPECT_EQ(text("textScoreBae"), "8");
    EXPECT_EQ(text("textScorePandon"), "20");
    // 96 points at a stake of 20 are 1,920, the same sum the record must have gained.
    EXPECT_EQ(text("textGetMoney"), "+1,920");
    EXPECT_EQ(record().playerMoney, 2000 + 1920);
}

TEST_F(ResultScreenTest, ListsThePointsOfTheWinnersScoreInTwoColumns) {
    // Turns card names into the cards of the deck. The names must exist there, as the lookup is
    // dereferenced unchecked.
    auto captured = [](const std::vector<std::string>& names) {
        std::vector<Card> out;
        for (const std::string& n : names)
            out.push_back(*deckCard(n));
        return out;
    };
    // The player wins with three gwang, the birds, twelve pi and two Go: 11 + 2 points.
    GameManager::hand.playerGainCard =
        captured({"1-1", "3-1", "8-1", "2-1", "4-1", "8-2", "11-2", "13-1", "1-3", "1-4", "2-3",
                  "2-4", "3-3", "3-4", "4-3", "4-4"});
    // The raw score is 11 and two Go add 2, without a doubling, so 13 is the final score.
    showResult(2, recordOf(0, 5000, 2000, 10), 13, 11, 2);
    // 3 + 3 + 5 + 2 = 13. The pi line counts twelve though fewer cards are named: the eight plain
    // ones count eight, and 11-2 and 13-1 bring the other four.
    const std::vector<std::string> lines{"광 3장 3점", "피 12장 3점", "고도리 5점", "2고 +2"};
    EXPECT_EQ(scoreLinesShown(*popup), lines);
    EXPECT_EQ(text("textScoreGet"), "13") << "the lines add up to the points shown";
    // Two rows used, centred in the box, the columns side by side.
    const float y0 = popup->findChild("textScoreLine0")->position().y;
    const float y1 = popup->findChild("textScoreLine1")->position().y;
    EXPECT_FLOAT_EQ(popup->findChild("textScoreLine5")->position().y, y0);
    EXPECT_FLOAT_EQ(popup->findChild("textScorePoints6")->position().y, y1);
    EXPECT_FLOAT_EQ(y0 + y1, 2 * popup->findChild("textScoreLine2")->position().y)
        << "the middle row of the box lies between them";

    // The opponent's win by four of a month at the deal: its one line.
    GameManager::hand.playerGainCard.clear();
    // The captured cards are static and showResult leaves them alone; without this the popup could
    // still list the points of the hand before.
    GameManager::hand.npcGainCard.clear();
    showResult(1, recordOf(0, 5000, 2000, 10), 10);
    EXPECT_EQ(scoreLinesShown(*popup), std::vector<std::string>{"총통 10점"});
    // A drawn hand has no points to list.
    showResult(3, recordOf(0, 5000, 2000, 10), 0);
    EXPECT_EQ(scoreLinesShown(*popup), std::vector<std::string>{});
}

TEST_F(ResultScreenTest, AnOutrightWinAfterADrawnHandShowsWhatItSettles) {
    // Four of a month is worth 10 points whatever the carry-over.
    GameManager::nagari = 4;
    // Raw and final score are both 10, so there is no multiplier to show: 10 x 10 = 100 is paid,
    // although the carry-over stood at 4.
    showResult(2, recordOf(0, 5000, 2000, 10), 10);
    EXPECT_EQ(text("textScoreDetail"), "");
    EXPECT_EQ(text("textScoreBae"), "1");
    EXPECT_EQ(text("textGetMoney"), "+100");
    EXPECT_EQ(record().playerMoney, 2100);
    // The carry-over is used up even by a win that it did not multiply.
    EXPECT_EQ(GameManager::nagari, 1);
}

TEST_F(ResultScreenTest, ThePopupIsUnseenUntilItHasBeenFilled) {
    // The steps of showResult are repeated by hand here, because that helper runs a frame and the
    // state before that frame is what counts.
    hw->world().loadSceneNow("Scene_Table");
    FileManager::Instance()->userdata = {recordOf(0, 5000, 2000, 10)};
    GameManager::playerScoreBoard.pandon = GameManager::npcScoreBoard.pandon = 10;
    GameManager::playerScoreBoard.score = GameManager::playerScoreBoard.finalScore = 7;
    GameManager::win = 2;
    drawResult();
    ASSERT_NE(popup, nullptr);
    auto drawn = [this](const char* name) { return popup->findChild(name)->rendererEnabled(); };
    // The frame that creates it draws none of it: its texts are not written yet.
    for (const char* part : {"panel", "textScoreGet", "textGetMoney", "textWin"})
        EXPECT_FALSE(drawn(part)) << part;

    // The same parts that were hidden must now be on, along with the mark and button that belong
    // to a win. The marks and boxes that do not apply stay off.
    hw->runFrames(1);
    for (const char* part : {"panel", "textScoreGet", "textGetMoney", "textWin", "win", "Btn_more"})
        EXPECT_TRUE(drawn(part)) << part;
    EXPECT_FALSE(drawn("lose"));
    EXPECT_FALSE(drawn("boxScoreDetail"));
    EXPECT_EQ(text("textGetMoney"), "+70");
}

TEST_F(ResultScreenTest, TheMultiplierBoxStandsOnlyWhenItHasSomethingToList) {
    auto boxShown = [this] { return popup->findChild("boxScoreDetail")->rendererEnabled(); };
    showResult(2, recordOf(0, 5000, 2000, 10), 7);
    EXPECT_FALSE(boxShown()) << "a plain seven has no multiplier";

    // Has to be set again for this hand, since the decided hand above has put the carry-over back
    // to 1.
    GameManager::nagari = 2;
    showResult(2, recordOf(0, 5000, 2000, 10), 14, 7);
    EXPECT_EQ(text("textScoreDetail"), "[나가리] 2배  ");
    EXPECT_TRUE(boxShown());

    showResult(3, recordOf(0, 2000, 2000, 10), 0);
    EXPECT_TRUE(boxShown()) << "a drawn hand tells of the next one";
}

TEST_F(ResultScreenTest, DrawnHandsDoubleTheNextHandUpToEightThenStartAgain) {
    // Starts above 1 so that the first drawn hand has a push to take back.
    GameManager::pushCount = 4;
    // The carry-over starts at 1 and doubles to 2, 4 and 8; the fourth drawn hand takes it back to
    // 1 and the fifth makes it 2 again.
    for (const int expected : {2, 4, 8, 1, 2}) {
        showResult(3, recordOf(0, 2000, 2000, 10), 0);
        EXPECT_EQ(GameManager::nagari, expected);
        EXPECT_EQ(GameManager::pushCount, 1);
        EXPECT_EQ(text("textScoreDetail"), "다음판 두배~");
    }
    EXPECT_EQ(GameManager::whoFirst, 1) << "the side that played the last card leads";
    // Outcome 4 is the drawn hand on the player's turn, so the lead passes to the player, and the
    // carry-over goes on from 2 to 4.
    showResult(4, recordOf(0, 2000, 2000, 10), 0);
    EXPECT_EQ(GameManager::whoFirst, 2);
    EXPECT_EQ(GameManager::nagari, 4);

    // A decided hand uses the carry-over up; its winner leads.
    showResult(1, recordOf(0, 2000, 2000, 10), 28, 7);
    EXPECT_EQ(text("textScoreDetail"), "[나가리] 4배  ");
    // 7 points times the carry-over of 4 are 28, and at a stake of 10 the opponent gains 280.
    EXPECT_EQ(record().npcMoney, 2280);
    EXPECT_EQ(GameManager::nagari, 1);
    EXPECT_EQ(GameManager::whoFirst, 1);
}

TEST_F(ResultScreenTest, APushUndoesTheSettlementAndDoublesTheNextHand) {
    GameManager::nagari = 2;
    showResult(2, recordOf(0, 5000, 2000, 100), 14, 7);
    // 7 points doubled by the drawn hand are 14, at 100 each 1,400. Checked first, as the push
    // below would prove nothing if no money had moved.
    ASSERT_EQ(record().playerMoney, 3400);
    press("Btn_push");

    EXPECT_EQ(GameManager::pushCount, 2);
    // The carry-over was used up by the settlement, and the push does not bring it back; the next
    // hand has only the push's own doubling.
    EXPECT_EQ(GameManager::nagari, 1);
    EXPECT_EQ(record().playerMoney, 2000);
    EXPECT_EQ(record().npcMoney, 5000);
    EXPECT_EQ(record().countWin, 1) << "the pushed win stays counted";
    // The undone money must reach the disk too, or a restart would bring the won sum back.
    EXPECT_EQ(savedRecord(), record());
    EXPECT_EQ(scenesLoaded(), std::vector<std::string>{"Scene_Main"});

    // Pushed again and again the multiplier doubles; at eight the push is shown disabled.
    for (const int expected : {4, 8}) {
        // The push count alone carries over between these hands, going from 2 to 4 to 8. The board
        // is given a plain 7 each time, as only the count is of interest.
        showResult(2, recordOf(0, 5000, 2000, 100), 7);
        press("Btn_push");
        EXPECT_EQ(GameManager::pushCount, expected);
    }
    showResult(2, recordOf(0, 5000, 2000, 100), 7);
    // The label counts the pushes, the multiplier is two to that power: three pushes give 8.
    EXPECT_EQ(text("textScoreDetail"), "[밀기3] 8배  ");
    EXPECT_EQ(shown(), (std::set<std::string>{"win", "Btn_more", "Btn_exit", "Btn_push_off"}));
    press("Btn_push");
    EXPECT_EQ(GameManager::pushCount, 8) << "the disabled push does nothing";
    // The record was cleared by the last showResult, so an empty list means that this press loaded
    // nothing.
    EXPECT_TRUE(scenesLoaded().empty());
}

TEST_F(ResultScreenTest, EachButtonLeadsOnAndOnlyShownButtonsAnswer) {
    struct Case {
        const char* what;
        int win;
        DataEntry before;
        const char* button;
        // More takes the push count back to 1; the other buttons leave it at 4.
        int pushCountAfter;  // from 4
        const char* loads;   // the scene loaded, or none
        bool selectsNext;    // the menu opens the opponent selection at once
    };
    // A win of 7 points at 10 asks for 70. An opponent holding 5,000 can pay and the hand ends
    // with More, Exit and Push; one holding 10 is all in and leaves Confirm as the one way on. The
    // last two cases press a button that their result does not offer.
    const std::vector<Case> cases{
        {"another hand plays for the plain stake again", 2, recordOf(0, 5000, 2000, 10), "Btn_more",
         1, "Scene_Main", false},
        {"the way out keeps the push for the next hand", 2, recordOf(0, 5000, 2000, 10), "Btn_exit",
         4, "Scene_MainMenu", false},
        {"the confirm after an all in leads to the next opponent", 2, recordOf(0, 10, 2000, 10),
         "Btn_confirm", 4, "Scene_MainMenu", true},
        {"no push after a loss", 1, recordOf(0, 5000, 2000, 10), "Btn_push", 4, nullptr, false},
        {"no other hand after an all in, only the confirm", 2, recordOf(0, 10, 2000, 10),
         "Btn_more", 4, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both values are static and changed by the case before, so each case sets them again.
        GameManager::pushCount = 4;
        MainMenu::bCompleteGame = false;
        showResult(c.win, c.before, 7);
        press(c.button);
        EXPECT_EQ(GameManager::pushCount, c.pushCountAfter);
        EXPECT_EQ(scenesLoaded(),
                  c.loads ? std::vector<std::string>{c.loads} : std::vector<std::string>{});
        // The flag tells the menu to open the opponent selection, so it may be set only by the
        // confirm after an all in.
        EXPECT_EQ(MainMenu::bCompleteGame, c.selectsNext);
    }
}

TEST_F(ResultScreenTest, APlayerWhoWentBrokeIsToldOnTheLadderWhereHeStandsAgain) {
    struct Case {
        const char* what;
        DataEntry before;
        const char* notice;
    };
    // 7 points at 100 are 700, which takes all of the first player's 700 and more than the second
    // one's 300. The sums in the notice are those after the step back, not those the hand was
    // played with.
    const std::vector<Case> cases{
        {"one rung back", recordOf(3, 100000, 700, 100),
         "돈이 모자라 한 단계 물러났습니다\n내 돈 12,000냥 · 상대 30,000냥"},
        {"from the ladder's foot", recordOf(0, 5000, 300, 100),
         "돈이 모자라 처음부터 다시 합니다\n내 돈 2,000냥 · 상대 2,000냥"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The notice is static, so it is cleared first; otherwise the text of one case could pass
        // for the next.
        SelectUser::pendingNotice.clear();
        showResult(1, c.before, 7);
        press("Btn_confirm");
        EXPECT_EQ(SelectUser::pendingNotice, c.notice);
    }
    // A bankrupted opponent brings its own popup on the ladder: no notice.
    SelectUser::pendingNotice.clear();
    // Here the opponent is the one who is broke: it holds 10 and owes 70.
    showResult(2, recordOf(0, 10, 2000, 10), 7);
    press("Btn_confirm");
    EXPECT_EQ(SelectUser::pendingNotice, "");
}

TEST_F(ResultScreenTest, TheResultCoversTheItemButtonsAndTheAllInPictureLeavesTheBoxesClear) {
    // The hand is over: the item buttons beside it are put away, not left to peek out.
    hw->world().loadSceneNow("Scene_Table");
    // The buttons are built into the scene by hand, which rules out showResult: its scene load
    // would remove them again before the popup opens.
    engine::GameObject& items = hw->world().createObject("Items");
    for (const char* name : {"Btn_ItemTime", "Btn_ItemSee"}) {
        engine::GameObject& button = hw->world().createObject(name);
        button.setParent(&items);
        // Touchable before the popup opens, so that the check below sees a real change.
        button.setColliderEnabled(true);
    }
    FileManager::Instance()->userdata = {recordOf(4, 10, 2000, 10)};
    for (ScoreBoard* board : {&GameManager::playerScoreBoard, &GameManager::npcScoreBoard}) {
        *board = ScoreBoard{};
        board->pandon = 10;
    }
    GameManager::playerScoreBoard.finalScore = GameManager::playerScoreBoard.score = 7;
    GameManager::win = 2;
    drawResult();
    hw->runFrames(1);
    for (const char* name : {"Btn_ItemTime", "Btn_ItemSee"}) {
        const engine::GameObject* button = hw->world().find(name);
        // Both the picture and the collider must be off; a hidden button that still took touches
        // would fail here as well.
        EXPECT_FALSE(button->rendererEnabled() || button->colliderEnabled()) << name;
    }

    // The bankrupted opponent's picture stands clear of the points, multiplier and stake.
    const engine::GameObject* picture = hw->world().find("Allin_4(Clone)");
    ASSERT_NE(picture, nullptr);
    // Half the side of the picture: a scale of 1 gives 1 unit to each side of its centre.
    const float half = picture->scale().y * 1.0f;  // the picture is 2 units square
    const engine::Vec3 at = picture->worldPosition();
    for (const char* box : {"textScoreGet", "textScoreBae", "textScorePandon"}) {
        // Each value stands in a box 1.2 wide and 0.75 high.
        const engine::Vec3 centre = popup->findChild(box)->worldPosition();
        // Two boxes are apart when their centres differ on one axis by more than the sum of their
        // half sizes. Half a value's box is 0.6 wide and 0.375 high.
        const bool apart =
            std::abs(at.x - centre.x) > half + 0.6f || std::abs(at.y - centre.y) > half + 0.375f;
        EXPECT_TRUE(apart) << box;
    }
}

TEST_F(ResultScreenTest, ASoundlessPlayerHearsNothing) {
    // Changed before showResult, so the scene load and the popup both come after it; the fixture
    // itself starts with the sound on.
    hw->platform().prefs.setInt("Sound", 0);
    showResult(2, recordOf(0, 5000, 2000, 10), 7);
    EXPECT_EQ(hw->world().services().audio->volume(), 0.0f);
}

}  // namespace
