// The document of `gostop-tool scenario`: a deal, the hand's carry-over, the save record
// and preferences it starts from and the player's script, read and checked whole before
// the hand is played.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "persistence/DataEntry.h"
#include "presentation/CardInit.h"
#include "tools/RecordJson.h"
#include "tools/ScriptedHand.h"

namespace tools {

/// The day on the run's clock: a new record is granted on it.
constexpr const char* ScenarioDate = "20261223";

struct Scenario {
    CardInit::StackedDeal deal;
    int whoFirst = 0;
    int nagari = 1;
    int pushCount = 1;
    DataEntry record = makeNewRecord(ScenarioDate);
    std::vector<std::pair<std::string, int>> prefs;
    HandScript hand;
};

/// Reads the document; throws RunError (exit status 2) saying what is wrong.
[[nodiscard]] Scenario readScenario(const Json& doc);

}  // namespace tools
