/*
 * Turns a string, a pixel height and a boldness into a white texture and keeps it for reuse.
 * line() looks in the map first; on a miss it gets a face from font(), renders the text and
 * uploads it. setFonts() has to succeed before new text can be made, and the face it measures sets
 * how pixels become points. endFrame() moves on the frame count by which unused lines are dropped.
 */
#include "platform/sdl/TextCache.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace platform {
namespace {

constexpr int ProbePoints = 100;
constexpr int MaxPoints = 512;
// A line nobody drew for this many frames goes; a counting score makes a new line every
// frame, so this stays short.
constexpr std::uint64_t UnusedFrames = 120;

}  // namespace

bool TextCache::setFonts(const FontFiles& files) {
    clear();
    fonts_.clear();
    files_ = {};
    FontPtr probe(TTF_OpenFont(files.regular.c_str(), ProbePoints));
    if (!probe) {
        engine::logLine("cannot open the font " + files.regular.string() + ": " + TTF_GetError() +
                        "; install fonts-nanum");
        return false;
    }
    // A face 120 pixels high at 100 points gives 1.2, so font() answers a 60 pixel line with 50
    // points.
    heightPerPoint_ = static_cast<float>(TTF_FontHeight(probe.get())) / ProbePoints;
    if (heightPerPoint_ <= 0)
        heightPerPoint_ = 1.2f;
    files_ = files;
    return true;
}

TTF_Font* TextCache::font(int linePx, bool bold) {
    if (!hasFont())
        return nullptr;
    const int points =
        std::clamp(static_cast<int>(std::lround(linePx / heightPerPoint_)), 1, MaxPoints);
    auto& slot = fonts_[{points, bold}];
    if (!slot) {
        const bool ownBold = bold && files_.bold != files_.regular;
        slot.reset(TTF_OpenFont((ownBold ? files_.bold : files_.regular).c_str(), points));
        if (!slot) {
            engine::logLine(std::string("cannot open the font at ") + std::to_string(points) +
                            " points: " + TTF_GetError());
            // Forgetting the files makes hasFont() false, so later calls stop early instead of
            // logging the same failure again.
            files_ = {};
            return nullptr;
        }
        if (bold && !ownBold)
            TTF_SetFontStyle(slot.get(), TTF_STYLE_BOLD);
    }
    return slot.get();
}

std::optional<TextCache::Line> TextCache::line(std::string_view text, int linePx, bool bold) {
    if (text.empty() || linePx <= 0)
        return std::nullopt;
    // A hit needs no font, so lines already made still come back after font() has given up.
    if (auto it = lines_.find(LineOrder::View{text, linePx, bold}); it != lines_.end()) {
        it->second.lastUsedFrame = frame_;
        return Line{it->second.texture.get(), it->second.width, it->second.height};
    }
    TTF_Font* f = font(linePx, bold);
    if (f == nullptr)
        return std::nullopt;
    const SDL_Color white{255, 255, 255, 255};
    LineKey key{std::string(text), linePx, bold};
    // SDL_ttf reads up to a terminating zero, which a string_view need not have, so the key's own
    // copy is passed.
    SurfacePtr surface(TTF_RenderUTF8_Blended(f, std::get<0>(key).c_str(), white));
    if (!surface)
        return std::nullopt;
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture)
        return std::nullopt;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    Entry& e = lines_[std::move(key)];
    e.width = surface->w;
    e.height = surface->h;
    e.texture = std::move(texture);
    e.lastUsedFrame = frame_;
    return Line{e.texture.get(), e.width, e.height};
}

int TextCache::lineSkip(int linePx, bool bold) {
    TTF_Font* f = font(linePx, bold);
    return f != nullptr ? TTF_FontLineSkip(f) : linePx;
}

void TextCache::endFrame() {
    ++frame_;
    // A line last used in frame 30 is exactly 120 old at frame 150 and stays; the sweep at 180
    // drops it.
    if (frame_ % 30 != 0)
        return;
    std::erase_if(lines_, [&](const auto& item) {
        return frame_ - item.second.lastUsedFrame > UnusedFrames;
    });
}

void TextCache::clear() {
    lines_.clear();
}

}  // namespace platform
