// gostop-tool scenario run as a separate process: a scripted hand played to its end, a
// document that stops short, the document's settings reaching the game, and documents the
// tool must refuse.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "tools/ToolRunner.h"

namespace {

using nlohmann::json;

// Built from __FILE__, so the fixtures are read from the source tree beside this test. If the
// compiler was given a relative path, the lookup depends on the working directory of the test run.
const std::filesystem::path FixtureDir = std::filesystem::path(__FILE__).parent_path() / "fixtures";

// Parses the fixture afresh on each call, so a test may edit its copy without touching what
// another test or case sees. A missing fixture makes json::parse throw, which fails the calling
// test.
json plainHand() {
    std::ifstream in(FixtureDir / "plain-hand.json");
    return json::parse(in);
}

/// Runs the tool on a document written to a file of this test; standard error is kept
/// apart from the output document unless `withErrors`.
ToolRun runScenario(const std::string& documentText, bool withErrors = false) {
    // The process id and test name keep tests running side by side apart. Calls within one test
    // share the path and overwrite each other's document, so they must run one after another.
    // current_test_info() is null outside a running test, so this can only be called from within
    // one.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("gostop-scenario-" + std::to_string(::getpid()) + "-" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".json");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the tool opens it.
    std::ofstream(file) << documentText;
    return runTool("scenario '" + file.string() + "'" + (withErrors ? " 2>&1" : " 2>/dev/null"));
}

// ASSERT macros cannot be used in a function that returns a value, so a failed run is recorded
// here and gives an empty object. Callers can stop on that with ASSERT_FALSE(out.empty()) before
// indexing, since operator[] on a const json with an absent key is undefined.
json played(const json& doc) {
    const ToolRun run = runScenario(doc.dump());
    EXPECT_EQ(run.status, 0) << run.out;
    return run.status == 0 ? json::parse(run.out) : json::object();
}

/// The cards side 2 played, in order, from the events.
std::vector<std::string> playerPlays(const json& out) {
    std::vector<std::string> cards;
    for (const json& e : out["events"]) {
        // The kind must be tested first: a scene event's value is a plain string, and looking up
        // "side" in a string throws.
        if (e["kind"] == "play" && e["value"]["side"] == 2)
            cards.push_back(e["value"]["card"]);
    }
    return cards;
}

// A multiset keeps repeats, so a card listed twice shows up in the counts and comparisons made
// with it.
std::multiset<std::string> names(const json& cards) {
    std::multiset<std::string> out;
    for (const json& c : cards)
        out.insert(c["fileName"].get<std::string>());
    return out;
}

TEST(ScenarioTool, APlainHandPlaysToItsEndWithEveryTouchOnTheScriptedCard) {
    const json doc = plainHand();
    const json out = played(doc);
    ASSERT_FALSE(out.empty());

    EXPECT_TRUE(out["ended"]);
    // The hand has ended although the run is still waiting: "ended" is about the hand,
    // "waitingFor" about the next input the document would have to give.
    EXPECT_EQ(out["waitingFor"], "result") << "the document gives no result button";
    EXPECT_NE(out["win"], 0);
    // Comparing whole lists checks order and length, so a skipped, swapped or extra card fails.
    EXPECT_EQ(playerPlays(out), doc["player"].get<std::vector<std::string>>());
    ASSERT_TRUE(out.contains("result")) << "the result popup is open";

    // Every card of the deal is somewhere on the table.
    std::multiset<std::string> all;
    for (const json& list : {out["player"]["hand"], out["player"]["gain"], out["npc"]["hand"],
                             out["npc"]["gain"], out["floor"], out["pile"]}) {
        for (const std::string& n : names(list))
            all.insert(n);
    }
    // These values are bare names rather than card objects, so names() cannot read them and they
    // are added by hand.
    for (const auto& [key, card] : out["stackedBonus"].items())
        all.insert(card.get<std::string>());
    // Both counts are needed: with one card lost and another doubled there would still be 50
    // entries, but only 49 different names.
    EXPECT_EQ(all.size(), 50u);
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 50u);

    // The grid holds the floor's cards; both boards carry all their fields.
    std::multiset<std::string> inGrid;
    ASSERT_EQ(out["grid"].size(), 13u);
    for (const json& row : out["grid"]) {
        for (const json& n : row)
            inGrid.insert(n.get<std::string>());
    }
    // Multisets ignore position, so this checks that the grid and the floor hold the same cards,
    // not which row each one lies in.
    EXPECT_EQ(inGrid, names(out["floor"]));
    EXPECT_EQ(out["player"]["board"].size(), 20u);
    EXPECT_EQ(out["npc"]["board"].size(), 20u);
}

TEST(ScenarioTool, EventsRunInGameTimeFromTheSceneLoad) {
    const json out = played(plainHand());
    ASSERT_FALSE(out.empty());
    const json& events = out["events"];
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0]["kind"], "scene");
    EXPECT_EQ(events[0]["value"], "Scene_Main");
    EXPECT_EQ(events[0]["t"], 0.0);
    // Starts at 1 because each event is compared with the one before it. Equal times are allowed,
    // as several events may fall at the same moment.
    for (std::size_t i = 1; i < events.size(); ++i)
        EXPECT_LE(events[i - 1]["t"].get<double>(), events[i]["t"].get<double>()) << i;
    EXPECT_GT(events.back()["t"].get<double>(), 10.0) << "a hand takes a while of game time";
}

TEST(ScenarioTool, TheSameDocumentGivesTheSameOutput) {
    const std::string doc = plainHand().dump();
    // Both runs read the same path, so the file name cannot cause a difference. The outputs are
    // compared as raw text, which covers event times and key order too.
    const ToolRun a = runScenario(doc);
    const ToolRun b = runScenario(doc);
    ASSERT_EQ(a.status, 0);
    EXPECT_EQ(a.out, b.out);
}

TEST(ScenarioTool, ARunStopsAtTheFirstWaitTheDocumentDoesNotAnswer) {
    struct Case {
        const char* name;
        std::function<void(json&)> cut;
        const char* waitingFor;
    };
    const std::vector<Case> cases{
        {"three cards",
         [](json& d) {
             // The three elements are copied into a new array before the assignment replaces the
             // old one, so reading d["player"] on the right is sound.
             d["player"] = {d["player"][0], d["player"][1], d["player"][2]};
         },
         "card"},
        {"no choices", [](json& d) { d.erase("choices"); }, "choice"},
        {"no answers", [](json& d) { d.erase("answers"); }, "answer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json doc = plainHand();
        c.cut(doc);
        const json out = played(doc);
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out["waitingFor"], c.waitingFor);
        EXPECT_FALSE(out["ended"]);
        const std::vector<std::string> plays = playerPlays(out);
        const auto script = doc["player"].get<std::vector<std::string>>();
        // std::equal below reads as many script entries as there are plays, so a longer list of
        // plays must stop the test here.
        ASSERT_LE(plays.size(), script.size());
        // The plays must be a prefix of the script: the run may stop early but may not depart from
        // it.
        EXPECT_TRUE(std::equal(plays.begin(), plays.end(), script.begin()));
    }
    // With only a deal, the very first card wait goes unanswered, so the hand is still at its full
    // ten cards, each with a marker.
    const json out = played(json{{"deal", plainHand()["deal"]}});
    EXPECT_EQ(out["waitingFor"], "card");
    EXPECT_EQ(out["player"]["hand"].size(), 10u);
    EXPECT_EQ(out["player"]["markers"].size(), 10u);
}

TEST(ScenarioTool, AResultButtonEndsTheRunAtTheNextScene) {
    json doc = plainHand();
    doc["result"] = "more";
    const json out = played(doc);
    ASSERT_FALSE(out.empty());
    EXPECT_TRUE(out["ended"]);
    EXPECT_TRUE(out["waitingFor"].is_null());
    EXPECT_EQ(out["events"].back()["kind"], "scene");
    // The sum is checked so that the test does not depend on which side won.
    EXPECT_EQ(out["record"]["countWin"].get<int>() + out["record"]["countLose"].get<int>(), 1)
        << "the result screen counted the hand before the press";
}

TEST(ScenarioTool, AnItemPressedWhileItsButtonIsDimmedIsRefusedAndTheNextEntryTakesTheSameWait) {
    struct Case {
        const char* name;
        json record;
        std::vector<json> before;          // entries before the first card
        std::vector<json> after;           // entries after the first card
        std::vector<std::string> refused;  // "item: reason", in order
        int rollbackLeft, seePileLeft;
    };
    const auto item = [](const char* word) { return json{{"item", word}}; };
    // The remaining counts show that a refusal costs nothing. Two refused presses in the first
    // case leave 5 and 10; in the last, each item is accepted once and refused once, leaving 4 and
    // 9.
    const std::vector<Case> cases{
        {"no exchange yet, nothing lifted",
         json::object(),
         {item("undo"), item("closePeek")},
         {},
         {"undo: no whole exchange to take back yet", "closePeek: no card is lifted"},
         5,
         10},
        {"none left",
         {{"countRollback", 0}, {"countSeePile", 0}},
         {},
         {item("undo"), item("seePile")},
         {"undo: no undo left", "seePile: no look at the pile left"},
         0,
         0},
        {"once is enough",
         json::object(),
         {item("seePile"), item("seePile")},
         {item("undo"), item("undo")},
         {"seePile: the pile's top card is lifted already", "undo: already used in this exchange"},
         4,
         9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json doc = plainHand();
        doc["record"] = c.record;
        json player = json::array();
        for (const json& e : c.before)
            player.push_back(e);
        // Only the first scripted card is kept, and it must be read before doc["player"] is
        // replaced below. The last case becomes seePile, seePile, card, undo, undo.
        player.push_back(doc["player"][0]);
        for (const json& e : c.after)
            player.push_back(e);
        doc["player"] = player;
        const json out = played(doc);
        ASSERT_FALSE(out.empty());

        std::vector<std::string> refused;
        for (const json& e : out["events"]) {
            if (e["kind"] == "refused")
                refused.push_back(e["value"]["item"].get<std::string>() + ": " +
                                  e["value"]["reason"].get<std::string>());
        }
        EXPECT_EQ(refused, c.refused);
        // The refused presses used up no wait: the card after them was played, and the
        // run stops at the wait after the last entry.
        EXPECT_EQ(out["waitingFor"], "card");
        // The entries placed before the card shift it, so its index in the new script is
        // c.before.size(), which is 2 in the last case.
        EXPECT_EQ(playerPlays(out).front(), doc["player"][c.before.size()]);
        EXPECT_EQ(out["record"]["countRollback"], c.rollbackLeft);
        EXPECT_EQ(out["record"]["countSeePile"], c.seePileLeft);
    }
}

TEST(ScenarioTool, TheDocumentsSettingsReachTheGame) {
    struct Case {
        const char* name;
        json settings;
        std::function<void(const json&)> check;
    };
    const std::vector<Case> cases{
        {"the opponent leads",
         {{"whoFirst", 1}},
         [](const json& out) {
             // Only the first play tells who led, so the loop stops there.
             for (const json& e : out["events"]) {
                 if (e["kind"] == "play") {
                     EXPECT_EQ(e["value"]["side"], 1);
                     break;
                 }
             }
         }},
        {"a pushed hand",
         {{"pushCount", 2}, {"nagari", 4}},
         [](const json& out) {
             EXPECT_EQ(out["statics"]["pushCount"], 2);
             EXPECT_EQ(out["statics"]["nagari"], 4);
             EXPECT_EQ(out["texts"]["textPanMoney"], "밀기2배 / 점10냥 ");
         }},
        {"a richer record",
         {{"record", {{"playerMoney", 5000}, {"pandon", 20}, {"level", 3}}}},
         [](const json& out) {
             EXPECT_EQ(out["player"]["board"]["money"], 5000);
             EXPECT_EQ(out["npc"]["board"]["pandon"], 20);
             EXPECT_EQ(out["record"]["level"], 3);
             EXPECT_EQ(out["record"]["npcMoney"], 2000) << "a new record's default";
             EXPECT_EQ(out["record"]["DateValue"], "20261223");
         }},
        {"sound off",
         {{"prefs", {{"Sound", 0}}}},
         [](const json& out) { EXPECT_EQ(out["volume"], 0.0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The scripted cards are left out, since these settings can be checked without playing the
        // hand through.
        json doc = json{{"deal", plainHand()["deal"]}};
        doc.update(c.settings);
        const json out = played(doc);
        ASSERT_FALSE(out.empty());
        c.check(out);
    }
}

TEST(ScenarioTool, InvalidDocumentsExitTwoWithOneErrorLine) {
    // Returns text rather than json because the table also holds input that does not parse.
    auto edited = [](std::function<void(json&)> edit) {
        json doc = plainHand();
        edit(doc);
        return doc.dump();
    };
    // A map runs the cases in order of name, not as listed, and would silently drop a second case
    // with the same name.
    const std::map<std::string, std::string> cases{
        {"not JSON", "{\"deal\": [1, 2"},
        {"no deal", "{\"player\": [\"1-1\"]}"},
        {"a card twice", edited([](json& d) { d["deal"]["pile"][0] = d["deal"]["npc"][0]; })},
        {"49 cards", edited([](json& d) { d["deal"]["pile"].erase(0); })},
        {"no such card", edited([](json& d) { d["deal"]["pile"][0] = "14-1"; })},
        {"a card not in hand", edited([](json& d) { d["player"][0] = d["deal"]["pile"][0]; })},
        {"an unknown item", edited([](json& d) {
             // Double braces around a key and value make an object, {"item": "swap"}; single
             // braces such as {2} below make the array [2].
             d["player"][0] = {{"item", "swap"}};
         })},
        {"a choice of three", edited([](json& d) { d["choices"] = {2}; })},
        {"a choice by name", edited([](json& d) { d["choices"] = {"first"}; })},
        {"an unknown answer", edited([](json& d) { d["answers"] = {"maybe"}; })},
        {"an unknown key", edited([](json& d) { d["seeds"] = 3; })},
        {"a record field of text", edited([](json& d) {
             // The same field is accepted as the number 3 in the settings test; here only its type
             // is wrong.
             d["record"] = {{"level", "3"}};
         })},
        {"an unknown record field", edited([](json& d) {
             d["record"] = {{"money", 3}};
         })},
        {"a result button not shown", edited([](json& d) { d["result"] = "confirm"; })},
    };
    for (const auto& [name, doc] : cases) {
        SCOPED_TRACE(name);
        // Standard error is merged into the output, so the checks below also fail if the tool
        // prints anything besides its error line.
        const ToolRun run = runScenario(doc, true);
        EXPECT_EQ(run.status, 2) << run.out;
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(run.out.rfind("error: ", 0), 0u) << run.out;
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
    }
}

TEST(ScenarioTool, UsageAndUnreadableFiles) {
    EXPECT_EQ(runTool("scenario 2>/dev/null").status, 2);
    EXPECT_EQ(runTool("scenario a b 2>/dev/null").status, 2);
    EXPECT_EQ(runTool("scenario --help").status, 0);
    // An unreadable file gives status 1, while wrong usage or a refused document gives 2, so a
    // calling script can tell them apart.
    const ToolRun missing = runTool("scenario /nonexistent/scenario.json 2>&1");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out.rfind("error: ", 0), 0u) << missing.out;
    // A dash as the path makes the tool read the document from standard input.
    const ToolRun fromStdin =
        runTool("scenario - < '" + (FixtureDir / "plain-hand.json").string() + "'");
    EXPECT_EQ(fromStdin.status, 0);
}

}  // namespace
