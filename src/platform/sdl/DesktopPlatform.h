// Everything the game needs of a desktop, in one owner: SDL and its image and font
// libraries, the window, the scene renderer, the audio mixer, the view's shake for
// vibration, the native side and the link opener. The world it serves must go first.
//
//     platform::DesktopPlatform desktop;
//     if (!desktop.open(settings, error)) { ... }
//     engine::World world(desktop.services(prefs, clock, dataDir));
//     desktop.pumpEvents(world); world.step(dt); desktop.draw(world); desktop.present();
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/Services.h"
#include "platform/sdl/BrowserDownloads.h"
#include "platform/sdl/DesktopNative.h"
#include "platform/sdl/SdlVibration.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/XdgLinkOpener.h"

namespace engine {
class World;
}  // namespace engine

namespace platform {

class SceneRenderer;
class SdlAudio;

struct PlatformSettings {
    WindowSettings window;
    std::filesystem::path assetDir;  // holds sound/ for the audio
    bool audio = true;               // false: no audio device is opened at all
};

class DesktopPlatform {
  public:
    DesktopPlatform();
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;
    ~DesktopPlatform();

    /// Starts SDL, opens the window, finds the Hangul font and starts opening the audio
    /// device (in the background). False with a one-line reason when there is no
    /// display; a missing font or audio device is logged and the game goes on without it.
    [[nodiscard]] bool open(const PlatformSettings& settings, std::string& error);

    /// The services of a world on this desktop. `prefs` and `clock` are not owned and
    /// must outlive the world.
    [[nodiscard]] engine::Services services(engine::PreferenceStore& prefs,
                                            engine::LocalClock& clock,
                                            std::filesystem::path dataDir);

    /// Input since the last call into the world's queue; the world's screen size.
    void pumpEvents(engine::World& world);
    /// True when the window's picture is out of date: the world changed since the last
    /// draw, the picture moves by itself (an animation, a turning card, the shake), or
    /// the window lost what it showed.
    [[nodiscard]] bool needsDraw(const engine::World& world) const;
    /// The game time at which the picture next changes by itself (`world.time()` when it
    /// is moving); none when it stays as drawn until the world changes.
    [[nodiscard]] std::optional<double> nextDrawTime(const engine::World& world) const;
    /// Draws a frame of the world (not yet presented).
    void draw(const engine::World& world);
    void present();
    /// Saves the frame just drawn as a PNG file.
    [[nodiscard]] bool saveScreenshot(const std::filesystem::path& file, std::string& error) {
        return window_.saveScreenshot(file, error);
    }

    [[nodiscard]] SdlWindow& window() { return window_; }
    [[nodiscard]] SceneRenderer& scene() { return *scene_; }

  private:
    struct Libraries;
    std::unique_ptr<Libraries> libraries_;  // SDL, SDL_image, SDL_ttf: first up, last down
    SdlWindow window_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<SdlAudio> audio_;
    SdlVibration vibration_;
    bool drawn_ = false;  // a picture of the world is on the window
    // The world's scene revision it shows, or a later one found to look the same.
    mutable std::uint64_t drawnRevision_ = 0;
    DesktopNative native_;
    XdgLinkOpener links_;
    BrowserDownloads downloads_;
};

}  // namespace platform
