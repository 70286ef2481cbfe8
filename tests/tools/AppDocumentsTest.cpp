// The application documents of tests/tools/app: each NAME.json is run by gostop-tool app
// and checked against NAME.expect.json, which names for each snapshot label what must be
// shown, hidden, touchable or not, how many objects bear a tag, texts, and the record in
// memory and on disk (only the keys given), plus events that must occur and how many of a
// kind there are.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/ToolRunner.h"

namespace {

using nlohmann::json;

// Turns each document in the app directory into one test, which runs the tool on it and compares
// the JSON it prints with the expectations beside it. documentNames supplies the parameters, and
// the test body checks the exit status first, then the events, and hands each expected snapshot to
// checkSnapshot. What an expectation leaves out is mostly not checked, but a missing "status"
// means 0 and a missing "stopped" means null.
const std::filesystem::path& documentsDir() {
    // Derived from the path of this source file, so the working directory does not matter as long
    // as that path resolves when the tests run.
    static const std::filesystem::path dir = std::filesystem::path(__FILE__).parent_path() / "app";
    return dir;
}

std::vector<std::string> documentNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(documentsDir())) {
        const std::string file = entry.path().filename().string();
        // "x.expect.json" ends with ".json" too, so it has to be excluded by name or it would
        // become a document of its own.
        if (file.ends_with(".json") && !file.ends_with(".expect.json"))
            names.push_back(entry.path().stem().string());
    }
    // A directory is listed in no fixed order; sorting keeps the order of the tests the same
    // everywhere.
    std::sort(names.begin(), names.end());
    return names;
}

json readJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    // A missing or malformed file makes parse throw, which fails the test that asked for it.
    return json::parse(in);
}

/// The first object of the snapshot with that name, or null.
const json* objectNamed(const json& snapshot, const std::string& name) {
    for (const json& o : snapshot["objects"]) {
        if (o["name"] == name)
            return &o;
    }
    return nullptr;
}

/// Every key of `part` has the same value in `whole` (objects compared key by key).
void expectContains(const json& whole, const json& part, const std::string& where) {
    for (const auto& [key, value] : part.items()) {
        ASSERT_TRUE(whole.contains(key)) << where << ": no " << key;
        if (value.is_object()) {
            expectContains(whole[key], value, where + "." + key);
        } else if (value.is_array() && whole[key].is_array() && !value.empty() &&
                   value.front().is_object()) {
            // Lists of objects are matched by position, and the actual list may be longer: two
            // expected entries are compared with the first two of five. Lists of plain values, and
            // an empty list, must be equal as a whole.
            ASSERT_GE(whole[key].size(), value.size()) << where << "." << key;
            for (std::size_t i = 0; i < value.size(); ++i)
                expectContains(whole[key][i], value[i],
                               where + "." + key + "[" + std::to_string(i) + "]");
        } else {
            EXPECT_EQ(whole[key], value) << where << "." << key;
        }
    }
}

void checkSnapshot(const json& snapshot, const json& expect, const std::string& label) {
    SCOPED_TRACE(label);
    auto flag = [&](const std::string& name, const char* key) {
        const json* o = objectNamed(snapshot, name);
        // An object that is absent or inactive counts as neither shown nor touchable, so it
        // satisfies "hidden" and "untouchable".
        return o != nullptr && (*o)["active"] == true && (*o)[key] == true;
    };
    if (expect.contains("scene")) {
        EXPECT_EQ(snapshot["scene"], expect["scene"]);
    }
    for (const json& n : expect.value("shown", json::array()))
        EXPECT_TRUE(flag(n, "shown")) << n << " is not shown";
    for (const json& n : expect.value("hidden", json::array()))
        EXPECT_FALSE(flag(n, "shown")) << n << " is shown";
    for (const json& n : expect.value("touchable", json::array()))
        EXPECT_TRUE(flag(n, "touchable")) << n << " takes no touch";
    for (const json& n : expect.value("untouchable", json::array()))
        EXPECT_FALSE(flag(n, "touchable")) << n << " takes a touch";
    // Kept in a variable because items() only refers to its object; a temporary from value() could
    // be gone before the loop reads it.
    const json tagCounts = expect.value("tagCount", json::object());
    for (const auto& [tag, count] : tagCounts.items()) {
        int n = 0;
        for (const json& o : snapshot["objects"])
            n += o["tag"] == tag && o["active"] == true ? 1 : 0;
        EXPECT_EQ(n, count.get<int>()) << "objects tagged " << tag;
    }
    const json texts = snapshot.value("texts", json::object());
    const json wantedTexts = expect.value("texts", json::object());
    for (const auto& [name, text] : wantedTexts.items()) {
        const json none;
        // A text that is not there compares as null, so an expectation of null demands its
        // absence. The is_object test is needed because value() throws on anything but an object.
        EXPECT_EQ(texts.is_object() ? texts.value(name, none) : none, text) << "text " << name;
    }
    for (const char* key : {"record", "records", "statics", "prefs"}) {
        // Wrapping the part under its own key makes a missing key fail like any other and puts its
        // name into the reported path.
        if (expect.contains(key))
            expectContains(snapshot, json{{key, expect[key]}}, label);
    }
}

class AppDocument : public ::testing::TestWithParam<std::string> {};

TEST_P(AppDocument, ShowsWhatItsExpectationsSay) {
    const std::string name = GetParam();
    const json expect = readJson(documentsDir() / (name + ".expect.json"));
    // The quotes keep a path with spaces in one piece, and standard error is dropped so that its
    // messages cannot mix with the JSON.
    const ToolRun run =
        runTool("app '" + (documentsDir() / (name + ".json")).string() + "' 2>/dev/null");
    // Checked before parsing, since a run that failed need not have printed JSON.
    ASSERT_EQ(run.status, expect.value("status", 0)) << run.out;
    const json out = json::parse(run.out);
    EXPECT_EQ(out["stopped"], expect.value("stopped", json())) << out["stopped"];
    for (const json& wanted : expect.value("events", json::array())) {
        bool found = false;
        for (const json& e : out["events"]) {
            if (e["kind"] != wanted["kind"])
                continue;
            // An expectation without "value" is met by any event of its kind.
            if (!wanted.contains("value") || e["value"] == wanted["value"])
                found = true;
        }
        EXPECT_TRUE(found) << "no event " << wanted;
    }
    const json counts = expect.value("eventCounts", json::object());
    for (const auto& [kind, count] : counts.items()) {
        int n = 0;
        for (const json& e : out["events"])
            n += e["kind"] == kind ? 1 : 0;
        // A count of 0 demands that no such event occurred.
        EXPECT_EQ(n, count.get<int>()) << "events of kind " << kind;
    }
    const json snapshots = expect.value("snapshots", json::object());
    for (const auto& [label, wanted] : snapshots.items()) {
        const json* snapshot = nullptr;
        for (const json& s : out["snapshots"]) {
            // The loop goes on after a match, so the last snapshot with a label is the one
            // checked.
            if (s["label"] == label)
                snapshot = &s;
        }
        ASSERT_NE(snapshot, nullptr) << "no snapshot " << label;
        checkSnapshot(*snapshot, wanted, label);
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, AppDocument, ::testing::ValuesIn(documentNames()),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so "a-b"
                             // becomes "a_b". Names must stay unique after this change.
                             std::string id = info.param;
                             for (char& c : id) {
                                 if (c == '-')
                                     c = '_';
                             }
                             return id;
                         });

}  // namespace
