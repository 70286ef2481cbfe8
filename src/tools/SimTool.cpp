/*
 * Plays a number of hands and prints the tally as one JSON line, either through the real game
 * scene on a virtual clock or through the rules alone. runSimTool reads the arguments, picks one
 * of the two runs and turns its tally into JSON. simulateHands is the scene run: it loads one
 * world and steps it from hand to hand, learning how far play has come from GameManager's statics
 * and the id of its controller object. Those statics outlive a run, so they are reset before the
 * world is built. Both runs report failure through the tally's error text, which becomes exit
 * status 1.
 */
#include "tools/SimTool.h"

#include "tools/RulesSim.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "content/AssetDirectory.h"
#include "content/GameContent.h"
#include "engine/HeadlessWorld.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "match/Seat.h"
#include "persistence/FileManager.h"
#include "persistence/FirstRun.h"
#include "presentation/CardInit.h"
#include "table/GameManager.h"

namespace tools {
namespace {

constexpr const char* SimUsage =
    "usage: gostop-tool sim --hands N [--seed S] [--rules-only [--player NAME]\n"
    "                       [--opponent NAME] [--duplicate]]\n"
    "Plays N hands headless, the built-in player against the opponent, and prints the\n"
    "wins, the drawn hands and the speed as JSON. The same seed plays the same hands.\n"
    "  --rules-only      the same hands through the rules alone: no scene, no clock\n"
    "  --player NAME     who plays the player's seat (default auto)\n"
    "  --opponent NAME   who plays the opponent's seat (default basic)\n"
    "                    NAME: basic (the opponent's fixed priorities), auto (the\n"
    "                    built-in player), strong (the thinking opponent, 고수),\n"
    "                    strong:N (고수 cut short after about N played-out hands a\n"
    "                    decision, as its time limit at the table cuts it)\n"
    "  --duplicate       every deal twice, the second time with the hands (and the\n"
    "                    lead) swapped; adds the player seat's points and money a hand,\n"
    "                    its share of the decided hands, and their 95 % intervals\n"
    "  --timing          adds how long the decisions of a strong seat took (ms)\n";

/// The virtual clock's step, a table at 30 frames a second. The rules wait in game
/// seconds, not in frames, so the hands play out as at 60 frames in half the frames.
constexpr double SimFrameStepSec = 1.0 / 30.0;

/// Game time a hand may take before the run counts it as stuck.
constexpr engine::Seconds HandLimitSec = 3600;

/// The object id of the game scene's controller, or 0 between scenes.
engine::ObjectId controllerId(const engine::World& world) {
    // Callers compare the id across steps, so they hold no pointer to a controller that a scene
    // change may have destroyed.
    const GameManager* gm = world.findComponent<GameManager>();
    return gm != nullptr ? gm->gameObject().id() : 0;
}

/// The share of wins among `won + lost` with its 95 % (Wilson) interval.
struct Share {
    double value = 0;
    double low = 0;
    double high = 0;
};

// Draws are left out by the caller. For 60 won and 40 lost, p is 0.6, centre about 0.596 and half
// about 0.094, giving 0.502 to 0.691; the centre is pulled from p towards one half, the more so
// the fewer the hands.
Share winShare(std::int64_t won, std::int64_t lost) {
    const double n = static_cast<double>(won + lost);
    // With no decided hand the divisions below would be by zero, so all three values stay 0.
    if (n <= 0)
        return {};
    const double z = 1.96;
    const double p = static_cast<double>(won) / n;
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    return {p, centre - half, centre + half};
}

/// The value rounded to `decimals` places.
double rounded(double value, int decimals) {
    // Scaling by 10^decimals, rounding and scaling back turns 0.50196 at 4 places into 5020 and
    // then 0.502; halves go away from zero.
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

/// The given quantile (0 to 1) of the sorted values, by the nearest rank.
double quantile(const std::vector<double>& sorted, double q) {
    if (sorted.empty())
        return 0;
    // The rank counts from 1 and the index from 0: for q 0.5 of five values, ceil(2.5) is 3, so
    // index 2, the middle one. The clamps keep q = 0 on the first value and the index inside the
    // list.
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(sorted.size())));
    return sorted[std::min(sorted.size() - 1, rank > 0 ? rank - 1 : 0)];
}

// The whole text must be digits: an empty text, a sign, trailing characters as in "12x" or a
// number past 64 bits all give false.
bool parseCount(const std::string& text, std::uint64_t& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

/// The player seat's share of the decided hands and the money a hand, each with its 95 %
/// interval; the money's spread is taken over whole deals, whose two plays belong
/// together.
void addIntervals(nlohmann::ordered_json& out, const RulesSimTally& tally) {
    const Share share = winShare(tally.playerWins, tally.npcWins);
    out["winShare"] = rounded(share.value, 4);
    out["winShareLow"] = rounded(share.low, 4);
    out["winShareHigh"] = rounded(share.high, 4);
    const double deals = static_cast<double>(tally.deals);
    const double handsPerDeal = deals > 0 ? tally.hands / deals : 1;
    // Divides by the number of hands, so the caller must make sure that at least one was played.
    const double perHand = static_cast<double>(tally.money) / tally.hands;
    double half = 0;
    // One deal shows no spread, so half stays 0 and both limits equal the mean.
    if (deals > 1) {
        const double perDeal = perHand * handsPerDeal;
        // The mean of the squares less the square of the mean, times n / (n - 1), is the sample
        // variance over deals. Rounding can leave the difference just below zero when the deals
        // are nearly alike; the floor of 0 keeps the square root from giving NaN.
        const double variance = std::max(
            0.0, (tally.dealMoneySquares / deals - perDeal * perDeal) * deals / (deals - 1));
        // The error of the mean deal, brought back to one hand. Two deals of two hands that bring
        // 100 and 300 have a mean of 200 and a variance of 20000, so half is 1.96 * 100 / 2 = 98
        // around 100 a hand.
        half = 1.96 * std::sqrt(variance / deals) / handsPerDeal;
    }
    out["moneyPerHandLow"] = rounded(perHand - half, 3);
    out["moneyPerHandHigh"] = rounded(perHand + half, 3);
}

}  // namespace

SimTally simulateHands(int hands, std::uint64_t seed, double frameStepSec,
                       std::vector<int>* outcomes) {
    SimTally tally;
    const auto began = std::chrono::steady_clock::now();

    // A run of its own: the shuffle from the seed, every static at its start value.
    engine::Random::setRunSeed(seed);
    // Without these resets a second call in the same process could start from what the previous
    // run left behind, and the same seed would no longer give the same hands.
    CardInit::resetRunState();
    GameManager::resetRunState();

    engine::HeadlessWorld hw(frameStepSec);
    engine::World& world = hw.world();
    // Nothing reads the record of events or the log here; keeping them would only grow.
    world.setRecord(nullptr);
    // The previous sink is kept because every return below has to put it back.
    const engine::LogSink headlessSink = engine::setLogSink([](std::string_view) {});
    applyFirstRunPreferences(hw.platform().prefs);
    std::string error;
    if (!content::installGameContent(world, content::defaultAssetDir(), error)) {
        tally.error = "the game's content could not be loaded: " + error;
        engine::setLogSink(headlessSink);
        return tally;
    }
    content::installAutoplay(world);
    // The record lives in memory: the run has no data directory.
    FileManager::Instance()->loadOrMakeRecord();

    world.loadSceneNow("Scene_Main");
    for (int hand = 0; hand < hands; ++hand) {
        // The hand is over once its result has been shown and a button has left the
        // table: for the next hand, or for the menu (after a bankruptcy), through which
        // the built-in player leads back to a table.
        const engine::Seconds limit = world.time() + HandLimitSec;
        // If time runs out here, playing becomes 0 and still equals controllerId, so the next loop
        // is entered and reports the stuck hand.
        while (controllerId(world) == 0 && world.time() < limit)
            world.step(frameStepSec);
        const engine::ObjectId playing = controllerId(world);
        // Both tests are needed. A set win alone may be the last hand's outcome or a result still
        // on the table, and a changed controller alone does not prove that an outcome exists.
        while (GameManager::win == 0 || controllerId(world) == playing) {
            if (world.time() >= limit) {
                tally.error = "hand " + std::to_string(hand + 1) + " did not end within " +
                              std::to_string(static_cast<int>(HandLimitSec)) +
                              " s of game time (turn " + std::to_string(GameManager::turn) + ")";
                engine::setLogSink(headlessSink);
                return tally;
            }
            world.step(frameStepSec);
        }

        // The new scene has not started yet: its controller still holds the outcome.
        ++tally.hands;
        if (outcomes != nullptr)
            outcomes->push_back(GameManager::win);
        // 1 is the opponent's win and 2 the player's. 0 cannot arrive here, since the loop above
        // ends only once win is set.
        switch (GameManager::win) {
            case 1:
                ++tally.npcWins;
                break;
            case 2:
                ++tally.playerWins;
                break;
            default:
                ++tally.draws;
                break;
        }
    }

    engine::setLogSink(headlessSink);
    // The clock started before the content was loaded, so short runs show a lower speed.
    tally.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return tally;
}

int runSimTool(const std::vector<std::string>& args) {
    std::optional<std::uint64_t> hands;
    std::uint64_t seed = engine::Random::runSeed();
    RulesSimOptions rules;
    bool rulesOnly = false;
    // Set by each option that works only with --rules-only, not just by the two that name a seat.
    // It is checked after the loop, so the order of the arguments does not matter.
    bool seatsChosen = false;
    bool timing = false;
    std::vector<double> decisionMs;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(SimUsage, stdout);
            return 0;
        }
        if (arg == "--rules-only") {
            rulesOnly = true;
            continue;
        }
        if (arg == "--timing") {
            timing = true;
            seatsChosen = true;
            continue;
        }
        if (arg == "--duplicate") {
            rules.duplicate = true;
            seatsChosen = true;
            continue;
        }
        // An option that stands last, without its value, fails this test and ends as an unknown
        // argument.
        if ((arg == "--player" || arg == "--opponent") && i + 1 < args.size()) {
            const std::string& name = args[++i];
            // The seat made here only proves the name; the run is given the name itself.
            if (!makeSeat(name)) {
                std::string known;
                for (const std::string& n : seatNames())
                    known.append(known.empty() ? "" : ", ").append(n);
                std::fprintf(stderr, "error: %s '%s' is not a player the game knows (%s)\n",
                             arg.c_str(), name.c_str(), known.c_str());
                return 2;
            }
            (arg == "--player" ? rules.player : rules.opponent) = name;
            seatsChosen = true;
            continue;
        }
        if ((arg == "--hands" || arg == "--seed") && i + 1 < args.size()) {
            std::uint64_t value = 0;
            const std::string& text = args[++i];
            // The cap on hands keeps the later casts to int in range; a seed may use all 64 bits.
            if (!parseCount(text, value) || (arg == "--hands" && value > 1'000'000'000)) {
                std::fprintf(stderr, "error: %s wants a whole number from 0, not '%s'\n",
                             arg.c_str(), text.c_str());
                return 2;
            }
            if (arg == "--hands") {
                hands = value;
            } else {
                seed = value;
            }
            continue;
        }
        std::fprintf(stderr, "error: unknown argument '%s' (try gostop-tool sim --help)\n",
                     arg.c_str());
        return 2;
    }
    // The optional tells a missing --hands from --hands 0, which is accepted and plays nothing.
    if (!hands) {
        std::fputs("error: sim needs --hands N (try gostop-tool sim --help)\n", stderr);
        return 2;
    }
    if (seatsChosen && !rulesOnly) {
        std::fputs(
            "error: --player, --opponent, --duplicate and --timing go with --rules-only (the table "
            "plays the built-in player against the opponent)\n",
            stderr);
        return 2;
    }

    RulesSimTally tally;
    if (rulesOnly) {
        rules.hands = static_cast<int>(*hands);
        rules.seed = seed;
        if (timing)
            rules.decisionMs = &decisionMs;
#ifndef NDEBUG
        rules.checkInvariants = true;
#endif
        tally = simulateRules(rules);
    } else {
        // The scene run fills only the base part of the tally; the points and money printed below
        // need --duplicate, which this branch cannot have.
        static_cast<SimTally&>(tally) =
            simulateHands(static_cast<int>(*hands), seed, SimFrameStepSec);
    }
    // A run that stopped early prints no JSON, so its partial counts are dropped.
    if (!tally.error.empty()) {
        std::fprintf(stderr, "error: %s\n", tally.error.c_str());
        return 1;
    }
    nlohmann::ordered_json out;
    out["hands"] = tally.hands;
    out["playerWins"] = tally.playerWins;
    out["npcWins"] = tally.npcWins;
    out["draws"] = tally.draws;
    out["seconds"] = std::round(tally.seconds * 1000) / 1000;
    out["handsPerSecond"] =
        tally.seconds > 0 ? std::round(tally.hands / tally.seconds * 10) / 10 : 0.0;
    // The test on hands guards the divisions here and in addIntervals.
    if (rules.duplicate && tally.hands > 0) {
        out["pointsPerHand"] =
            std::round(static_cast<double>(tally.points) / tally.hands * 1000) / 1000;
        out["moneyPerHand"] =
            std::round(static_cast<double>(tally.money) / tally.hands * 1000) / 1000;
        addIntervals(out, tally);
    }
    if (timing) {
        // quantile expects ascending values, and back() is the maximum only after this sort.
        std::sort(decisionMs.begin(), decisionMs.end());
        out["decisions"] = decisionMs.size();
        out["decisionMsP50"] = rounded(quantile(decisionMs, 0.50), 2);
        out["decisionMsP95"] = rounded(quantile(decisionMs, 0.95), 2);
        out["decisionMsMax"] = rounded(decisionMs.empty() ? 0 : decisionMs.back(), 2);
    }
    std::puts(out.dump().c_str());
    return 0;
}

}  // namespace tools
