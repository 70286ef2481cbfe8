// Shared set-up of the window's benchmarks: SDL's offscreen video driver and software
// renderer, so that they measure the CPU's work the same way on every machine.
#pragma once

#include <SDL.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/sdl/DesktopPlatform.h"

namespace bench {

/// Chooses the offscreen video driver; call before the desktop opens.
inline void useOffscreenVideo() {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

inline std::filesystem::path assetDir() {
    return GOSTOP_ASSET_DIR;
}

/// Opens the offscreen window without audio; on failure the benchmark is skipped with
/// the reason and false comes back.
inline bool openDesktop(platform::DesktopPlatform& desktop, benchmark::State& state) {
    useOffscreenVideo();
    platform::PlatformSettings settings;
    settings.assetDir = assetDir();
    settings.audio = false;
    std::string error;
    if (desktop.open(settings, error))
        return true;
    state.SkipWithError(error.c_str());
    return false;
}

}  // namespace bench
