/*
 * Renders an SVG into a surface in memory and writes that as a PNG, stopping at the first step
 * that fails with the reason in `error`; on success `error` is left untouched.
 */
#include "platform/sdl/SdlPictureSaver.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

namespace platform {

bool SdlPictureSaver::savePicture(const std::filesystem::path& svg, int width, int height,
                                  const std::filesystem::path& file, std::string& error) {
    // Checked before any file is opened; 8192 itself is still accepted on either side.
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        error = "a picture of " + std::to_string(width) + "x" + std::to_string(height) + " pixels";
        return false;
    }
    SDL_RWops* rw = SDL_RWFromFile(svg.c_str(), "rb");
    if (rw == nullptr) {
        error = "cannot open " + svg.string() + ": " + SDL_GetError();
        return false;
    }
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> drawn(
        IMG_LoadSizedSVG_RW(rw, width, height), &SDL_FreeSurface);
    // The SVG loader leaves the stream open, so it is closed here whether or not the drawing
    // succeeded.
    SDL_RWclose(rw);
    if (!drawn) {
        error = "cannot draw " + svg.string() + ": " + IMG_GetError();
        return false;
    }
    if (IMG_SavePNG(drawn.get(), file.c_str()) != 0) {
        error = "cannot write " + file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace platform
