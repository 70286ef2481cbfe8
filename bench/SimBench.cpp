// Where the time of a simulated run goes: whole hands at two clock steps, building the
// game scene for a hand, and one frame of the table while it waits for a touch.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "content/AssetDirectory.h"
#include "content/GameContent.h"
#include "engine/HeadlessWorld.h"
#include "engine/Random.h"
#include "persistence/FileManager.h"
#include "presentation/CardInit.h"
#include "table/GameManager.h"
// gostop-tool is a program, not a library: its simulation is built into the benchmark.
#include "tools/RulesSim.cpp"
#include "tools/SimTool.cpp"

namespace {

/// A headless world with the game's content, the first-run settings and a record.
std::unique_ptr<engine::HeadlessWorld> gameWorld(benchmark::State& state) {
    engine::Random::setRunSeed(1);
    CardInit::resetRunState();
    GameManager::resetRunState();
    auto hw = std::make_unique<engine::HeadlessWorld>();
    hw->world().setRecord(nullptr);
    hw->platform().prefs.setInt("Sound", 1);
    hw->platform().prefs.setInt("Gamespeed", 2);
    std::string error;
    if (!content::installGameContent(hw->world(), content::defaultAssetDir(), error)) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    FileManager::Instance()->loadOrMakeRecord();
    return hw;
}

void BM_SimulatedHands(benchmark::State& state) {
    const double step = 1.0 / static_cast<double>(state.range(0));
    constexpr int Hands = 20;
    for (auto _ : state) {
        const tools::SimTally tally = tools::simulateHands(Hands, 1, step);
        if (!tally.error.empty()) {
            state.SkipWithError(tally.error.c_str());
            return;
        }
        benchmark::DoNotOptimize(tally.playerWins);
    }
    state.SetItemsProcessed(state.iterations() * Hands);
    state.SetLabel("items = hands, arg = frames a second");
}
BENCHMARK(BM_SimulatedHands)->Arg(60)->Arg(30)->Unit(benchmark::kMillisecond);

/// The memory the process holds now, in KiB (its resident set).
double residentKiB() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1024;
}

/// A long simulation runs in constant memory: the resident set grows by the same small
/// amount over 1,000 hands as over 10,000.
void BM_LongSimulationMemory(benchmark::State& state) {
    const int hands = static_cast<int>(state.range(0));
    double grewKiB = 0;
    for (auto _ : state) {
        const double before = residentKiB();
        const tools::SimTally tally = tools::simulateHands(hands, 1, tools::SimFrameStepSec);
        if (!tally.error.empty()) {
            state.SkipWithError(tally.error.c_str());
            return;
        }
        grewKiB = residentKiB() - before;
        benchmark::DoNotOptimize(tally.playerWins);
    }
    state.counters["rssGrowthKiB"] = grewKiB;
    state.counters["bytesPerHand"] = grewKiB * 1024 / hands;
    state.SetLabel("arg = hands");
}
BENCHMARK(BM_LongSimulationMemory)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond);

void BM_GameSceneBuild(benchmark::State& state) {
    auto hw = gameWorld(state);
    if (!hw)
        return;
    for (auto _ : state)
        hw->world().loadSceneNow("Scene_Main");
}
BENCHMARK(BM_GameSceneBuild)->Unit(benchmark::kMicrosecond);

void BM_TableFrameWaitingForTouch(benchmark::State& state) {
    auto hw = gameWorld(state);
    if (!hw)
        return;
    hw->boot("Scene_Main");
    if (!hw->runUntil([] { return GameManager::turn == 2; }, 60)) {
        state.SkipWithError("the deal never handed the player the turn");
        return;
    }
    for (auto _ : state)
        hw->world().step(engine::VirtualFrameStep);
}
BENCHMARK(BM_TableFrameWaitingForTouch)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

/// Hands through the rules alone, the built-in player against the opponent: no scene,
/// no objects, no clock.
void BM_RulesOnlyHands(benchmark::State& state) {
    const int hands = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const tools::RulesSimTally tally = tools::simulateRules({.hands = hands, .seed = 1});
        if (!tally.error.empty()) {
            state.SkipWithError(tally.error.c_str());
            return;
        }
        benchmark::DoNotOptimize(tally.playerWins);
    }
    state.SetItemsProcessed(state.iterations() * hands);
    state.SetLabel("items = hands");
}
BENCHMARK(BM_RulesOnlyHands)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
