// Tiles cut from a picture by moving its view box: the cut document, what it draws, and
// the shipped manifest's tiles, each cut from its stage's picture.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <optional>
#include <string>

#include "content/AssetDirectory.h"
#include "engine/ArtManifest.h"
#include "engine/FileIo.h"
#include "platform/sdl/SvgBand.h"

namespace {

TEST(SvgViewTest, ReplacesTheRootsSizeAndViewBoxAndKeepsTheRest) {
    struct Case {
        const char* svg;
        const char* cut;  // nullptr: cannot be cut
    };
    const Case cases[] = {
        {R"(<svg xmlns="x" width="720" height="960" viewBox="0 0 720 960"><rect/></svg>)",
         R"(<svg xmlns="x" width="242" height="242" viewBox="479 -1 242 242"><rect/></svg>)"},
        // the view box first, and sizes in pixels
        {R"(<svg viewBox="0 0 720 960" height="960px" width="720px"><g/></svg>)",
         R"(<svg viewBox="479 -1 242 242" height="242" width="242"><g/></svg>)"},
        // no view box: the root's units are its size's
        {R"(<svg width="720" height="960"><g/></svg>)",
         R"(<svg viewBox="479 -1 242 242" width="242" height="242"><g/></svg>)"},
        // a stretched view box would draw the tile stretched
        {R"(<svg width="720" height="960" viewBox="0 0 720 720"/>)", nullptr},
        {R"(<svg width="720" height="960" preserveAspectRatio="none"/>)", nullptr},
        {R"(<svg width="100%" height="960"/>)", nullptr},
        {R"(<svg height="960"/>)", nullptr},
        {"not a picture", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> cut = platform::svgView(c.svg, 479, -1, 242, 242);
        if (c.cut == nullptr)
            EXPECT_FALSE(cut) << c.svg;
        else
            EXPECT_EQ(cut.value_or("(none)"), c.cut) << c.svg;
    }
    EXPECT_FALSE(platform::svgView(cases[0].svg, 0, 0, 0, 242));
    EXPECT_FALSE(platform::svgView(cases[0].svg, 0, 0, 242, -1));
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr rasterise(const std::string& svg, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    SDL_Surface* argb =
        drawn != nullptr ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(drawn);
    return SurfacePtr(argb, &SDL_FreeSurface);
}

Uint32 pixel(const SDL_Surface& s, int x, int y) {
    return static_cast<const Uint32*>(s.pixels)[y * (s.pitch / 4) + x];
}

TEST(SvgViewTest, ATileDrawsThatPartOfThePicture) {
    // Four quarters of four colours, and a bar across the lower ones.
    const std::string picture =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">)"
        R"(<rect x="0" y="0" width="20" height="20" fill="#ff0000"/>)"
        R"(<rect x="20" y="0" width="20" height="20" fill="#00ff00"/>)"
        R"(<rect x="0" y="20" width="20" height="20" fill="#0000ff"/>)"
        R"(<rect x="20" y="20" width="20" height="20" fill="#ffff00"/>)"
        R"(<rect x="0" y="28" width="40" height="4" fill="#000000"/></svg>)";
    const SurfacePtr whole = rasterise(picture, 80, 80);
    ASSERT_TRUE(whole) << IMG_GetError();
    const std::optional<std::string> tile = platform::svgView(picture, 20, 20, 20, 20);
    ASSERT_TRUE(tile);
    const SurfacePtr cut = rasterise(*tile, 40, 40);
    ASSERT_TRUE(cut) << IMG_GetError();
    ASSERT_EQ(cut->w, 40);
    ASSERT_EQ(cut->h, 40);
    int differing = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            differing += pixel(*cut, x, y) != pixel(*whole, 40 + x, 40 + y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(pixel(*cut, 5, 5), 0xffffff00u);   // the lower right quarter's yellow
    EXPECT_EQ(pixel(*cut, 5, 20), 0xff000000u);  // the bar, in the tile's middle
}

TEST(SvgViewTest, EveryTileOfTheShippedArtIsCutFromItsPicture) {
    std::string error;
    const auto manifest =
        engine::ArtManifest::load(content::defaultAssetDir() / "art" / "manifest.json", error);
    ASSERT_TRUE(manifest) << error;
    int tiles = 0;
    for (const auto& [key, entry] : manifest->entries()) {
        if (!entry.view)
            continue;
        ++tiles;
        const engine::FileRead read =
            engine::readWholeFile(manifest->folder() / entry.file, 8u << 20);
        ASSERT_TRUE(read.ok()) << key << ": " << read.error;
        const std::optional<std::string> cut = platform::svgView(
            read.bytes, entry.view->x, entry.view->y, entry.view->width, entry.view->height);
        ASSERT_TRUE(cut) << key;
        const std::optional<platform::SvgSize> size = platform::svgSize(*cut);
        ASSERT_TRUE(size) << key;
        // 200 picture units to a world unit, as every picture of the game.
        EXPECT_NEAR(size->width / 200, entry.size.x, 1e-3) << key;
        EXPECT_NEAR(size->height / 200, entry.size.y, 1e-3) << key;
    }
    EXPECT_EQ(tiles, 48);  // twelve on each stage's picture
}

}  // namespace
