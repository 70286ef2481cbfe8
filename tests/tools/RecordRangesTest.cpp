// A save record with a field at an extreme value, played through the whole application:
// the menu, the selection screen and a hand must all come up, the player must be offered
// an opponent and go on after the hand, and every value out of range must be brought
// into range (and logged) where the game uses it.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/ToolRunner.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t Min64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t Max64 = std::numeric_limits<std::int64_t>::max();

json plainRecord() {
    return {{"level", 3},         {"npcMoney", 100000}, {"playerMoney", 50000},   {"pandon", 100},
            {"countRollback", 5}, {"countSeePile", 10}, {"playTime", 1},          {"countWin", 4},
            {"countLose", 2},     {"countDraw", 0},     {"DateValue", "20261223"}};
}

struct AppOutput {
    int status = -1;
    json out;
    std::string log;  ///< the lines the game logged, one a line
};

AppOutput runApp(const json& record, const json& steps) {
    const fs::path file =
        fs::temp_directory_path() / ("gostop-ranges-" + std::to_string(::getpid()) + ".json");
    const json doc = {
        {"prefs", {{"ISSET", 1}, {"Sound", 1}, {"Vib", 1}, {"Gamespeed", 2}, {"COUNT_OPEN", 7}}},
        {"records", {record}},
        {"now", "2026-12-23T12:00:00"},
        {"steps", steps}};
    std::ofstream(file) << doc.dump();
    const ToolRun run = runTool("app '" + file.string() + "' 2>/dev/null");
    fs::remove(file);
    AppOutput result{run.status, json::parse(run.out, nullptr, false), ""};
    if (result.out.is_object()) {
        for (const json& e : result.out["events"]) {
            if (e["kind"] == "log")
                result.log.append(e["value"].get<std::string>()).append("\n");
        }
    }
    return result;
}

/// The names of the touchable objects of a snapshot that pass `wanted`.
template <class Wanted>
std::vector<std::string> touchable(const json& snapshot, Wanted wanted) {
    std::vector<std::string> names;
    for (const json& o : snapshot["objects"]) {
        const std::string name = o["name"];
        if (o["touchable"] == true && wanted(name))
            names.push_back(name);
    }
    return names;
}

bool inRange(const json& r) {
    return r["level"] >= 0 && r["level"] <= 12 && r["playTime"] >= 0 && r["npcMoney"] >= 0 &&
           r["playerMoney"] >= 0 && r["pandon"] >= 1 && r["countRollback"] >= 0 &&
           r["countSeePile"] >= 0 && r["countWin"] >= 0 && r["countLose"] >= 0;
}

/// From the start-up screen through the menu and the normal mode to the selection screen.
json toSelection() {
    return {{{"until", "Scene_MainMenu"}, {"within", 10}},
            {{"touchAt", {0, 0}}},
            {{"wait", 4}},
            {{"touch", "Btn_GameStart"}},
            {{"wait", 0.5}},
            {{"touchTag", "mode_normal"}},
            {{"wait", 1}},
            {{"snapshot", "selection"}}};
}

struct Case {
    const char* field;
    json value;
    bool repaired;  ///< out of range, so the log tells its repair
};

/// Plays the application from a record with one field changed as far as a hand's end and
/// the way on after it.
void playsThrough(const Case& c) {
    json record = plainRecord();
    record[c.field] = c.value;

    // The selection screen: the day's popups are confirmed, then one opponent glows.
    json steps = toSelection();
    AppOutput run = runApp(record, steps);
    for (int popups = 0; popups < 3; ++popups) {
        ASSERT_EQ(run.status, 0) << run.log;
        ASSERT_TRUE(run.out["stopped"].is_null()) << run.out["stopped"];
        const json& shown = run.out["snapshots"].back();
        if (touchable(shown, [](const std::string& n) { return n == "Btn_Confirm"; }).empty())
            break;
        steps.push_back({{"touch", "Btn_Confirm"}});
        steps.push_back({{"wait", 1}});
        steps.push_back({{"snapshot", "confirmed"}});
        run = runApp(record, steps);
    }
    const json& selection = run.out["snapshots"].back();
    const std::vector<std::string> offered =
        touchable(selection, [](const std::string& n) { return n.ends_with("_crt_active"); });
    ASSERT_EQ(offered.size(), 1u) << "the player is offered no opponent";
    EXPECT_TRUE(inRange(selection["record"])) << selection["record"];
    EXPECT_EQ(run.log.find("out of range") != std::string::npos ||
                  run.log.find("is no date") != std::string::npos,
              c.repaired)
        << run.log;

    // A hand against that opponent ends on a result screen with a way on.
    steps.push_back({{"touch", offered.front()}});
    steps.push_back({{"until", "Scene_Main"}, {"within", 5}});
    steps.push_back({{"playHand", {{"auto", true}}}});
    steps.push_back({{"snapshot", "result"}});
    run = runApp(record, steps);
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_TRUE(run.out["stopped"].is_null()) << run.out["stopped"];
    const json& result = run.out["snapshots"].back();
    const std::vector<std::string> ways = touchable(result, [](const std::string& n) {
        return n == "Btn_more" || n == "Btn_exit" || n == "Btn_confirm";
    });
    ASSERT_FALSE(ways.empty()) << "the result screen offers no way on";
    EXPECT_TRUE(inRange(result["records"][0])) << result["records"][0];

    // And the way on leads to the next hand or back to the ladder.
    steps.erase(steps.end() - 1);
    steps.back() = {{"playHand",
                     {{"auto", true},
                      {"result", ways.front() == "Btn_more"   ? "more"
                                 : ways.front() == "Btn_exit" ? "out"
                                                              : "confirm"}}}};
    steps.push_back({{"wait", 2}});
    run = runApp(record, steps);
    EXPECT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(run.out["stopped"].is_null()) << run.out["stopped"];
}

TEST(RecordRanges, EveryFieldAtAnExtremeStillPlays) {
    const std::vector<Case> cases{
        {"level", Min32, true},           {"level", -1, true},
        {"level", -1000, true},           {"level", 11, false},
        {"npcMoney", Min64, true},        {"npcMoney", -1, true},
        {"npcMoney", 1, false},           {"npcMoney", Max64, false},
        {"playerMoney", Min64, true},     {"playerMoney", -1, true},
        {"playerMoney", 0, false},        {"playerMoney", Max64, false},
        {"pandon", Min32, true},          {"pandon", 0, true},
        {"pandon", Max32, false},         {"countRollback", Min32, true},
        {"countRollback", Max32, false},  {"countSeePile", Min32, true},
        {"countSeePile", Max32, false},   {"playTime", Min32, true},
        {"playTime", -1, true},           {"playTime", Max32, false},
        {"countWin", Min32, true},        {"countWin", Max32, false},
        {"countLose", Min32, true},       {"countLose", Max32, false},
        {"countDraw", Min32, false},      {"countDraw", Max32, false},
        {"DateValue", nullptr, false},    {"DateValue", "", true},
        {"DateValue", "9", true},         {"DateValue", "zzzzzzzz", true},
        {"DateValue", "99991231", false}, {"DateValue", std::string(200000, '7'), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.value.dump().substr(0, 24));
        playsThrough(c);
    }
}

}  // namespace

TEST(RecordRanges, ARungPastTheLastIsTheLastStagesEnd) {
    json record = plainRecord();
    record["level"] = Max32;

    // Its opponent bankrupted: the stage is cleared and the next one begins at rung 0.
    record["npcMoney"] = 0;
    AppOutput run = runApp(record, toSelection());
    ASSERT_EQ(run.status, 0);
    const json& cleared = run.out["snapshots"].back();
    EXPECT_EQ(cleared["record"]["level"], 0);
    EXPECT_EQ(cleared["record"]["playTime"], 2);
    EXPECT_NE(run.log.find("level 2147483647 is out of range"), std::string::npos) << run.log;

    // Otherwise all twelve stand beaten and none is offered, as after the last rung.
    record["npcMoney"] = 100000;
    run = runApp(record, toSelection());
    ASSERT_EQ(run.status, 0);
    const json& beaten = run.out["snapshots"].back();
    EXPECT_EQ(beaten["record"]["level"], 12);
    EXPECT_TRUE(
        touchable(beaten, [](const std::string& n) { return n.ends_with("_crt_active"); }).empty());
    EXPECT_EQ(touchable(beaten, [](const std::string& n) { return n == "Btn_Close"; }).size(), 1u);
}
