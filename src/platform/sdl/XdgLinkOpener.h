// Opens a web link in the desktop's browser through xdg-open. The link goes to the
// program as one argument, never through a shell, and only http and https links go.
#pragma once

#include <string>

#include "engine/Services.h"

namespace platform {

class XdgLinkOpener final : public engine::LinkOpener {
  public:
    /// Starts xdg-open for the link and returns at once; a refused link or a failed
    /// start is logged.
    void open(const std::string& url) override;

    /// True for an http or https link without control characters or spaces.
    [[nodiscard]] static bool isOpenable(const std::string& url);
};

}  // namespace platform
