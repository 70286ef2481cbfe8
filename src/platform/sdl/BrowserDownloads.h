// A web page's way to hand the player a file: the browser's download of it, as a link
// with the file's name would start. Only the page has it; on the desktop it offers
// nothing (the game writes its pictures into the pictures folder there).
#pragma once

#include <string>

#include "engine/Services.h"

namespace platform {

class BrowserDownloads final : public engine::FileOffer {
  public:
    /// Whether this build runs in a browser, where files go to the player this way.
    static constexpr bool Available =
#ifdef __EMSCRIPTEN__
        true;
#else
        false;
#endif

    [[nodiscard]] bool offer(const std::string& name, const std::string& mimeType,
                             const std::string& bytes, std::string& error) override;
};

}  // namespace platform
