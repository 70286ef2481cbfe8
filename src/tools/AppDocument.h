// The document of `gostop-tool app`: the installation before the run (preferences, save
// file, date and time, seed, screen) and the steps that drive it, read and checked whole
// before anything runs.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "persistence/DataEntry.h"
#include "tools/RecordJson.h"
#include "tools/ScriptedHand.h"

namespace tools {

/// Snapshots one document may ask for: a table's snapshot holds every object of the
/// scene, so this many already print tens of megabytes.
constexpr std::size_t MaxAppSnapshots = 1000;

/// A document that breaks the rules: the run does not start (exit status 2).
struct BadAppDocument : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct AppStep {
    enum class Kind {
        Wait,
        Until,
        Touch,
        TouchTag,
        TouchAt,
        Back,
        PlayHand,
        Native,
        Snapshot,
        Monkey
    };
    Kind kind = Kind::Wait;
    double seconds = 0;             // wait, until (within), monkey
    std::string text;               // until: scene; touch: name; touchTag: tag; snapshot: label;
                                    // native: method
    float x = 0, y = 0;             // touchAt, in world units
    std::vector<std::string> args;  // native
    std::uint64_t seed = 0;         // monkey
    HandScript hand;                // playHand: the scripted hand (and its result button)
    bool autoHand = false;          // playHand: the built-in player chooses
    std::optional<CardInit::StackedDeal> deal;  // playHand: the deal to play
};

struct AppDocument {
    std::optional<std::map<std::string, int>> prefs;
    std::optional<std::vector<DataEntry>> records;  // none: no save file
    bool recordsGiven = false;                      // `records` written, null included
    std::string date = "20261223";                  // yyyyMMdd
    int secondOfDay = 12 * 3600;
    std::uint64_t seed = 1;
    std::vector<std::string> watch;
    int screenWidth = 540;
    int screenHeight = 960;
    std::vector<AppStep> steps;
};

/// Reads the document; throws BadAppDocument saying what is wrong.
[[nodiscard]] AppDocument readAppDocument(const Json& doc);

}  // namespace tools
