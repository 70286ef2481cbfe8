// Shared set-up of the window's benchmarks: SDL's offscreen video driver and software
// renderer, so that they measure the CPU's work the same way on every machine.
#pragma once

#include <SDL.h>

#include <filesystem>

namespace bench {

/// Chooses the offscreen video driver; call before the desktop opens.
inline void useOffscreenVideo() {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

inline std::filesystem::path assetDir() {
    return GOSTOP_ASSET_DIR;
}

}  // namespace bench
