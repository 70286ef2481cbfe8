// The desktop draws a gallery picture into memory as a PNG that reads back at the asked
// size; the game writes the file.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/sdl/SdlPictureSaver.h"

namespace {

// Draws a small SVG through the picture saver, decodes the returned PNG bytes from memory to check
// their size, and then asks for a file that doesn't exist to see the failure reported.
TEST(SdlPictureSaverTest, DrawsTheArtAsAPngOfTheAskedSize) {
    const std::filesystem::path svg =
        std::filesystem::temp_directory_path() /
        std::string("gostop-picture-").append(std::to_string(::getpid())).append(".svg");
    // The art is 40 by 60 and is asked for at 120 by 180, three times each side, so a picture left
    // at its own size would fail.
    std::ofstream(svg) << "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='60'>"
                          "<rect width='40' height='60' fill='#c03020'/></svg>";
    platform::SdlPictureSaver saver;
    std::string error;
    const std::optional<std::string> png = saver.drawPng(svg, 120, 180, error);
    ASSERT_TRUE(png.has_value()) << error;
    ASSERT_GT(png->size(), 8u);
    EXPECT_EQ(png->substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));

    // The 1 lets SDL_image close the memory stream, while the unique_ptr frees the surface.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> back(
        IMG_Load_RW(SDL_RWFromConstMem(png->data(), static_cast<int>(png->size())), 1),
        &SDL_FreeSurface);
    ASSERT_NE(back, nullptr) << IMG_GetError();
    EXPECT_EQ(back->w, 120);
    EXPECT_EQ(back->h, 180);

    EXPECT_FALSE(saver.drawPng(svg.string() + ".missing", 120, 180, error).has_value());
    EXPECT_FALSE(error.empty());
    std::filesystem::remove(svg);
}

}  // namespace
