// The web page's picture. The browser's SDL gives a window surface the size of the
// canvas in CSS pixels, while the canvas holds that size times the device pixel ratio:
// on a phone (ratio 2 or 3) the picture would fill only the canvas's top-left part, or,
// scaled up, be blurred. The game draws instead into a surface of the canvas's own pixel
// size, and this puts it on the canvas whole, pixel for pixel.
#pragma once

#include <SDL.h>

#include "platform/sdl/SdlHandles.h"

namespace platform {

#ifdef __EMSCRIPTEN__

/// A surface of `width` x `height` pixels in the canvas's byte order; none when the
/// memory is not there.
[[nodiscard]] SurfacePtr makeCanvasSurface(int width, int height);

/// Shows the surface (made by `makeCanvasSurface`) on the page's canvas, giving the
/// canvas the surface's size in pixels when it has another.
void showOnCanvas(const SDL_Surface& surface);

#endif

}  // namespace platform
