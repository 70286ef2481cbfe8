/*
 * Gives SDL_image's PNG encoder a growing string to write to, so no temporary file is needed.
 * drawPng rasterises the SVG, then fills an SDL_RWops with the callbacks here, which reach the
 * string through its user-data pointer. Each failure sets the caller's error text and returns
 * nullopt.
 */
#include "platform/sdl/SdlPictureSaver.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace platform {
namespace {

/// Where the encoder writes: a growing string, with a place to write at.
struct MemoryFile {
    std::string bytes;
    std::size_t at = 0;
};

MemoryFile& memoryOf(SDL_RWops* rw) {
    return *static_cast<MemoryFile*>(rw->hidden.unknown.data1);
}

Sint64 sizeOfMemory(SDL_RWops* rw) {
    return static_cast<Sint64>(memoryOf(rw).bytes.size());
}

Sint64 seekInMemory(SDL_RWops* rw, Sint64 offset, int whence) {
    MemoryFile& file = memoryOf(rw);
    // Any whence other than SET or CUR counts from the end.
    const Sint64 from = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(file.at)
                                                : static_cast<Sint64>(file.bytes.size());
    // Landing before byte 0 yields -1 and leaves the position alone; going past the end is
    // allowed.
    if (offset < -from)
        return SDL_SetError("seek before the start of the picture");
    file.at = static_cast<std::size_t>(from + offset);
    return static_cast<Sint64>(file.at);
}

// The stream is write-only: a read reports zero objects.
std::size_t readFromMemory(SDL_RWops*, void*, std::size_t, std::size_t) {
    return 0;
}

std::size_t writeToMemory(SDL_RWops* rw, const void* data, std::size_t size, std::size_t count) {
    MemoryFile& file = memoryOf(rw);
    if (size == 0 || count == 0)
        return 0;
    const std::size_t length = size * count;
    // Grows only when the write passes the end: with 3 bytes held and the position at 5, writing 2
    // resizes to 7 and leaves bytes 3 and 4 zero. After a seek back, bytes are overwritten in
    // place.
    if (file.bytes.size() < file.at + length)
        file.bytes.resize(file.at + length);
    std::memcpy(file.bytes.data() + file.at, data, length);
    file.at += length;
    return count;
}

int closeMemory(SDL_RWops* rw) {
    // Frees only the SDL_RWops; the string belongs to drawPng and is still read after the close.
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

std::optional<std::string> SdlPictureSaver::drawPng(const std::filesystem::path& svg, int width,
                                                    int height, std::string& error) {
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        error = "a picture of " + std::to_string(width) + "x" + std::to_string(height) + " pixels";
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_RWFromFile(svg.c_str(), "rb");
    if (rw == nullptr) {
        error = "cannot open " + svg.string() + ": " + SDL_GetError();
        return std::nullopt;
    }
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> drawn(
        IMG_LoadSizedSVG_RW(rw, width, height), &SDL_FreeSurface);
    // The SVG loader leaves its source open, so it is closed here whether or not drawing worked.
    SDL_RWclose(rw);
    if (!drawn) {
        error = "cannot draw " + svg.string() + ": " + IMG_GetError();
        return std::nullopt;
    }

    MemoryFile png;
    SDL_RWops* out = SDL_AllocRW();
    if (out == nullptr) {
        error = std::string("cannot encode the picture: ") + SDL_GetError();
        return std::nullopt;
    }
    out->type = SDL_RWOPS_UNKNOWN;
    out->size = sizeOfMemory;
    out->seek = seekInMemory;
    out->read = readFromMemory;
    out->write = writeToMemory;
    out->close = closeMemory;
    out->hidden.unknown.data1 = &png;
    // The encoder closes `out` itself (the last argument).
    if (IMG_SavePNG_RW(drawn.get(), out, 1) != 0) {
        error = "cannot encode " + svg.string() + " as a PNG: " + IMG_GetError();
        return std::nullopt;
    }
    // A member is not moved implicitly on return; without the move the whole PNG would be copied.
    return std::move(png.bytes);
}

}  // namespace platform
