// Documents built to hurt the tools that read JSON (scenario, app, save write): nested a
// hundred thousand deep, an object of a hundred thousand keys, a number no double holds,
// a huge entry in the wrong place, more snapshots than a run can print. Each is refused
// at once with exit status 2 and one short error line that quotes no entry whole; and a
// run killed or crashed in its fresh data folder leaves no folder behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/ToolRunner.h"

namespace {

namespace fs = std::filesystem;

/// A folder of this test, emptied first and removed at the end.
struct Scratch {
    fs::path dir;
    explicit Scratch(const std::string& name)
        : dir(fs::temp_directory_path() /
              ("gostop-hostile-" + name + "-" + std::to_string(::getpid()))) {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Scratch() { fs::remove_all(dir); }
    [[nodiscard]] std::string write(const std::string& name, const std::string& text) const {
        const fs::path file = dir / name;
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }
};

std::string nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

std::string manyKeys(std::size_t keys) {
    std::string text = "{";
    for (std::size_t i = 0; i < keys; ++i)
        text.append(i == 0 ? "" : ",").append("\"k").append(std::to_string(i)).append("\":0");
    return text + "}";
}

std::string longList(std::size_t items) {
    std::string text = "[0";
    for (std::size_t i = 1; i < items; ++i)
        text.append(",").append(std::to_string(i));
    return text + "]";
}

/// A deal of the right size whose first card has the name given and the rest the first
/// card of the deck.
std::string hugeCardInADeal(const std::string& name) {
    const auto list = [](std::size_t n, const std::string& first) {
        std::string text = "[\"" + first + "\"";
        for (std::size_t i = 1; i < n; ++i)
            text += R"(, "1-1")";
        return text + "]";
    };
    return R"({"deal": {"player": )" + list(10, name) + R"(, "npc": )" + list(10, "1-1") +
           R"(, "floor": )" + list(8, "1-1") + R"(, "pile": )" + list(22, "1-1") + "}}";
}

TEST(HostileDocument, EachToolRefusesItAtOnceWithOneShortLine) {
    const Scratch scratch("documents");
    const std::string tool = GOSTOP_TOOL;
    const std::string saveFile = (scratch.dir / "gudt.bin").string();
    const std::string scenario = tool + " scenario ";
    const std::string app = tool + " app ";
    const std::string save = tool + " save write '" + saveFile + "' < ";
    const std::vector<std::string> everyTool{scenario, app, save};
    struct Document {
        const char* name;
        std::vector<std::string> tools;  // each command line, the document's file to follow
        std::string text;
        const char* says;
    };
    const std::string hugeKey(1 << 20, 'k');
    const std::vector<Document> documents = {
        {"nested 100000 deep", everyTool, nested(100000), "deeper than"},
        {"nested inside an entry", everyTool, R"({"deal": {"player": )" + nested(100000) + "}}",
         "deeper than"},
        {"an object of 100000 keys", everyTool, manyKeys(100000), "keys"},
        {"a number out of range", everyTool, R"({"seed": 1e3087, "whoFirst": 1e3087})",
         "out of range"},
        {"a huge entry in the wrong place",
         {scenario},
         R"({"deal": {"player": [)" + longList(100000) + "]}}",
         "a list of 100000 items"},
        {"a huge entry in the wrong place",
         {app},
         R"({"seed": )" + longList(100000) + "}",
         "a list of 100000 items"},
        {"a huge unknown key", {scenario, app}, "{\"" + hugeKey + "\": 1}", "unknown key"},
        {"a huge unknown field", {save}, "[{\"" + hugeKey + "\": 1}]", "unknown field"},
        {"a huge card name", {scenario}, hugeCardInADeal(hugeKey), "not a card"},
        {"text cut short", everyTool, R"({"steps": [{"wait": 1}, )", "not valid JSON"},
    };
    for (const Document& d : documents) {
        const std::string file = scratch.write("doc.json", d.text);
        for (const std::string& command : d.tools) {
            SCOPED_TRACE(std::string(d.name) + ": " + command.substr(tool.size()));
            const auto start = std::chrono::steady_clock::now();
            const ToolRun run = runShell(command + "'" + file + "' 2>&1 >/dev/null");
            const auto took = std::chrono::steady_clock::now() - start;
            EXPECT_EQ(run.status, 2) << run.out.substr(0, 300);
            EXPECT_EQ(run.out.rfind("error: ", 0), 0u) << run.out.substr(0, 300);
            EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1);
            EXPECT_LT(run.out.size(), 300u) << run.out.substr(0, 300);
            EXPECT_NE(run.out.find(d.says), std::string::npos) << run.out.substr(0, 300);
            EXPECT_LT(took, std::chrono::seconds(3));
        }
    }
    std::string snapshots = R"({"steps": [)";
    for (int i = 0; i < 1001; ++i)
        snapshots.append(i == 0 ? "" : ",").append(R"({"snapshot": "s"})");
    snapshots += "]}";
    const ToolRun run =
        runShell(app + "'" + scratch.write("snapshots.json", snapshots) + "' 2>&1 >/dev/null");
    EXPECT_EQ(run.status, 2) << run.out;
    EXPECT_NE(run.out.find("snapshots"), std::string::npos) << run.out;
    EXPECT_FALSE(fs::exists(saveFile)) << "no save file is written from a document refused";
}

TEST(HostileDocument, ARunKilledOrCrashedLeavesNoTemporaryFolder) {
    const Scratch scratch("signals");
    const fs::path temp = scratch.dir / "tmp";
    fs::create_directories(temp);
    const std::string doc = scratch.write(
        "long.json", R"({"steps": [)" + [] {
            std::string steps;
            for (int i = 0; i < 50; ++i)
                steps.append(i == 0 ? "" : ",")
                    .append(R"({"monkey": {"seconds": 3600, "seed": 1}})");
            return steps;
        }() + "]}");
    // The run's folder appears, then the tool, or the process that runs the application
    // (where there is one), gets the signal; the tool ends as the run ended.
    struct Case {
        const char* name;
        const char* target;  // the shell's words for the process to signal
        const char* signal;
        int status;  // as the shell reports a death by that signal; 0: any failure
    };
    const std::vector<Case> cases = {
        {"the tool terminated", "$pid", "TERM", 128 + 15},
        // A sanitizer's build reports the crash and exits with a status of its own.
        {"the run crashed", "${child:-$pid}", "SEGV", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string script = "TMPDIR='" + temp.string() + "' " + GOSTOP_TOOL + " app '" +
                                   doc +
                                   "' >/dev/null 2>&1 & pid=$!; "
                                   "for i in $(seq 100); do [ -n \"$(ls -A '" +
                                   temp.string() +
                                   "')\" ] && break; sleep 0.1; done; sleep 0.3; "
                                   "child=$(cat /proc/$pid/task/$pid/children); "
                                   "kill -" +
                                   c.signal + " " + c.target + "; wait $pid; echo $?";
        const ToolRun run = runShell("bash -c '" + [&] {
            std::string quoted;
            for (const char ch : script)
                quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
            return quoted;
        }() + "' 2>/dev/null");
        if (c.status != 0)
            EXPECT_EQ(run.out, std::to_string(c.status) + "\n");
        else
            EXPECT_NE(run.out, "0\n");
        EXPECT_TRUE(fs::is_empty(temp)) << fs::directory_iterator(temp)->path();
        fs::remove_all(temp);
        fs::create_directories(temp);
    }
}

}  // namespace
