// Golden outputs: every scenario document of the tree and a few simulated runs, played by
// gostop-tool and compared byte for byte with the output stored next to them. They hold
// the rules still while the rules code is moved around: any change to what a hand does,
// down to a banner's moment, shows up here. A deliberate change is stored again with
// scripts/update-golden (which sets GOSTOP_UPDATE_GOLDEN) and committed with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tools/ToolRunner.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path ToolsDir = fs::path(__FILE__).parent_path();

/// The folders whose documents are played: the scenario fixtures of the other tool tests
/// and the documents written for this test, one per rule event.
const std::vector<fs::path> DocumentDirs = {ToolsDir / "fixtures", ToolsDir / "golden"};

/// Where the simulated runs keep their expected output.
const fs::path SimDir = ToolsDir / "golden" / "sim";

constexpr const char* ExpectedSuffix = ".expected.json";

bool updating() {
    const char* flag = std::getenv("GOSTOP_UPDATE_GOLDEN");
    return flag != nullptr && std::string(flag) == "1";
}

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

struct GoldenCase {
    std::string name;   // test name: letters, digits and '_'
    std::string args;   // the tool's arguments
    fs::path expected;  // the stored output
};

/// How a case reads in test listings: the tool's arguments would carry a full path.
void PrintTo(const GoldenCase& c, std::ostream* out) {
    *out << c.expected.filename().string();
}

std::string testName(std::string text) {
    std::replace_if(
        text.begin(), text.end(),
        [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; }, '_');
    return text;
}

std::vector<GoldenCase> scenarioCases() {
    std::vector<GoldenCase> cases;
    for (const fs::path& dir : DocumentDirs) {
        if (!fs::is_directory(dir))
            continue;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
            const std::string file = entry.path().filename().string();
            if (!entry.is_regular_file() || !endsWith(file, ".json") ||
                endsWith(file, ExpectedSuffix))
                continue;
            const std::string stem = entry.path().stem().string();
            cases.push_back({testName(dir.filename().string() + "_" + stem),
                             "scenario '" + entry.path().string() + "'",
                             dir / (stem + ExpectedSuffix)});
        }
    }
    std::sort(cases.begin(), cases.end(),
              [](const GoldenCase& a, const GoldenCase& b) { return a.name < b.name; });
    return cases;
}

struct SimRun {
    int seed;
    int hands;
};

/// Several seeds at a few hand counts: a single hand, a short run whose drawn hands carry
/// their multiplier on, and runs long enough to climb the opponent ladder.
constexpr SimRun SimRuns[] = {{1, 1}, {2, 30}, {1, 200}, {2, 200}, {3, 200}, {4, 200}, {5, 200}};

std::vector<GoldenCase> simCases() {
    std::vector<GoldenCase> cases;
    for (const SimRun& run : SimRuns) {
        const std::string stem =
            "sim-seed-" + std::to_string(run.seed) + "-hands-" + std::to_string(run.hands);
        cases.push_back(
            {testName(stem),
             "sim --hands " + std::to_string(run.hands) + " --seed " + std::to_string(run.seed),
             SimDir / (stem + ".expected.txt")});
    }
    return cases;
}

/// The two speed figures of `sim` are wall time, different on every run; they are
/// stored as a fixed word so that the rest of the line is still compared byte for byte.
std::string withoutWallTime(const std::string& out) {
    static const std::regex speed(R"re("(seconds|handsPerSecond)":[-+0-9.eE]+)re");
    return std::regex_replace(out, speed, R"("$1":"wall time")");
}

/// The first place where two JSON values differ, as a path and both values.
std::string firstJsonDifference(const json& want, const json& got, const std::string& path) {
    if (want.type() != got.type())
        return path + ": expected " + want.dump() + ", got " + got.dump();
    if (want.is_object()) {
        for (const auto& [key, value] : want.items()) {
            if (!got.contains(key))
                return path + "." + key + ": missing";
            std::string diff = firstJsonDifference(value, got[key], path + "." + key);
            if (!diff.empty())
                return diff;
        }
        for (const auto& [key, value] : got.items()) {
            if (!want.contains(key))
                return path + "." + key + ": not expected, got " + value.dump();
        }
        return {};
    }
    if (want.is_array()) {
        const std::size_t n = std::min(want.size(), got.size());
        for (std::size_t i = 0; i < n; ++i) {
            std::string diff =
                firstJsonDifference(want[i], got[i], path + "[" + std::to_string(i) + "]");
            if (!diff.empty())
                return diff;
        }
        if (want.size() != got.size())
            return path + ": expected " + std::to_string(want.size()) + " entries, got " +
                   std::to_string(got.size());
        return {};
    }
    return want == got ? std::string() : path + ": expected " + want.dump() + ", got " + got.dump();
}

std::string clipped(std::string text) {
    constexpr std::size_t Limit = 300;
    if (text.size() > Limit)
        text = text.substr(0, Limit).append("...");
    return text;
}

/// A short hint at the first difference: the JSON path when both sides read as JSON,
/// otherwise the first differing line with a little of its surroundings.
std::string differenceHint(const std::string& want, const std::string& got) {
    const json wantJson = json::parse(want, nullptr, false);
    const json gotJson = json::parse(got, nullptr, false);
    if (!wantJson.is_discarded() && !gotJson.is_discarded()) {
        const std::string diff = firstJsonDifference(wantJson, gotJson, "$");
        if (!diff.empty())
            return "first difference at " + clipped(diff);
    }
    std::istringstream a(want);
    std::istringstream b(got);
    std::string lineA;
    std::string lineB;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB)
            return "the outputs differ only in their line ends";
        if (lineA != lineB || moreA != moreB) {
            const std::size_t column = static_cast<std::size_t>(
                std::mismatch(
                    lineA.begin(),
                    lineA.begin() + static_cast<long>(std::min(lineA.size(), lineB.size())),
                    lineB.begin())
                    .first -
                lineA.begin());
            const std::size_t from = column > 60 ? column - 60 : 0;
            return "first difference on line " + std::to_string(line) + ", column " +
                   std::to_string(column + 1) +
                   "\n  expected: " + clipped(lineA.substr(std::min(from, lineA.size()))) +
                   "\n  got:      " + clipped(lineB.substr(std::min(from, lineB.size())));
        }
    }
}

class GoldenOutput : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenOutput, MatchesTheStoredOutput) {
    const GoldenCase& c = GetParam();
    const ToolRun run = runTool(c.args);
    ASSERT_EQ(run.status, 0) << "gostop-tool " << c.args << "\n" << run.out;
    const std::string got = withoutWallTime(run.out);

    if (updating()) {
        fs::create_directories(c.expected.parent_path());
        writeFile(c.expected, got);
        return;
    }
    ASSERT_TRUE(fs::exists(c.expected))
        << c.expected << " is missing; store it with scripts/update-golden";
    const std::string want = readFile(c.expected);
    if (want != got) {
        ADD_FAILURE() << "gostop-tool " << c.args << " no longer prints " << c.expected << "\n"
                      << differenceHint(want, got)
                      << "\nIf the change is meant, store it again with scripts/update-golden.";
    }
}

INSTANTIATE_TEST_SUITE_P(Scenario, GoldenOutput, ::testing::ValuesIn(scenarioCases()),
                         [](const auto& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(Sim, GoldenOutput, ::testing::ValuesIn(simCases()),
                         [](const auto& info) { return info.param.name; });

/// An expected output whose document was renamed or removed would silently stop being
/// checked; it is reported instead.
TEST(GoldenOutputFiles, EveryStoredOutputHasItsDocument) {
    std::vector<fs::path> stored;
    for (const fs::path& dir : DocumentDirs) {
        for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
            if (endsWith(entry.path().filename().string(), ExpectedSuffix))
                stored.push_back(entry.path());
        }
    }
    std::vector<fs::path> known;
    for (const GoldenCase& c : scenarioCases())
        known.push_back(c.expected);
    for (const fs::path& file : stored) {
        EXPECT_NE(std::find(known.begin(), known.end(), file), known.end())
            << file << " belongs to no document";
    }
}

}  // namespace
