#include "platform/sdl/CanvasPicture.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

namespace platform {
namespace {

// The canvas's ImageData holds the bytes red, green, blue, alpha, which a little-endian
// word of SDL names XBGR8888. The fourth byte is set opaque as the picture is copied.
constexpr Uint32 CanvasFormat = SDL_PIXELFORMAT_XBGR8888;

// The body is JavaScript, which the C++ formatter would break.
// clang-format off
EM_JS(void, putOnCanvas, (const void* pixels, int width, int height, int pitch), {
    var canvas = Module['canvas'];
    // The canvas's size in pixels is its CSS size times the ratio, as the surface's is;
    // SDL sets it on a resize, rounded its own way, and the picture keeps it exact.
    if (canvas.width != width || canvas.height != height) {
        canvas.width = width;
        canvas.height = height;
    }
    var shown = Module['canvasPicture'];
    if (!shown || shown.canvas != canvas || shown.image.width != width ||
        shown.image.height != height) {
        var context = canvas.getContext('2d');
        var image = context.createImageData(width, height);
        shown = { canvas: canvas, context: context, image: image,
                  words: new Uint32Array(image.data.buffer) };
        Module['canvasPicture'] = shown;
    }
    var words = shown.words;
    var rowWords = pitch >> 2;
    var from = pixels >> 2;
    var to = 0;
    for (var y = 0; y < height; ++y) {
        var row = from + y * rowWords;
        for (var x = 0; x < width; ++x)
            words[to++] = HEAPU32[row + x] | 0xff000000;
    }
    shown.context.putImageData(shown.image, 0, 0);
});
// clang-format on

}  // namespace

SurfacePtr makeCanvasSurface(int width, int height) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, CanvasFormat));
}

void showOnCanvas(const SDL_Surface& surface) {
    putOnCanvas(surface.pixels, surface.w, surface.h, surface.pitch);
}

}  // namespace platform

#endif
