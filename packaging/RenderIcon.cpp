// Draws the desktop icon's PNG sizes from its SVG with the game's own SVG renderer:
//     gostop-render-icon ICON.svg OUT_DIR NAME SIZE...
// writes OUT_DIR/SIZExSIZE/apps/NAME.png for each size (the hicolor theme's layout).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/FileIo.h"
#include "platform/sdl/SdlPictureSaver.h"

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fputs("usage: gostop-render-icon ICON.svg OUT_DIR NAME SIZE...\n", stderr);
        return 2;
    }
    const std::filesystem::path svg = argv[1];
    const std::filesystem::path out = argv[2];
    const std::string name = argv[3];
    IMG_Init(IMG_INIT_PNG);
    platform::SdlPictureSaver saver;
    for (int i = 4; i < argc; ++i) {
        const int size = std::stoi(argv[i]);
        const std::string edge = std::to_string(size);
        const std::filesystem::path dir =
            out / (std::string(edge).append("x").append(edge)) / "apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        std::string error;
        const std::optional<std::string> png = saver.drawPng(svg, size, size, error);
        const engine::FileChange written =
            png ? engine::writeFileAtomically(dir / (name + ".png"), *png) : engine::FileChange{};
        if (!png || !written.ok()) {
            std::fprintf(stderr, "error: %s\n", (png ? written.error : error).c_str());
            return 1;
        }
    }
    IMG_Quit();
    return 0;
}
