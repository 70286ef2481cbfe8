// Draws art as PNG pictures: the SVG drawn by SDL_image at the asked size, encoded with
// IMG_SavePNG_RW into memory.
#pragma once

#include "engine/Services.h"

namespace platform {

class SdlPictureSaver final : public engine::PictureSaver {
  public:
    [[nodiscard]] std::optional<std::string> drawPng(const std::filesystem::path& svg, int width,
                                                     int height, std::string& error) override;
};

}  // namespace platform
