// The game's command line: what it accepts, what it refuses, and what each option sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace {

using Args = std::vector<std::string>;

// Parses a line that ought to be taken. A refusal is recorded as a non-fatal failure carrying the
// parser's message, and default options are then handed back, so the caller's own checks still run
// without reading an empty optional.
app::Options accepted(const Args& args) {
    const app::ParsedOptions parsed = app::parseOptions(args);
    EXPECT_TRUE(parsed.options.has_value()) << parsed.error;
    return parsed.options.value_or(app::Options{});
}

TEST(Options, NoArgumentsGiveTheDefaults) {
    const app::Options o = accepted({});
    EXPECT_EQ(o.windowWidth, 540);
    EXPECT_EQ(o.windowHeight, 960);
    EXPECT_FALSE(o.windowSizeGiven);  // the size kept from last time may take its place
    EXPECT_EQ(o.timeScale, 1);
    EXPECT_FALSE(o.seed);
    EXPECT_FALSE(o.quitAfterSec);
    EXPECT_FALSE(o.fullscreen);
    EXPECT_FALSE(o.autoplay);
    EXPECT_TRUE(o.dataDir.empty());
}

TEST(Options, EveryOptionSetsItsValue) {
    const app::Options o =
        accepted({"--data-dir", "/tmp/d", "--seed", "18446744073709551615", "--window", "1080x1920",
                  "--fullscreen", "--autoplay", "--time-scale", "2.5", "--quit-after", "30",
                  "--screenshot-dir", "shots", "--screenshot-every", "0.5", "--asset-dir", "/a"});
    EXPECT_EQ(o.dataDir, "/tmp/d");
    // The largest unsigned 64-bit number, 2^64 - 1. The refusal list below holds the number one
    // higher, which must be turned down and not wrap round to 0.
    EXPECT_EQ(o.seed, 18446744073709551615ULL);
    EXPECT_EQ(o.windowWidth, 1080);
    EXPECT_EQ(o.windowHeight, 1920);
    EXPECT_TRUE(o.windowSizeGiven);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.timeScale, 2.5);
    EXPECT_EQ(o.quitAfterSec, 30);
    EXPECT_EQ(o.screenshotDir, "shots");
    // An interval is accepted here because a screenshot folder is given too; either one alone is
    // refused.
    EXPECT_EQ(o.screenshotEverySec, 0.5);
    EXPECT_EQ(o.assetDir, "/a");
}

TEST(Options, ValuesMayFollowAnEqualsSignAndTheLastOneWins) {
    // The seed is given in both spellings, so the later 9 must replace the 7 whichever way each
    // was written.
    const app::Options o = accepted({"--seed=7", "--window=800x600", "--seed", "9"});
    EXPECT_EQ(o.seed, 9u);
    EXPECT_EQ(o.windowWidth, 800);
    EXPECT_EQ(o.windowHeight, 600);
}

TEST(Options, HelpAnswersWhateverElseTheLineHolds) {
    EXPECT_TRUE(accepted({"--help"}).help);
    // A screenshot folder without an interval is an error on its own, so help has to win over that
    // check.
    EXPECT_TRUE(accepted({"--screenshot-dir", "x", "--help"}).help);
}

TEST(Options, QuittingAtOnceIsAllowed) {
    EXPECT_EQ(accepted({"--quit-after", "0"}).quitAfterSec, 0);
}

TEST(Options, BadLinesAreRefusedWithTheOptionNamed) {
    // Each row pairs a line with the text its error must contain. For a missing partner that is
    // the absent option: a folder alone is answered with --screenshot-every. An option name is not
    // taken as a value, so --data-dir followed by --seed lacks one, and a plain switch such as
    // --fullscreen takes no value at all.
    const std::vector<std::pair<Args, std::string>> refused{
        {{"--sed", "1"}, "--sed"},
        {{"play"}, "play"},
        {{"--seed"}, "--seed"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "12x"}, "--seed"},
        {{"--seed", "18446744073709551616"}, "--seed"},
        {{"--seed", ""}, "--seed"},
        {{"--window", "540"}, "--window"},
        {{"--window", "540x"}, "--window"},
        {{"--window", "0x960"}, "--window"},
        {{"--window", "-540x960"}, "--window"},
        {{"--window", "99999x960"}, "--window"},
        {{"--time-scale", "0"}, "--time-scale"},
        {{"--time-scale", "-2"}, "--time-scale"},
        {{"--time-scale", "nan"}, "--time-scale"},
        {{"--time-scale", "inf"}, "--time-scale"},
        {{"--quit-after", "-1"}, "--quit-after"},
        {{"--quit-after", "soon"}, "--quit-after"},
        {{"--screenshot-every", "0", "--screenshot-dir", "d"}, "--screenshot-every"},
        {{"--screenshot-dir", "d"}, "--screenshot-every"},
        {{"--screenshot-every", "1"}, "--screenshot-dir"},
        {{"--data-dir", "--seed", "3"}, "--data-dir"},
        {{"--fullscreen=yes"}, "--fullscreen"},
    };
    for (const auto& [args, named] : refused) {
        const app::ParsedOptions parsed = app::parseOptions(args);
        std::string line;
        // Brackets make an empty argument visible in a failure message, as [].
        for (const auto& a : args)
            line += "[" + a + "] ";
        EXPECT_FALSE(parsed.options.has_value()) << line;
        EXPECT_NE(parsed.error.find(named), std::string::npos) << line << "-> " << parsed.error;
        // The message has to stay on one line.
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << line;
    }
}

}  // namespace
