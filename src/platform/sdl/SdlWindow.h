// The game's window and its renderer, and the pump that turns SDL's events into the
// engine's input: the mouse or a finger as the pointer, Escape or the device's back key
// as the back key, the digits, arrows, Enter and the table's letters (G, S, P, T, U, L)
// as keys, closing the window as
// quitting. Under SDL_VIDEODRIVER=offscreen there
// is no window on screen but the same picture is drawn (by SDL's software renderer).
#pragma once

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/Math.h"
#include "platform/sdl/SdlHandles.h"

namespace engine {
class World;
}  // namespace engine

namespace platform {

struct WindowSettings {
    int width = 540;
    int height = 960;
    bool fullscreen = false;       // the desktop's full screen
    std::string title = "고스톱";  // the game's own name; the desktop entry adds the English one
    // Where the window was last time; used only while it lies on a display, else the
    // window opens in the middle of the first one.
    std::optional<SDL_Point> position;
};

/// What the pump saw besides input.
struct PumpResult {
    bool texturesLost = false;    // the renderer dropped its textures; caches must go
    bool surfaceChanged = false;  // software: the window's surface is new (a resize), so
                                  // the renderer must be rebuilt (after the textures go)
    bool exposed = false;         // what the window shows was lost or hidden: draw again
};

class SdlWindow {
  public:
    SdlWindow() = default;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    /// Opens the window and its renderer. False with a one-line reason when there is no
    /// display (or no renderer). Precondition: SDL is initialised.
    [[nodiscard]] bool open(const WindowSettings& settings, std::string& error);

    /// Moves the pending SDL events into the world's input queue and keeps the world's
    /// screen size equal to the drawable size.
    PumpResult pumpEvents(engine::World& world);
    /// Sleeps until an event comes or `maxSec` of wall time have passed, whichever is
    /// first; returns the wall seconds it slept. The events stay queued for the pump.
    double waitForEvent(double maxSec);

    /// Builds the software renderer anew for the window's new surface. Precondition:
    /// every texture of the old one is gone. False (logged) when the window has no
    /// surface now (it is minimised, say); it is tried again at the next change.
    [[nodiscard]] bool rebuildSoftwareRenderer();

    /// Shows what has been drawn; with the software renderer, of the window's surface
    /// only `changed` (the whole of it when none is given, nothing when it is empty).
    void present(const SDL_Rect* changed = nullptr);
    /// Saves what has been drawn (before `present`) as a PNG file.
    [[nodiscard]] bool saveScreenshot(const std::filesystem::path& file, std::string& error);

    /// The renderer; none while a software renderer waits for a new surface.
    [[nodiscard]] SDL_Renderer* renderer() const { return renderer_.get(); }
    /// The surface the software renderer draws into; none for a GPU renderer.
    [[nodiscard]] SDL_Surface* targetSurface() const { return software_ ? surface_ : nullptr; }
    [[nodiscard]] bool software() const { return software_; }
    /// The drawable size in pixels.
    [[nodiscard]] SDL_Point pixelSize() const;
    [[nodiscard]] bool offscreen() const { return offscreen_; }
    /// True when presenting waits for the display's refresh.
    [[nodiscard]] bool vsync() const { return vsync_; }
    /// The display's refresh rate, 60 when it is not known.
    [[nodiscard]] int refreshRate() const;
    /// SDL's window, for what asks about it (its size and place); none before `open`.
    [[nodiscard]] SDL_Window* handle() const { return window_.get(); }

  private:
    [[nodiscard]] engine::Vec2 toPixels(int x, int y) const;

    WindowPtr window_;
    RendererPtr renderer_;
    SDL_Surface* surface_ = nullptr;  // the window's own, for the software renderer
    SurfacePtr canvasSurface_;        // a web page's: the canvas's pixels (CanvasPicture)
    bool videoStarted_ = false;
    bool software_ = false;
    bool offscreen_ = false;
    bool vsync_ = false;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
    bool pointerHeld_ = false;  // by the mouse or the finger, as the queue was last told
    engine::Vec2 pointerAt_;
};

}  // namespace platform
