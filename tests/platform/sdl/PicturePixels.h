// Reads one pixel of a saved picture, for the tests that look at what the window drew.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/Math.h"

struct Rgb {
    int r = 0, g = 0, b = 0;
    [[nodiscard]] int sum() const { return r + g + b; }
};

/// The colour at `at` (pixels from the top left) of the PNG `file`; black when it cannot
/// be read.
inline Rgb pixelOf(const std::filesystem::path& file, engine::Vec2 at) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr)
        return {};
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (rgb == nullptr)
        return {};
    const int x = static_cast<int>(at.x);
    const int y = static_cast<int>(at.y);
    const auto* p = static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch + x * 3;
    const Rgb out{p[0], p[1], p[2]};
    SDL_FreeSurface(rgb);
    return out;
}
