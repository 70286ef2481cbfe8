// The real table after the deal, in the offscreen window: what drawing one of its frames
// costs, and the peak memory of the whole run up to there.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "DesktopBench.h"
#include "content/GameContent.h"
#include "engine/HeadlessServices.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "platform/sdl/DesktopPlatform.h"
#include "presentation/CardInit.h"
#include "table/GameManager.h"

namespace {

/// The process's peak resident memory in megabytes (Linux).
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

void BM_DrawDealtTable(benchmark::State& state) {
    platform::DesktopPlatform desktop;
    if (!bench::openDesktop(desktop, state))
        return;
    std::string error;
    engine::MemoryPreferenceStore prefs;
    prefs.setInt("Gamespeed", 2);
    engine::FixedClock clock;
    engine::Random::setRunSeed(7);
    CardInit::resetRunState();
    GameManager::resetRunState();
    engine::World world(desktop.services(prefs, clock, ""));
    world.setScreenSize(540, 960);
    if (!content::installGameContent(world, bench::assetDir(), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    world.loadSceneNow("Scene_Main");
    // The deal, drawn frame by frame as a player would see it.
    for (int frame = 0; frame < 60 * 20 && GameManager::turn == 0; ++frame) {
        world.step(engine::VirtualFrameStep);
        desktop.draw(world);
        desktop.present();
    }
    for (auto _ : state) {
        desktop.draw(world);
        desktop.present();
    }
    state.counters["objects"] = static_cast<double>(world.drawList().size());
    state.counters["peakMB"] = peakMegabytes();
}
BENCHMARK(BM_DrawDealtTable)->Unit(benchmark::kMillisecond);

}  // namespace
