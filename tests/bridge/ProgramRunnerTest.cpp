// The desktop's program runner: programs found on PATH by bare name only, started from
// an argument list with no shell in between, and their exit told without waiting.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bridge/ProgramRunner.h"

namespace {

/// The exit status once the program has ended (a few seconds at most).
std::optional<int> waitFor(ProgramRunner& runner, ProgramRunner::Handle handle) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < until) {
        if (auto status = runner.exitStatus(handle))
            return status;
        std::this_thread::yield();
    }
    return std::nullopt;
}

TEST(ProgramRunnerTest, ArgumentsReachTheProgramAsTheyAreWithNoShell) {
    SpawningRunner runner;
    const auto test = runner.find("test");
    ASSERT_TRUE(test) << "coreutils' test is on PATH";
    // A shell would split the blanks, run the $(...) and end the command at ';'.
    const std::string tricky = "a b; $(touch /tmp/gostop-no-shell) 'c'";
    struct Case {
        std::vector<std::string> argv;
        int status;
    };
    const Case cases[] = {
        {{test->string(), tricky, "=", tricky}, 0},
        {{test->string(), tricky, "=", "a"}, 1},
    };
    for (const Case& c : cases) {
        const auto started = runner.start(c.argv);
        ASSERT_TRUE(started);
        EXPECT_EQ(waitFor(runner, *started), c.status);
        EXPECT_EQ(runner.exitStatus(*started), -1) << "told once";
    }
}

TEST(ProgramRunnerTest, OnlyBareNamesOnPathAreFoundAndAMissingProgramDoesNotStart) {
    SpawningRunner runner;
    EXPECT_TRUE(runner.find("true"));
    EXPECT_FALSE(runner.find("gostop-no-such-program"));
    EXPECT_FALSE(runner.find("/usr/bin/true"));
    EXPECT_FALSE(runner.find("../true"));
    EXPECT_FALSE(runner.find(""));
    EXPECT_FALSE(runner.start({"/nonexistent/gostop-program"}));
    EXPECT_FALSE(runner.start({}));
}

}  // namespace
