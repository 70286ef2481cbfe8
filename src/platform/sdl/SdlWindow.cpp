#include "platform/sdl/SdlWindow.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/Input.h"
#include "engine/World.h"
#include "platform/sdl/CanvasPicture.h"
#include "platform/sdl/QuietStandardError.h"
#include "platform/sdl/SoftwareGl.h"
#include "platform/sdl/WindowPlace.h"

namespace platform {
namespace {

bool isBackKey(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_AC_BACK;
}

/// The engine's key for a key of the keyboard (the number row and the keypad alike), or
/// `Key::None` for one the engine does not pass on.
engine::Key engineKey(SDL_Keycode key) {
    if (key >= SDLK_0 && key <= SDLK_9)
        return engine::digitKey(static_cast<int>(key - SDLK_0));
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return engine::digitKey(static_cast<int>(key - SDLK_KP_1) + 1);
    switch (key) {
        case SDLK_KP_0:
            return engine::Key::Digit0;
        case SDLK_LEFT:
            return engine::Key::Left;
        case SDLK_RIGHT:
            return engine::Key::Right;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return engine::Key::Enter;
        case SDLK_g:
            return engine::Key::G;
        case SDLK_s:
            return engine::Key::S;
        case SDLK_p:
            return engine::Key::P;
        case SDLK_t:
            return engine::Key::T;
        case SDLK_u:
            return engine::Key::U;
        case SDLK_l:
            return engine::Key::L;
        default:
            return engine::Key::None;
    }
}

/// The window events after which its picture must be drawn again.
bool losesPicture(Uint8 windowEvent) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            return true;
        default:
            return false;
    }
}

/// Where the window opens: where it was last time, moved back on to its display where
/// part of it would lie off it (a larger window than the kept one, say); in the middle
/// of the first display when the kept one is gone.
SDL_Point openingPosition(const WindowSettings& settings) {
    if (settings.position && !settings.fullscreen) {
        const SDL_Rect kept{settings.position->x, settings.position->y, settings.width,
                            settings.height};
        if (const std::optional<SDL_Point> at = placeOnDisplays(kept, currentDisplays()))
            return *at;
    }
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED};
}

/// Once the window has its frame, the frame too must lie on the display: a kept place
/// at the display's top would hide the title bar by which the window is moved.
void keepFrameOnDisplay(SDL_Window* window) {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0)
        return;
    SDL_Rect frame{};
    SDL_GetWindowPosition(window, &frame.x, &frame.y);
    SDL_GetWindowSize(window, &frame.w, &frame.h);
    frame = SDL_Rect{frame.x - left, frame.y - top, frame.w + left + right, frame.h + top + bottom};
    const std::optional<SDL_Point> at = placeOnDisplays(frame, currentDisplays());
    if (at && (at->x != frame.x || at->y != frame.y))
        SDL_SetWindowPosition(window, at->x + left, at->y + top);
}

// A web page draws in software into a picture of the canvas's pixel size (CanvasPicture):
// the browser's own renderers would draw at the size in CSS pixels.
#ifdef __EMSCRIPTEN__
constexpr bool InBrowser = true;
#else
constexpr bool InBrowser = false;
#endif

// Without a display there are no events but a quit from a signal, and SDL would look for
// one every millisecond: the wait looks this often instead.
constexpr Uint32 OffscreenPollMs = 50;

}  // namespace

SdlWindow::~SdlWindow() {
    renderer_.reset();
    window_.reset();
    if (videoStarted_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::open(const WindowSettings& settings, std::string& error) {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    int started = 0;
    {
        QuietStandardError quiet;
        started = SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
    const std::string noDisplay =
        "; start the game on a desktop, or set SDL_VIDEODRIVER=offscreen to run without one";
    if (started != 0) {
        error = std::string("no display (") + SDL_GetError() + ")" + noDisplay;
        return false;
    }
    videoStarted_ = true;
    // When no display answers, SDL settles for a driver that shows nothing; that is only
    // wanted when asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool invisible = driver != nullptr && (SDL_strcasecmp(driver, "offscreen") == 0 ||
                                                 SDL_strcasecmp(driver, "dummy") == 0);
    if (invisible && asked == nullptr) {
        error = "no display found" + noDisplay;
        return false;
    }
    offscreen_ = invisible;

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const SDL_Point at = openingPosition(settings);
    window_.reset(SDL_CreateWindow(settings.title.c_str(), at.x, at.y, settings.width,
                                   settings.height, flags));
    if (!window_) {
        error = std::string("cannot open a window (") + SDL_GetError() +
                "); start the game on a desktop, or set SDL_VIDEODRIVER=offscreen";
        return false;
    }
    if (settings.position && !settings.fullscreen && !offscreen_)
        keepFrameOnDisplay(window_.get());
    if (!offscreen_ && !InBrowser) {
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                           SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
#ifndef __EMSCRIPTEN__
        // OpenGL drawn by the processor costs many times what the surface path does: a
        // window without a real GPU driver draws on its own surface instead.
        if (renderer_ && isSoftwareRasteriser(glRendererName(*renderer_)))
            renderer_.reset();
#endif
    }
    if (renderer_) {
        SDL_RendererInfo info{};
        vsync_ = SDL_GetRendererInfo(renderer_.get(), &info) == 0 &&
                 (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    } else {
        // The software renderer draws into the window's own surface, which it shares with
        // the fast plain copies of pictures; offscreen, with no GPU to ask, always, and
        // where the GPU renderer would be a software rasteriser. The
        // surface is the window's memory, not a GL texture that would cost more than
        // the drawing.
        software_ = true;
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!rebuildSoftwareRenderer()) {
            error = std::string("cannot draw into the window (") + SDL_GetError() + ")";
            return false;
        }
    }
    // A finger is read as a finger; the mouse events SDL makes from it would repeat it.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front is a click like any other.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    return true;
}

bool SdlWindow::rebuildSoftwareRenderer() {
    renderer_.reset();
#ifdef __EMSCRIPTEN__
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
    canvasSurface_ = width > 0 && height > 0 ? makeCanvasSurface(width, height) : nullptr;
    surface_ = canvasSurface_.get();
#else
    surface_ = SDL_GetWindowSurface(window_.get());
#endif
    if (surface_ != nullptr)
        renderer_.reset(SDL_CreateSoftwareRenderer(surface_));
    if (!renderer_) {
        surface_ = nullptr;
        return false;
    }
    return true;
}

void SdlWindow::present(const SDL_Rect* changed) {
    if (!renderer_)
        return;
    // For the software renderer this only carries out what it has queued; the window
    // then shows its surface, or the part of it that changed.
    SDL_RenderPresent(renderer_.get());
#ifdef __EMSCRIPTEN__
    // The page's picture is whole on the canvas surface; the canvas takes all of it.
    (void)changed;
    showOnCanvas(*surface_);
#else
    if (!software_)
        return;
    if (changed == nullptr)
        SDL_UpdateWindowSurface(window_.get());
    else if (changed->w > 0 && changed->h > 0)
        SDL_UpdateWindowSurfaceRects(window_.get(), changed, 1);
#endif
}

SDL_Point SdlWindow::pixelSize() const {
    SDL_Point size{0, 0};
    if (renderer_)
        SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    return size;
}

int SdlWindow::refreshRate() const {
    SDL_DisplayMode mode{};
    const int display = window_ ? SDL_GetWindowDisplayIndex(window_.get()) : 0;
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

engine::Vec2 SdlWindow::toPixels(int x, int y) const {
    // On a high-density screen the drawable has more pixels than the window has points.
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    const SDL_Point px = pixelSize();
    const float kx = ww > 0 ? static_cast<float>(px.x) / static_cast<float>(ww) : 1.0f;
    const float ky = wh > 0 ? static_cast<float>(px.y) / static_cast<float>(wh) : 1.0f;
    return engine::Vec2{static_cast<float>(x) * kx, static_cast<float>(y) * ky};
}

PumpResult SdlWindow::pumpEvents(engine::World& world) {
    using Kind = engine::InputEvent::Kind;
    PumpResult result;
    engine::InputQueue& input = world.inputQueue();
    const SDL_Point px = pixelSize();
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
            case SDL_QUIT:
                input.push({Kind::Quit, {}});
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                result.texturesLost = true;
                break;
            case SDL_WINDOWEVENT:
                // A press the window lets go of unseen (the window left the front) would
                // hold the pointer, and a held finger would keep every later one out.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && pointerHeld_) {
                    input.push({Kind::PointerUp, pointerAt_});
                    pointerHeld_ = false;
                    fingerDown_ = false;
                }
                if (losesPicture(e.window.event))
                    result.exposed = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                // Every press and every release goes to the queue, in order, however many
                // come between two frames: the engine gives each press a frame of its own.
                pointerHeld_ = e.type == SDL_MOUSEBUTTONDOWN;
                pointerAt_ = toPixels(e.button.x, e.button.y);
                input.push({pointerHeld_ ? Kind::PointerDown : Kind::PointerUp, pointerAt_});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) {
                    pointerAt_ = toPixels(e.motion.x, e.motion.y);
                    input.push({Kind::PointerMove, pointerAt_});
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // The first finger down is the pointer until it lifts; others are ignored.
                const engine::Vec2 at{e.tfinger.x * static_cast<float>(px.x),
                                      e.tfinger.y * static_cast<float>(px.y)};
                if (e.type == SDL_FINGERDOWN && !fingerDown_) {
                    fingerDown_ = true;
                    finger_ = e.tfinger.fingerId;
                    pointerHeld_ = true;
                    pointerAt_ = at;
                    input.push({Kind::PointerDown, at});
                } else if (fingerDown_ && e.tfinger.fingerId == finger_) {
                    if (e.type == SDL_FINGERUP) {
                        fingerDown_ = false;
                        pointerHeld_ = false;
                    }
                    pointerAt_ = at;
                    input.push({e.type == SDL_FINGERUP ? Kind::PointerUp : Kind::PointerMove, at});
                }
                break;
            }
            case SDL_KEYDOWN:
                if (e.key.repeat != 0)
                    break;  // a held key presses once
                if (isBackKey(e.key.keysym.sym))
                    input.push({Kind::BackDown, {}});
                else if (const engine::Key key = engineKey(e.key.keysym.sym);
                         key != engine::Key::None)
                    input.push({Kind::KeyDown, {}, key});
                break;
            case SDL_KEYUP:
                if (isBackKey(e.key.keysym.sym))
                    input.push({Kind::BackUp, {}});
                break;
            default:
                break;
        }
    }
    // Resizes, full screen and moves between screens all end up here.
    SDL_Point now = pixelSize();
    if (software_) {
        SDL_GetWindowSizeInPixels(window_.get(), &now.x, &now.y);
        result.surfaceChanged = surface_ == nullptr || now.x != surface_->w || now.y != surface_->h;
    }
    if (now.x > 0 && now.y > 0 && (now.x != world.screenWidth() || now.y != world.screenHeight()))
        world.setScreenSize(now.x, now.y);
    return result;
}

double SdlWindow::waitForEvent(double maxSec) {
    if (!(maxSec > 0))
        return 0;
    const Uint64 ticksPerSec = SDL_GetPerformanceFrequency();
    const Uint64 started = SDL_GetPerformanceCounter();
    const auto sinceStart = [&] {
        return static_cast<double>(SDL_GetPerformanceCounter() - started) /
               static_cast<double>(ticksPerSec);
    };
    // Whole milliseconds, rounded up, so that the frame after the wait finds its time come.
    const auto msLeft = [&] {
        return static_cast<Uint32>(std::max(0.0, std::ceil((maxSec - sinceStart()) * 1000)));
    };
    if (!offscreen_) {
        // The display's own wait: no wake-up until an event or the time is up.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(msLeft()));
        return std::min(sinceStart(), maxSec);
    }
    for (Uint32 left = msLeft(); left > 0; left = msLeft()) {
        SDL_PumpEvents();
        if (SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
            break;
        SDL_Delay(std::min(left, OffscreenPollMs));
    }
    return std::min(sinceStart(), maxSec);
}

bool SdlWindow::saveScreenshot(const std::filesystem::path& file, std::string& error) {
    if (!renderer_) {
        error = "nothing is drawn while the window has no surface";
        return false;
    }
    const SDL_Point size = pixelSize();
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24));
    if (!shot || SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels,
                                      shot->pitch) != 0) {
        error = std::string("cannot read the window's pixels: ") + SDL_GetError();
        return false;
    }
    // Written beside its place and renamed, so that no one ever reads half a picture.
    std::filesystem::path partial = file;
    partial += ".part";
    if (IMG_SavePNG(shot.get(), partial.c_str()) != 0) {
        error = "cannot save " + file.string() + ": " + IMG_GetError();
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        error = "cannot save " + file.string() + ": " + ec.message();
        std::filesystem::remove(partial, ec);
        return false;
    }
    return true;
}

}  // namespace platform
