// Hands reproduced from documents by gostop-tool scenario: each document's first plays,
// flips and banners, stamped with the game clock.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/ToolRunner.h"

namespace {

struct Reproduced {
    const char* document;
    // Its length also sets how many events are compared: bonus-from-hand.json lists two, so
    // whatever follows its second play goes unchecked.
    std::vector<std::string> opening;  // "kind:value" of the first play, flip and banner events
};

// Keeps the order of the events and returns fewer than count when they run out, which then fails
// the comparison with the expected opening. The size is tested after a push, so a count of 0 would
// collect them all.
std::vector<std::string> openingOf(const nlohmann::json& out, std::size_t count) {
    std::vector<std::string> seen;
    for (const auto& e : out["events"]) {
        const std::string kind = e["kind"];
        if (kind != "play" && kind != "flip" && kind != "banner")
            continue;
        // A banner's value is the text itself, while a play or flip holds an object with the
        // card's name under "card".
        const std::string value = kind == "banner" ? e["value"].get<std::string>()
                                                   : e["value"]["card"].get<std::string>();
        seen.push_back(kind + ":" + value);
        if (seen.size() == count)
            break;
    }
    return seen;
}

class ScenarioEventsTest : public ::testing::TestWithParam<Reproduced> {};

TEST_P(ScenarioEventsTest, TheDocumentReplaysItsEvent) {
    const Reproduced& r = GetParam();
    const ToolRun run =
        runTool(std::string("scenario ") + GOSTOP_FIXTURE_DIR + "/../tools/fixtures/" + r.document);
    ASSERT_EQ(run.status, 0) << run.out;
    const auto out = nlohmann::json::parse(run.out);
    EXPECT_EQ(openingOf(out, r.opening.size()), r.opening);
    // Starting below zero lets a first event at time 0 pass; events sharing a moment pass as well.
    double last = -1;
    for (const auto& e : out["events"]) {
        EXPECT_GE(e["t"].get<double>(), last) << "events come in the order of the game clock";
        last = e["t"].get<double>();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Documents, ScenarioEventsTest,
    ::testing::Values(Reproduced{"jjock.json", {"play:1-1", "flip:1-4", "banner:JJOCK"}},
                      Reproduced{"bbuck.json", {"play:5-1", "flip:5-4", "banner:BBUCK"}},
                      Reproduced{"bomb.json", {"play:7-2", "banner:BOMB", "flip:3-3"}},
                      Reproduced{"bonus-from-hand.json", {"play:13-1", "play:1-1"}}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in a parameter name, so
        // "bonus-from-hand.json" loses its extension and becomes "bonus_from_hand".
        std::string name = info.param.document;
        name = name.substr(0, name.find('.'));
        for (char& c : name) {
            if (c == '-')
                c = '_';
        }
        return name;
    });

TEST(ScenarioEvents, ABbuckStackIsRecordedWithItsMonth) {
    const ToolRun run =
        runTool(std::string("scenario ") + GOSTOP_FIXTURE_DIR + "/../tools/fixtures/bbuck.json");
    ASSERT_EQ(run.status, 0);
    const auto out = nlohmann::json::parse(run.out);
    // The 5 agrees with this document's opening above, where 5-1 is played and 5-4 flipped.
    EXPECT_EQ(out["bbuck"]["player"][1], 5);
    EXPECT_EQ(out["player"]["board"]["bbuckCount"], 1);
}

}  // namespace
