// Saves art as PNG files: the SVG drawn by SDL_image at the asked size, written with
// IMG_SavePNG.
#pragma once

#include "engine/Services.h"

namespace platform {

class SdlPictureSaver final : public engine::PictureSaver {
  public:
    [[nodiscard]] bool savePicture(const std::filesystem::path& svg, int width, int height,
                                   const std::filesystem::path& file, std::string& error) override;
};

}  // namespace platform
