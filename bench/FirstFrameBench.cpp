// From a cold start to the first frame on screen: open SDL and the window, find the
// font, load the content, build the first scene and draw it once; without audio, and
// with the audio device of the machine (which may be missing, or slow to answer); and the
// main menu's first frame on a fresh data folder, which writes its first files.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "DesktopBench.h"
#include "content/GameContent.h"
#include "engine/FilePreferenceStore.h"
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

/// The first frame of the main menu with a data folder that is new each time, as on a
/// fresh installation: the menu writes the first settings and a new save record.
void BM_FreshFolderMenuFirstFrame(benchmark::State& state) {
    bench::useOffscreenVideo();
    engine::FixedClock clock;
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("gostop-bench-fresh-" + std::to_string(::getpid()));
    int run = 0;
    for (auto _ : state) {
        const std::filesystem::path dataDir = root / std::to_string(run++);
        const auto started = std::chrono::steady_clock::now();
        {
            platform::DesktopPlatform desktop;
            platform::PlatformSettings settings;
            settings.assetDir = bench::assetDir();
            settings.audio = false;
            std::string error;
            if (!desktop.open(settings, error)) {
                state.SkipWithError(error.c_str());
                return;
            }
            std::filesystem::create_directories(dataDir);
            engine::FilePreferenceStore prefs(dataDir / "preferences.txt");
            engine::World world(desktop.services(prefs, clock, dataDir));
            const SDL_Point size = desktop.window().pixelSize();
            world.setScreenSize(size.x, size.y);
            if (!content::installGameContent(world, bench::assetDir(), error)) {
                state.SkipWithError(error.c_str());
                return;
            }
            world.loadSceneNow("Scene_MainMenu");
            desktop.pumpEvents(world);
            world.step(0);
            desktop.draw(world);
            desktop.present();
            state.SetIterationTime(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        }
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_FreshFolderMenuFirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
