// The native side of the desktop game: the exit question is our own popup over the
// current screen, and its answers reach "AndroidManager" as the phone's would; the
// gallery's pictures go to the user's pictures folder, and to the wallpaper. In a web
// browser the same side serves the page: a picture is a download there.
#pragma once

#include <string>
#include <vector>

#include "bridge/ProgramRunner.h"
#include "engine/Behaviour.h"
#include "engine/Services.h"

/// The exit question on screen; its two buttons answer through it.
class ExitQuestion : public engine::Behaviour {
  public:
    static constexpr const char* ObjectName = "ExitQuestion";
    static constexpr const char* Resource = "popup/Pop_Exit";

    /// Where the answer goes back to ("1" the main menu, "2" the game).
    std::string position;

    void awake() override;
};

/// Said in a browser, where the wallpaper is not the page's to change.
inline constexpr const char* BrowserWallpaperText =
    "브라우저에서는 배경화면을 바꿀 수 없어요\n저장으로 그림을 받아 직접 바꿔 주세요";

class DesktopNativeSide final : public engine::NativeSide {
  public:
    void call(const std::string& method, const std::vector<std::string>& args) override;

    /// Runs the desktop's programs (the wallpaper's) through `runner` instead of starting
    /// them for real; it must outlive every world this side serves. With null they are
    /// started for real again.
    void setProgramRunner(ProgramRunner* runner) {
        runner_ = runner != nullptr ? runner : &spawning_;
    }

  private:
    SpawningRunner spawning_;
    ProgramRunner* runner_ = &spawning_;
};
