// From a cold start to the first frame on screen: open SDL and the window, find the
// font, load the content, build the first scene and draw it once; without audio, and
// with the audio device of the machine (which may be missing, or slow to answer).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "DesktopBench.h"
#include "content/GameContent.h"
#include "engine/HeadlessServices.h"
#include "engine/World.h"
#include "platform/sdl/DesktopPlatform.h"

namespace {

void BM_StartToFirstFrame(benchmark::State& state) {
    bench::useOffscreenVideo();
    engine::MemoryPreferenceStore prefs;
    engine::FixedClock clock;
    bool first = true;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        {
            platform::DesktopPlatform desktop;
            platform::PlatformSettings settings;
            settings.assetDir = bench::assetDir();
            settings.audio = state.range(0) != 0;
            std::string error;
            if (!desktop.open(settings, error)) {
                state.SkipWithError(error.c_str());
                return;
            }
            engine::World world(desktop.services(prefs, clock, "/nonexistent"));
            const SDL_Point size = desktop.window().pixelSize();
            world.setScreenSize(size.x, size.y);
            if (!content::installGameContent(world, bench::assetDir(), error)) {
                state.SkipWithError(error.c_str());
                return;
            }
            world.loadSceneNow(content::firstScene());
            desktop.pumpEvents(world);
            world.step(0);
            desktop.draw(world);
            desktop.present();
            const double ms = std::chrono::duration<double, std::milli>(
                                  std::chrono::steady_clock::now() - started)
                                  .count();
            state.SetIterationTime(ms / 1000);
            // The very first start of a process also pays for the font and file caches.
            if (first)
                state.counters["coldMs"] = ms;
            first = false;
        }
    }
}
BENCHMARK(BM_StartToFirstFrame)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
