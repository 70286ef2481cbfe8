// The app's native side on the desktop. A phone answers these calls with its own
// dialogs and photo tools; here each call is written to the log, and the desktop's own
// answers are still to come.
#pragma once

#include "engine/Services.h"

namespace platform {

class DesktopNative final : public engine::NativeSide {
  public:
    void call(const std::string& method, const std::vector<std::string>& args) override;
};

}  // namespace platform
