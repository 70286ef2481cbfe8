// gostop-tool app run as a separate process: the application from its first scene driven
// by steps (touches through the input path, a hand played by the built-in player, the back
// key), a step that cannot be done stopping the run, and documents the tool must refuse.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/DataFolderLock.h"
#include "tools/ToolRunner.h"

namespace {

using nlohmann::json;

/// Runs the tool on a document written to a file of this test.
ToolRun runApp(const std::string& documentText, const std::string& options = "",
               bool withErrors = false) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("gostop-app-" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".json");
    std::ofstream(file) << documentText;
    return runTool("app " + options + " '" + file.string() + "'" +
                   (withErrors ? " 2>&1" : " 2>/dev/null"));
}

json ran(const json& doc, int status = 0) {
    const ToolRun run = runApp(doc.dump());
    EXPECT_EQ(run.status, status) << run.out;
    return json::parse(run.out, nullptr, false);
}

/// The steps a newcomer takes from the start-up screen to a hand: close the intro, close
/// the first-run help, wait for the buttons to settle, start, choose the normal mode,
/// face the first opponent.
json toTheTable() {
    return {{{"until", "Scene_MainMenu"}, {"within", 10}},
            {{"touchAt", {0, 0}}},
            {{"wait", 1}},
            {{"touchAt", {0, 0}}},
            {{"wait", 4}},
            {{"touch", "Btn_GameStart"}},
            {{"wait", 0.5}},
            {{"touchTag", "mode_normal"}},
            {{"wait", 0.5}},
            {{"touch", "0_crt_active"}},
            {{"until", "Scene_Main"}, {"within", 5}}};
}

/// The route to the table followed by more steps.
json toTheTableThen(const json& more) {
    json steps = toTheTable();
    for (const json& step : more)
        steps.push_back(step);
    return steps;
}

std::vector<json> eventsOf(const json& out, const std::string& kind) {
    std::vector<json> found;
    for (const json& e : out["events"]) {
        if (e["kind"] == kind)
            found.push_back(e);
    }
    return found;
}

TEST(AppTool, ReachesTheTableAndTouchesAHandCardThroughTheScreen) {
    // The first touch the player may make: the first card of the hand, found by name.
    const json first = ran({{"steps", toTheTableThen({{{"wait", 6}}, {{"snapshot", "table"}}})}});
    ASSERT_TRUE(first["stopped"].is_null()) << first["stopped"];
    const json& table = first["snapshots"][0];
    EXPECT_EQ(table["scene"], "Scene_Main");
    std::string card;
    for (const json& o : table["objects"]) {
        const std::string name = o["name"];
        if (o["touchable"] == true && name.ends_with("(Clone)") && name.find('-') == 1) {
            card = name;
            break;
        }
    }
    ASSERT_FALSE(card.empty()) << "no card of the hand can be touched";

    // Touching it through the screen plays it; the same run without the touch plays none.
    auto playerPlays = [](const json& out) {
        int n = 0;
        for (const json& e : eventsOf(out, "play"))
            n += e["value"]["side"] == 2 ? 1 : 0;
        return n;
    };
    json steps = toTheTableThen({{{"wait", 6}}});
    EXPECT_EQ(playerPlays(ran({{"steps", steps}})), 0);
    steps.push_back({{"touch", card}});
    steps.push_back({{"wait", 3}});
    const json touched = ran({{"steps", steps}});
    const std::vector<json> plays = eventsOf(touched, "play");
    ASSERT_FALSE(plays.empty());
    EXPECT_EQ(playerPlays(touched), 1);
    EXPECT_EQ(plays.front()["value"]["card"].get<std::string>() + "(Clone)", card);
}

TEST(AppTool, TheBuiltInPlayerPlaysAHandAndMoreStartsTheNext) {
    const json out =
        ran({{"steps", toTheTableThen({{{"playHand", {{"auto", true}, {"result", "more"}}}},
                                       {{"until", "Scene_Main"}},
                                       {{"snapshot", "next"}}})}});
    ASSERT_TRUE(out["stopped"].is_null()) << out["stopped"];
    std::vector<std::string> scenes;
    for (const json& e : eventsOf(out, "scene"))
        scenes.push_back(e["value"]);
    // The start-up screen, the menu, the first table and the one "more" asks for.
    EXPECT_EQ(scenes, (std::vector<std::string>{"Scene_Splash", "Scene_MainMenu", "Scene_Main",
                                                "Scene_Main"}));
    // The hand was settled and saved: the save file on disk holds its outcome.
    const json& next = out["snapshots"][0];
    const json& record = next["records"][0];
    EXPECT_EQ(record["countWin"].get<int>() + record["countLose"].get<int>() +
                  record["countDraw"].get<int>(),
              1);
    EXPECT_EQ(next["record"], record);
    EXPECT_FALSE(eventsOf(out, "save").empty());
    EXPECT_NE(next["statics"]["GameManager"]["whoFirst"], 0);
    EXPECT_EQ(next["statics"]["GameManager"]["win"], 0);  // the new hand has not ended
}

TEST(AppTool, AScriptedHandPlaysAsTheScenarioToolPlaysIt) {
    std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "fixtures" /
                     "plain-hand.json");
    const json scenario = json::parse(in);
    json hand = scenario;
    hand.erase("whoFirst");
    hand.erase("nagari");
    hand.erase("pushCount");
    hand.erase("record");
    hand.erase("prefs");
    hand["result"] = "more";
    const json out =
        ran({{"steps", toTheTableThen({{{"playHand", hand}}, {{"snapshot", "after"}}})}});
    ASSERT_TRUE(out["stopped"].is_null()) << out["stopped"];
    const ToolRun alone = runTool(
        "scenario '" +
        (std::filesystem::path(__FILE__).parent_path() / "fixtures" / "plain-hand.json").string() +
        "'");
    ASSERT_EQ(alone.status, 0);
    auto cardEvents = [](const json& run) {
        json cards = json::array();
        for (const json& e : run["events"]) {
            // Here the hand starts later, after the menus: only the order counts.
            if (e["kind"] == "play" || e["kind"] == "flip")
                cards.push_back(e["value"]);
        }
        return cards;
    };
    const json played = json::parse(alone.out);
    EXPECT_EQ(cardEvents(out), cardEvents(played));
    EXPECT_EQ(out["snapshots"][0]["record"], played["record"]);

    // A card the player does not hold cannot be played: the run stops at that step.
    hand["player"] = {"1-1", "1-2", "1-3", "1-4"};
    const json wrong = ran({{"steps", toTheTableThen({{{"playHand", hand}}})}}, 1);
    EXPECT_EQ(wrong["stopped"]["step"], toTheTable().size());
}

TEST(AppTool, ANewcomersFirstStartGoesFromTheTitleThroughTheIntroAndTheHelp) {
    const json out = ran({{"watch", {"Intro_help_Text"}},
                          {"steps",
                           {{{"until", "Scene_MainMenu"}},
                            {{"wait", 1}},
                            {{"touchAt", {0, 0}}},
                            {{"wait", 1}},
                            {{"snapshot", "help"}}}}});
    std::vector<std::string> scenes;
    for (const json& e : eventsOf(out, "scene"))
        scenes.push_back(e["value"]);
    EXPECT_EQ(scenes, (std::vector<std::string>{"Scene_Splash", "Scene_MainMenu"}));
    EXPECT_NEAR(eventsOf(out, "scene")[1]["t"].get<double>(), 3.0, 0.05);

    // The first-run settings are written once, by the menu, and the start is counted.
    std::map<std::string, int> written;
    for (const json& e : eventsOf(out, "pref"))
        written[e["value"]["key"]] = e["value"]["value"];
    EXPECT_EQ(written,
              (std::map<std::string, int>{
                  {"ISSET", 1}, {"Sound", 1}, {"Vib", 1}, {"Gamespeed", 2}, {"COUNT_OPEN", 1}}));

    // They are the menu's to write as it starts, not the boot's: the first drawn frame of
    // the menu is the earliest anything of the menu is seen, too.
    const double menuLoaded = eventsOf(out, "scene")[1]["t"];
    for (const json& e : eventsOf(out, "pref"))
        EXPECT_GT(e["t"].get<double>(), menuLoaded) << e;
    for (const json& e : eventsOf(out, "visible"))
        EXPECT_GT(e["t"].get<double>(), menuLoaded) << e;

    // Half a second after the touch the music starts and the help comes up.
    const std::vector<json> music = eventsOf(out, "music");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_NEAR(music[0]["t"].get<double>(), 4.5, 0.05);
    const std::vector<json> help = eventsOf(out, "visible");
    ASSERT_FALSE(help.empty());
    EXPECT_EQ(help.back()["value"]["shown"], true);
    EXPECT_EQ(out["snapshots"][0]["statics"]["MainMenu"]["bCloseIntro"], true);
}

TEST(AppTool, EachWriteOfTheSaveFileIsAnEventOfItsOwnTwoInOneFrameIncluded) {
    // The day's first visit and a beaten opponent: the selection saves the day's gift,
    // then the next opponent, as it opens.
    const json record = {{"level", 3},     {"npcMoney", 0},          {"playerMoney", 2000},
                         {"pandon", 10},   {"countRollback", 5},     {"countSeePile", 10},
                         {"playTime", 0},  {"countWin", 0},          {"countLose", 0},
                         {"countDraw", 0}, {"DateValue", "20261222"}};
    const json out = ran(
        {{"prefs", {{"ISSET", 1}, {"Sound", 1}, {"Vib", 1}, {"Gamespeed", 2}, {"COUNT_OPEN", 7}}},
         {"records", {record}},
         {"steps",
          {{{"until", "Scene_MainMenu"}},
           {{"touchAt", {0, 0}}},
           {{"wait", 4}},
           {{"touch", "Btn_GameStart"}},
           {{"wait", 0.5}},
           {{"snapshot", "mode"}},
           {{"touchTag", "mode_normal"}},
           {{"wait", 1}}}}});
    const std::vector<json> saves = eventsOf(out, "save");
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[0]["t"], saves[1]["t"]);
    EXPECT_EQ(saves[0]["value"]["npcMoney"], 0) << "the gift first";
    EXPECT_EQ(saves[0]["value"]["countRollback"], 6);
    EXPECT_EQ(saves[1]["value"]["npcMoney"], 100000) << "then the next opponent";
    EXPECT_EQ(saves[1]["value"]["countRollback"], 7);
    EXPECT_EQ(saves[1]["value"], out["final"]["records"][0]) << "the last write is the file";

    // The menu's info line is its field, textInfo, over the mode popup.
    const json& texts = out["snapshots"][0]["texts"];
    EXPECT_EQ(texts["textInfo"], "되돌리기: 5회  뒷패보기: 10회");
    EXPECT_FALSE(texts.contains("Text_Info"));
}

TEST(AppTool, TheSelectionSavesABrokeOpponentsRecordAlsoOnARungThatBringsNoOneNext) {
    // Rung 0 is the one rung that brings no one next (a rung past the last is brought
    // back to the stage's end when the record is read).
    const json record = {{"level", 0},     {"npcMoney", 0},          {"playerMoney", 5000},
                         {"pandon", 10},   {"countRollback", 5},     {"countSeePile", 10},
                         {"playTime", 1},  {"countWin", 3},          {"countLose", 1},
                         {"countDraw", 0}, {"DateValue", "20261223"}};
    const json out = ran(
        {{"prefs", {{"ISSET", 1}, {"Sound", 1}, {"Vib", 1}, {"Gamespeed", 2}, {"COUNT_OPEN", 7}}},
         {"records", {record}},
         {"steps",
          {{{"until", "Scene_MainMenu"}},
           {{"touchAt", {0, 0}}},
           {{"wait", 4}},
           {{"touch", "Btn_GameStart"}},
           {{"wait", 0.5}},
           {{"touchTag", "mode_normal"}},
           {{"wait", 1}},
           {{"snapshot", "selection"}}}}});
    // No one comes next and nothing is granted, but the record is written as it is.
    const std::vector<json> saves = eventsOf(out, "save");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0]["value"], record);
    EXPECT_EQ(out["snapshots"][0]["record"], record);
    for (const json& o : out["snapshots"][0]["objects"])
        EXPECT_FALSE(o["tag"] == "POP" && o["active"] == true) << o["name"] << ": no popup";
}

TEST(AppTool, WatchedObjectsAreReportedAsTheDrawnFramesShowThem) {
    // To the help and back to the menu, whose intro is over by then.
    const json out = ran({{"watch", {"Intro_Message", "Loading"}},
                          {"steps",
                           {{{"until", "Scene_MainMenu"}},
                            {{"wait", 1}},
                            {{"touchAt", {0, 0}}},
                            {{"wait", 1}},
                            {{"touchAt", {0, 0}}},
                            {{"wait", 4}},
                            {{"touch", "Btn_Help"}},
                            {{"until", "Scene_Help"}},
                            {{"wait", 0.5}},
                            {{"touch", "Btn_Back"}},
                            {{"until", "Scene_MainMenu"}},
                            {{"wait", 0.5}}}}});
    std::vector<std::string> seen;
    for (const json& e : eventsOf(out, "visible"))
        seen.push_back(e["value"]["name"].get<std::string>() +
                       (e["value"]["shown"] == true ? " shown" : " hidden"));
    // The intro's message, built shown in the scene's loading frame, is seen from the
    // menu's first drawn frame; on the way back from the help, the loading picture has a
    // frame of its own, and the second menu's intro, gone before its first drawn frame, is
    // never seen.
    EXPECT_EQ(seen, (std::vector<std::string>{"Intro_Message shown", "Intro_Message hidden",
                                              "Loading shown", "Loading hidden"}));
    const std::vector<json> scenes = eventsOf(out, "scene");
    ASSERT_EQ(scenes.size(), 4u);
    const std::vector<json> visible = eventsOf(out, "visible");
    EXPECT_GT(visible[0]["t"].get<double>(), scenes[1]["t"].get<double>());
    EXPECT_LT(visible[2]["t"].get<double>(), scenes[3]["t"].get<double>())
        << "the loading picture is drawn before the menu loads";
}

TEST(AppTool, AMonkeyFromAFreshStartNeitherCrashesNorStallsNorLosesTheRecord) {
    // Random touches and back keys over every screen they reach, twice alike for a seed.
    // scripts/monkey runs the same for half an hour of game time and more seeds.
    for (const int seed : {3, 11}) {
        SCOPED_TRACE(seed);
        const json doc = {{"steps", {{{"monkey", {{"seconds", 300}, {"seed", seed}}}}}}};
        const ToolRun first = runApp(doc.dump());
        const ToolRun second = runApp(doc.dump());
        ASSERT_EQ(first.status, 0) << first.out;
        EXPECT_EQ(first.out, second.out);
        const json out = json::parse(first.out);
        const json& monkey = out["monkey"];
        EXPECT_GT(monkey["touches"].get<int>(), 100);
        EXPECT_GE(monkey["hands"].get<int>(), 1) << "the touches reach a table and end a hand";
        // A table in play always answers a touch or moves by itself.
        EXPECT_LT(monkey["longestWaitSec"].get<double>(), 60.0);
        // What the game showed last is what the save file holds.
        EXPECT_EQ(out["final"]["records"][0], out["final"]["record"]);
    }
}

TEST(AppTool, TheBackKeyAsksOnceUntilAnswered) {
    // The menu and the table each name themselves in the question: "1" and "2".
    struct Where {
        json to;
        const char* asker;
    };
    for (const auto& [to, asker] :
         {Where{{{{"until", "Scene_MainMenu"}}}, "1"}, Where{toTheTable(), "2"}}) {
        SCOPED_TRACE(asker);
        json twice = to;
        twice.push_back({{"back", true}});
        twice.push_back({{"back", true}});
        EXPECT_EQ(eventsOf(ran({{"steps", twice}}), "native").size(), 1u);
        // Answered "no", the next press asks again.
        json again = to;
        again.push_back({{"back", true}});
        again.push_back({{"native", {{"method", "RecvEndPgNo"}, {"args", {asker}}}}});
        again.push_back({{"back", true}});
        EXPECT_EQ(eventsOf(ran({{"steps", again}}), "native").size(), 2u);
    }
}

TEST(AppTool, AStepThatCannotBeDoneStopsTheRunWithItsState) {
    struct Case {
        json steps;
        std::size_t step;
        const char* finalScene;
    };
    const std::vector<Case> cases{
        {{{{"until", "Scene_MainMenu"}}, {{"touch", "Btn_NoSuchThing"}}, {{"wait", 1}}},
         1,
         "Scene_MainMenu"},
        {{{{"touchTag", "no_such_tag"}}}, 0, "Scene_Splash"},
        {{{{"until", "Scene_NoSuchScene"}, {"within", 2}}}, 0, "Scene_Splash"},
        {{{{"playHand", {{"auto", true}, {"result", "more"}}}}}, 0, "Scene_MainMenu"},
    };
    for (const Case& c : cases) {
        const json out = ran({{"steps", c.steps}}, 1);
        ASSERT_TRUE(out.is_object()) << c.steps;
        EXPECT_EQ(out["stopped"]["step"], c.step) << c.steps;
        EXPECT_FALSE(out["stopped"]["reason"].get<std::string>().empty());
        EXPECT_EQ(out["final"]["scene"], c.finalScene);
    }
}

TEST(AppTool, TheRunStartsAtTheDocumentsDateAndTheQuitEndsIt) {
    // A new record is made on the day the run starts; after midnight the clock has moved on.
    // The menu makes the record 3 s after the start; the date is still the document's.
    const json out = ran({{"now", "2027-01-05T23:59:55"},
                          {"steps",
                           {{{"until", "Scene_MainMenu"}},
                            {{"wait", 3}},
                            {{"back", true}},
                            {{"native", {{"method", "RecvEndPg"}}}},
                            {{"wait", 1}}}}},
                         1);
    const std::vector<json> saves = eventsOf(out, "save");
    ASSERT_FALSE(saves.empty());
    EXPECT_EQ(saves.front()["value"]["DateValue"], "20270105");
    EXPECT_EQ(out["stopped"]["step"], 4);  // nothing runs once the player has quit
}

TEST(AppTool, RefusesBrokenDocuments) {
    const std::vector<std::string> broken{
        "not json",
        "[]",
        R"({"stepz": []})",
        R"({"steps": [{"wait": -1}]})",
        R"({"steps": [{"touch": "A", "wait": 1}]})",
        R"({"steps": [{"dance": true}]})",
        R"({"steps": [{"playHand": {"result": "again"}}]})",
        R"({"steps": [{"native": {"method": "Quit"}}]})",
        R"({"now": "yesterday"})",
        R"({"records": [{"level": 1}]})",
        R"({"prefs": {"Sound": "loud"}})",
        R"({"screen": [0, 960]})",
    };
    for (const std::string& doc : broken) {
        const ToolRun run = runApp(doc, "", true);
        EXPECT_EQ(run.status, 2) << doc;
        EXPECT_EQ(run.out.rfind("error: ", 0), 0u) << doc << ": " << run.out;
    }
}

TEST(AppTool, TheDataFolderGivenKeepsWhatTheRunWrites) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "gostop-app-test-data";
    std::filesystem::remove_all(dir);
    const json record = {{"level", 5},     {"npcMoney", 0},          {"playerMoney", 91000},
                         {"pandon", 200},  {"countRollback", 1},     {"countSeePile", 2},
                         {"playTime", 0},  {"countWin", 9},          {"countLose", 2},
                         {"countDraw", 0}, {"DateValue", "20261223"}};
    const json doc = {
        {"prefs", {{"ISSET", 1}, {"Sound", 0}, {"Vib", 0}, {"Gamespeed", 1}, {"COUNT_OPEN", 7}}},
        {"records", {record}},
        {"steps", {{{"until", "Scene_MainMenu"}}, {{"snapshot", "start"}}}}};
    const ToolRun run = runApp(doc.dump(), "--data-dir '" + dir.string() + "'");
    ASSERT_EQ(run.status, 0) << run.out;
    const json out = json::parse(run.out);
    const json& start = out["snapshots"][0];
    EXPECT_EQ(start["prefs"], doc["prefs"]);
    EXPECT_EQ(start["records"][0], record);
    EXPECT_TRUE(eventsOf(out, "pref").empty());  // nothing was missing to write
    EXPECT_TRUE(std::filesystem::exists(dir / "preferences.txt"));
    EXPECT_TRUE(std::filesystem::exists(dir / "gudt.bin"));

    // A second run without prefs or records finds what the first left.
    const ToolRun second =
        runApp(R"({"steps": [{"snapshot": "again"}]})", "--data-dir '" + dir.string() + "'");
    ASSERT_EQ(second.status, 0);
    EXPECT_EQ(json::parse(second.out)["snapshots"][0]["prefs"], doc["prefs"]);
    std::filesystem::remove_all(dir);
}

TEST(AppTool, ADataFolderThatTheGameHoldsIsLeftAlone) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("gostop-app-test-held-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "preferences.txt") << "ISSET=1\n";
    // A copy of the game plays on the folder.
    const engine::DataFolderLock game = engine::DataFolderLock::take(dir);
    ASSERT_EQ(game.outcome(), engine::DataFolderLock::Outcome::Held) << game.reason();

    const json doc = {{"prefs", {{"ISSET", 1}, {"Sound", 0}}},
                      {"steps", {{{"until", "Scene_MainMenu"}}}}};
    const ToolRun run = runApp(doc.dump(), "--data-dir '" + dir.string() + "'", true);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out.rfind("error: the game is already running on the data folder", 0), 0u)
        << run.out;
    std::ifstream prefs(dir / "preferences.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(prefs), {}), "ISSET=1\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "gudt.bin"));
    std::filesystem::remove_all(dir);
}

}  // namespace
