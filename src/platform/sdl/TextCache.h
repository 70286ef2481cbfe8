// Lines of text as textures, drawn with the Hangul font in white so that one texture
// serves every colour (the colour is applied when the line is copied). A line is kept
// while it is drawn and released a little after it is not.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/sdl/HangulFont.h"
#include "platform/sdl/SdlHandles.h"

namespace platform {

class TextCache {
  public:
    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    /// `renderer` must outlive the cache.
    explicit TextCache(SDL_Renderer& renderer) : renderer_(&renderer) {}

    /// Draws with another renderer from now on. Precondition: `clear` was called before
    /// the old renderer went.
    void setRenderer(SDL_Renderer& renderer) {
        clear();
        renderer_ = &renderer;
    }

    /// Uses these font files; without them (or when they cannot be opened) no text is
    /// drawn. False, with a log line, when the regular face cannot be opened.
    [[nodiscard]] bool setFonts(const FontFiles& files);
    [[nodiscard]] bool hasFont() const { return !files_.regular.empty(); }

    /// One line of text whose font is `linePx` pixels from top to bottom. None for an
    /// empty line or without a font.
    [[nodiscard]] std::optional<Line> line(std::string_view text, int linePx, bool bold);
    /// The distance from one line's top to the next one's, in pixels.
    [[nodiscard]] int lineSkip(int linePx, bool bold);

    void endFrame();
    void clear();

  private:
    using LineKey = std::tuple<std::string, int, bool>;
    /// Orders the lines, and finds one by a view of its text without copying it.
    struct LineOrder {
        using is_transparent = void;
        using View = std::tuple<std::string_view, int, bool>;
        static View view(const LineKey& k) {
            return {std::get<0>(k), std::get<1>(k), std::get<2>(k)};
        }
        static const View& view(const View& v) { return v; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return view(a) < view(b);
        }
    };
    struct Entry {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsedFrame = 0;
    };

    TTF_Font* font(int linePx, bool bold);

    SDL_Renderer* renderer_;
    FontFiles files_;
    float heightPerPoint_ = 1.2f;                    // the font's line height over its point size
    std::map<std::pair<int, bool>, FontPtr> fonts_;  // by point size and boldness
    std::map<LineKey, Entry, LineOrder> lines_;
    std::uint64_t frame_ = 1;
};

}  // namespace platform
