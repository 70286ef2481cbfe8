// What a frame of the real game costs in the offscreen window beyond its time: the heap
// allocations of the frame path (the world's step and the drawing, on the main thread),
// at the table that waits for a touch and over minutes of autoplayed hands, and how
// often the sprite cache rasterises a picture while the hands go on.
#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCounter.h"
#include "DesktopBench.h"
#include "content/GameContent.h"
#include "engine/HeadlessServices.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "platform/sdl/DesktopPlatform.h"
#include "platform/sdl/SceneRenderer.h"
#include "presentation/CardInit.h"
#include "table/GameManager.h"

namespace {

/// The real game scene on the offscreen desktop, seeded.
struct Table {
    platform::DesktopPlatform desktop;
    engine::MemoryPreferenceStore prefs;
    engine::FixedClock clock;
    std::unique_ptr<engine::World> world;

    bool open(benchmark::State& state, bool autoplay) {
        if (!bench::openDesktop(desktop, state))
            return false;
        prefs.setInt("Gamespeed", 2);
        engine::Random::setRunSeed(7);
        CardInit::resetRunState();
        GameManager::resetRunState();
        world = std::make_unique<engine::World>(desktop.services(prefs, clock, ""));
        world->setScreenSize(540, 960);
        std::string error;
        if (!content::installGameContent(*world, bench::assetDir(), error)) {
            state.SkipWithError(error.c_str());
            return false;
        }
        if (autoplay)
            content::installAutoplay(*world);
        world->loadSceneNow("Scene_Main");
        return true;
    }
    /// One frame as the window runs it when the picture changes: step, draw, present.
    void frame() {
        world->step(engine::VirtualFrameStep);
        desktop.draw(*world);
        desktop.present();
    }
};

void BM_FrameAtTheWaitingTable(benchmark::State& state) {
    Table table;
    if (!table.open(state, false))
        return;
    for (int frame = 0; frame < 60 * 20 && GameManager::turn != 2; ++frame)
        table.frame();
    for (int frame = 0; frame < 120; ++frame)
        table.frame();
    const std::uint64_t before = bench::allocations();
    std::int64_t frames = 0;
    for (auto _ : state) {
        table.frame();
        ++frames;
    }
    state.counters["allocsPerFrame"] =
        static_cast<double>(bench::allocations() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameAtTheWaitingTable)->Unit(benchmark::kMillisecond);

void BM_AutoplayedMinutes(benchmark::State& state) {
    const double gameSec = static_cast<double>(state.range(0));
    for (auto _ : state) {
        Table table;
        if (!table.open(state, true))
            return;
        const std::uint64_t before = bench::allocations();
        std::int64_t frames = 0;
        while (table.world->time() < gameSec) {
            table.frame();
            ++frames;
        }
        state.counters["allocsPerFrame"] =
            static_cast<double>(bench::allocations() - before) / static_cast<double>(frames);
        const platform::SpriteCache& sprites = table.desktop.scene().sprites();
        state.counters["rasterised"] = static_cast<double>(sprites.rasterisedCount());
        state.counters["pictures"] = static_cast<double>(sprites.pictureCount());
        state.counters["pictureMB"] = static_cast<double>(sprites.pictureBytes()) / (1 << 20);
        state.counters["hands"] =
            static_cast<double>(table.world->sceneLoads());  // one scene per hand
    }
}
// Five minutes of game time, drawn frame by frame.
BENCHMARK(BM_AutoplayedMinutes)->Arg(300)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
