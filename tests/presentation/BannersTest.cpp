// The event banners on the virtual clock, the indicator rows, the go voices and the
// vibration.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "engine/Routine.h"

namespace {

using presentation_test::TableTest;
using Names = std::set<std::string>;

// Frames in a stretch of virtual time at 60 a second: 0.8 s is 48. Rounding keeps a product that
// falls just under a whole number from losing a frame.
int framesOf(double seconds) {
    return static_cast<int>(std::lround(seconds * 60.0));
}

class BannerTest : public TableTest {
  protected:
    // The routine runs up to its first wait inside startRoutine, so the banner and its event can
    // be checked before any frame has passed.
    engine::RoutineHandle drawShow(DrawType type, int count = 0) {
        return gm->startRoutine(gm->DrawShow(type, count));
    }
    // The texts of the banner events since the record was last cleared, oldest first.
    [[nodiscard]] std::vector<std::string> bannerEvents() {
        std::vector<std::string> out;
        for (const auto& e : hw.record().ofKind("banner"))
            out.push_back(e.value.get<std::string>());
        return out;
    }
};

TEST_F(BannerTest, EachEventShowsItsOwnBannerForExactlyItsTime) {
    struct Case {
        DrawType type;
        int count;
        const char* banner;
        const char* event;
        double seconds;
    };
    // For GWANG the count picks both the picture and the event's text: 3 gives Show_3Gwang and
    // GWANG3. The object names are matched exactly, and some begin with a small letter.
    const Case cases[] = {
        {DrawType::GODORI, 0, "Show_Godori", "GODORI", 0.8},
        {DrawType::HONGDAN, 0, "Show_Hongdan", "HONGDAN", 0.8},
        {DrawType::CHUNGDAN, 0, "Show_Chungdan", "CHUNGDAN", 0.8},
        {DrawType::CHODAN, 0, "Show_Chodan", "CHODAN", 0.8},
        {DrawType::GWANG, 3, "Show_3Gwang", "GWANG3", 0.8},
        {DrawType::GWANG, 4, "Show_4Gwang", "GWANG4", 0.8},
        {DrawType::GWANG, 5, "Show_5Gwang", "GWANG5", 0.8},
        {DrawType::BOMB, 0, "Show_Bomb", "BOMB", 0.8},
        {DrawType::GETPI, 0, "Show_GetPi", "GETPI", 0.5},
        {DrawType::SSUL, 0, "show_ssul", "SSUL", 0.4},
        {DrawType::DDADAK, 0, "show_ddadak", "DDADAK", 0.4},
        {DrawType::JJOCK, 0, "show_jjock", "JJOCK", 0.4},
        {DrawType::BBUCK, 0, "show_bbuck", "BBUCK", 0.4},
        {DrawType::STOP, 0, "Show_Stop", "STOP", 0.8},
        {DrawType::GO, 0, "Show_Go", "GO", 0.4},
        {DrawType::GO, 7, "Show_Go", "GO", 0.4},  // whatever the go count
        {DrawType::ITEMTIME, 0, "itemTime", "ITEMTIME", 1.0},
        {DrawType::THREEBBUCK, 0, "Show_ThreeBbuck", "THREEBBUCK", 1.0},
        {DrawType::SELFBBUCK, 0, "Show_SelfBbuck", "SELFBBUCK", 0.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.banner + std::string(" count ") + std::to_string(c.count));
        // The record gathers over the whole test, so it is emptied to leave only this case's
        // event.
        hw.record().clear();
        auto routine = drawShow(c.type, c.count);
        EXPECT_EQ(showing(allBanners()), (Names{c.banner})) << "only its own banner";
        EXPECT_EQ(bannerEvents(), (std::vector<std::string>{c.event}));

        // Checking on both sides of the last frame pins the length exactly: a banner of 0.8 s is
        // still up after 47 frames and gone after the 48th.
        hw.runFrames(framesOf(c.seconds) - 1);
        EXPECT_EQ(showing(allBanners()), (Names{c.banner})) << "one frame before its time";
        hw.runFrames(1);
        EXPECT_TRUE(showing(allBanners()).empty()) << "down on the frame of its time";
        EXPECT_TRUE(routine.finished());
    }
}

TEST_F(BannerTest, GwangOfAnotherCountShowsNothingButStillTakesItsTime) {
    // No picture belongs to a count of 2, and no event is announced, yet whoever waits on the
    // routine still waits the full 48 frames.
    auto routine = drawShow(DrawType::GWANG, 2);
    EXPECT_TRUE(showing(allBanners()).empty());
    EXPECT_TRUE(bannerEvents().empty());
    hw.runFrames(framesOf(0.8) - 1);
    EXPECT_FALSE(routine.finished());
    hw.runFrames(1);
    EXPECT_TRUE(routine.finished());
}

TEST_F(BannerTest, TheEndOfAnEventClearsTheCommonBannersButNotGoGwangShakeOrWait) {
    const Names common{"itemTime",        "Show_Godori",   "Show_Hongdan", "Show_Chungdan",
                       "Show_Chodan",     "Show_Bomb",     "Show_GetPi",   "show_ssul",
                       "show_ddadak",     "show_jjock",    "show_bbuck",   "Show_Stop",
                       "Show_ThreeBbuck", "Show_SelfBbuck"};
    const Names gwang{"Show_3Gwang", "Show_4Gwang", "Show_5Gwang"};
    // Runs through the event numbers up to 17, which is no known event. With every banner lit
    // beforehand, whatever is dark afterwards was put out by the routine.
    for (int param = 0; param <= 17; ++param) {
        SCOPED_TRACE("param " + std::to_string(param));
        showAll(allBanners());
        auto routine = gm->startRoutine(gm->DrawShow(static_cast<DrawType>(param), 4));
        // The two seconds are only a ceiling, twice the longest time in the table above; the run
        // stops as soon as the routine ends.
        hw.runUntil([&] { return routine.finished(); }, 2.0);

        Names left{"Show_Hundle", "Show_wait"};
        // The end of a gwang puts out all three gwang banners, not just the one for the count of 4
        // asked for here. Other events leave them alone.
        if (param != static_cast<int>(DrawType::GWANG))
            left.insert(gwang.begin(), gwang.end());
        if (param != static_cast<int>(DrawType::GO))
            left.insert("Show_Go");
        EXPECT_EQ(showing(allBanners()), left);
        // Checks the expectation against the list of common banners, so that the two cannot drift
        // apart.
        for (const auto& name : common)
            EXPECT_FALSE(left.contains(name));
    }
}

TEST_F(BannerTest, AnUnknownEventClearsTheCommonBannersAtOnce) {
    showAll({"Show_Bomb", "Show_Go"});
    auto routine = gm->startRoutine(gm->DrawShow(static_cast<DrawType>(17), 0));
    // There is no wait for an unknown event: it is over before startRoutine returns, with no frame
    // run.
    EXPECT_TRUE(routine.finished());
    EXPECT_EQ(showing(allBanners()), (Names{"Show_Go"}));
    EXPECT_TRUE(bannerEvents().empty());
}

TEST_F(BannerTest, AShortEventEndingEarlyTakesALongerCommonBannerWithItButNotTheGoBanner) {
    // The jjock runs from 0 to 0.4 s, the godori would run to 0.8 s, and the go, begun at 0.2 s,
    // ends at 0.6 s. Common banners are cleared together, so the first of them to end takes the
    // others down.
    auto jjock = drawShow(DrawType::JJOCK);
    auto godori = drawShow(DrawType::GODORI);
    hw.runFrames(framesOf(0.2));
    auto go = drawShow(DrawType::GO);

    hw.runFrames(framesOf(0.2));  // 0.4 s: the jjock is over
    EXPECT_TRUE(jjock.finished());
    // Only the picture is gone; the godori's routine goes on waiting out its own time.
    EXPECT_FALSE(godori.finished());
    EXPECT_EQ(showing(allBanners()), (Names{"Show_Go"})) << "godori went down with the jjock";

    hw.runFrames(framesOf(0.2));  // 0.6 s: the go is over
    EXPECT_TRUE(go.finished());
    EXPECT_TRUE(showing(allBanners()).empty());
}

TEST_F(BannerTest, TheUndoAnimationPlaysFromItsStart) {
    engine::GameObject& item = *hw.world().find("itemTime");
    item.setSpriteAnimation({.loop = false});  // begun with the scene
    // Half a second passes so that a start time left over from the scene would differ from the
    // present one.
    hw.runFrames(30);
    (void)drawShow(DrawType::ITEMTIME);
    ASSERT_TRUE(item.spriteAnimation());
    EXPECT_DOUBLE_EQ(item.spriteAnimation()->startedAt, hw.world().time());
    EXPECT_TRUE(item.rendererEnabled());
}

TEST_F(BannerTest, BannersMissingFromTheSceneAreSkipped) {
    // Empties the table's references as if the scene had no such objects, for a single banner, the
    // gwang set and the animated one.
    gm->showBbuck = nullptr;
    gm->showGwang = {};
    gm->itemTime = nullptr;
    auto bbuck = drawShow(DrawType::BBUCK);
    auto gwang = drawShow(DrawType::GWANG, 3);
    auto item = drawShow(DrawType::ITEMTIME);
    EXPECT_TRUE(showing(allBanners()).empty());
    // Just past the longest of the three, the item's 1.0 s, so all of them must be done.
    hw.runFor(1.1);
    EXPECT_TRUE(bbuck.finished() && gwang.finished() && item.finished());
    EXPECT_EQ(bannerEvents(), (std::vector<std::string>{"BBUCK", "GWANG3", "ITEMTIME"}))
        << "the event is announced even where its picture is missing";
}

// --- indicators ---------------------------------------------------------------------

class IndicatorTest : public TableTest {
  protected:
    // Each name is a row's stem and an index from 0 to one below the row's size, such as
    // idc_player_go_0.
    [[nodiscard]] static std::vector<std::string> allIndicators() {
        std::vector<std::string> names;
        for (const auto& row : presentation_test::IndicatorRows) {
            for (std::size_t i = 0; i < row.size; ++i)
                names.push_back(row.stem + std::to_string(i));
        }
        return names;
    }
    /// The lit objects of one row.
    [[nodiscard]] Names lit(const std::string& stem) {
        Names on;
        for (const auto& name : showing(allIndicators())) {
            // Matching by prefix lets a short stem such as idc_npc_ gather all rows of one side.
            // The closing underscore matters: idc_player_go_ must not take in idc_player_godori_3.
            if (name.starts_with(stem))
                on.insert(name);
        }
        return on;
    }
};

TEST_F(IndicatorTest, ARowLightsOnlyTheCountAndACountOffTheRowLeavesItDark) {
    struct Case {
        int turn;
        int type;
        int count;
        const char* stem;  // the row that changes
        Names lit;
    };
    // Turn 2 is the player and 1 the opponent; types 0 to 4 are go, godori, hongdan, chungdan and
    // chodan. The counts 9, 4 and -1 lie outside their rows, so nothing is lit there and no
    // neighbour lights instead.
    const Case cases[] = {
        {2, 0, 3, "idc_player_go_", {"idc_player_go_3"}},
        {2, 0, 8, "idc_player_go_", {"idc_player_go_8"}},
        {2, 0, 9, "idc_player_go_", {}},
        {1, 0, 0, "idc_npc_go_", {"idc_npc_go_0"}},
        {1, 1, 2, "idc_npc_godori_", {"idc_npc_godori_2"}},
        {2, 2, 0, "idc_player_hongdan_", {"idc_player_hongdan_0"}},
        {2, 3, 3, "idc_player_chungdan_", {"idc_player_chungdan_3"}},
        {1, 4, 1, "idc_npc_chodan_", {"idc_npc_chodan_1"}},
        {1, 4, 4, "idc_npc_chodan_", {}},
        {2, 1, -1, "idc_player_godori_", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stem) + std::to_string(c.count));
        // Starting with everything lit shows that the call puts out the rest of its row and leaves
        // the other rows alone.
        showAll(allIndicators());
        gm->ShowIndicator(sideOf(c.turn), static_cast<IndicatorRow>(c.type), c.count);
        Names expected = c.lit;
        for (const auto& name : allIndicators()) {
            if (!name.starts_with(c.stem))
                expected.insert(name);  // the other rows stay as they were
        }
        EXPECT_EQ(showing(allIndicators()), expected);
    }
}

TEST_F(IndicatorTest, ResetCountsTheSetsOfTheCapturedCardsZerosIncluded) {
    // Godori: the tens of February, April, August (not September's); hongdan: the ribbons
    // of January to March; chungdan: June, September, October; chodan: April, May, July.
    gm->hand.playerGainCard = cards({"2-1", "4-1", "8-2", "9-1", "1-2", "2-2", "9-2", "12-3"});
    // Both are chodan ribbons, of April and May, so the opponent's chodan count is 2 and the
    // godori count 0.
    gm->hand.npcGainCard = cards({"4-2", "5-2"});
    // All dark at first, so whatever is lit later was lit by the reset.
    showAll(allIndicators(), false);
    gm->ResetIndicator(Side::Player);
    EXPECT_EQ(lit("idc_player_godori_"), (Names{"idc_player_godori_3"}));
    EXPECT_EQ(lit("idc_player_hongdan_"), (Names{"idc_player_hongdan_2"}));
    EXPECT_EQ(lit("idc_player_chungdan_"), (Names{"idc_player_chungdan_1"}));
    // None of the player's cards is a chodan ribbon. A count of zero lights the row's 0 and does
    // not leave the row dark.
    EXPECT_EQ(lit("idc_player_chodan_"), (Names{"idc_player_chodan_0"}));
    EXPECT_TRUE(lit("idc_npc_").empty()) << "only the side asked for";
    EXPECT_TRUE(lit("idc_player_go_").empty()) << "the go row is its callers'";

    // The undo takes the second hongdan ribbon back.
    std::erase_if(gm->hand.playerGainCard, [](const Card& c) { return c.fileName == "2-2"; });
    // The sets are counted afresh from the captured cards, so a count can also fall: with 2-2 gone
    // only 1-2 is left, and the 2 gives way to the 1.
    gm->ResetIndicator(Side::Player);
    EXPECT_EQ(lit("idc_player_hongdan_"), (Names{"idc_player_hongdan_1"}));

    // The opponent's rows.
    gm->ResetIndicator(Side::Npc);
    EXPECT_EQ(lit("idc_npc_chodan_"), (Names{"idc_npc_chodan_2"}));
    EXPECT_EQ(lit("idc_npc_godori_"), (Names{"idc_npc_godori_0"}));
}

// --- the go voices and the vibration --------------------------------------------------

TEST_F(TableTest, EachGoSpeaksItsVoiceToTheEndThenOneFrame) {
    struct Case {
        int count;
        int code;
        double seconds;
    };
    // The sound code is the go count plus 3: the first go is 4, the eighth 11. The seconds are how
    // long each voice is waited for.
    const Case cases[] = {{1, 4, 1.25}, {2, 5, 1.7}, {3, 6, 1.5},  {4, 7, 1.4},
                          {5, 8, 1.8},  {6, 9, 1.9}, {7, 10, 2.1}, {8, 11, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("go " + std::to_string(c.count));
        hw.record().clear();
        auto voice = gm->startRoutine(gm->WaitSound(SoundType::GO, c.count));
        const auto sounds = hw.record().ofKind("sound");
        // Stops the test here if the sound is missing, since the next line reads the first entry.
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_EQ(sounds[0].value, c.code);
        // The wait is the voice's length and one frame more: for 1.25 s it is still running after
        // 75 frames and done after the 76th.
        hw.runFrames(framesOf(c.seconds));
        EXPECT_FALSE(voice.finished());
        hw.runFrames(1);
        EXPECT_TRUE(voice.finished());
    }
}

TEST_F(TableTest, NoVoiceBeyondTheEighthGoOrForAnotherKind) {
    // Go voices exist for counts 1 to 8, so 9 and 0 fall just outside on either end; the last pair
    // is another kind of sound with a count that would do for a go.
    for (auto [type, count] : {std::pair{1, 9}, std::pair{1, 0}, std::pair{2, 1}}) {
        auto voice = gm->startRoutine(gm->WaitSound(static_cast<SoundType>(type), count));
        // Even without a voice the routine is not over at once: it still takes the one closing
        // frame.
        EXPECT_FALSE(voice.finished());
        hw.runFrames(1);
        EXPECT_TRUE(voice.finished());
    }
    EXPECT_TRUE(hw.record().ofKind("sound").empty());
}

TEST_F(TableTest, VibratesOnlyWhenVibrationIsOn) {
    // Only the value 1 means on. The total covers all three calls, so a check for anything but
    // zero would also let the 2 through and give two vibrations.
    for (int setting : {0, 2, 1}) {
        hw.platform().prefs.setInt("Vib", setting);
        gm->playVib();
    }
    EXPECT_EQ(hw.platform().vibration.count(), 1);
}

}  // namespace
