#include "platform/sdl/DesktopPlatform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/Log.h"
#include "engine/World.h"
#include "platform/sdl/HangulFont.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/ThreadSupport.h"

namespace platform {

/// SDL's base and the image and font libraries, shut down in the reverse order.
struct DesktopPlatform::Libraries {
    // Each flag is set only once its library has started, so an open that fails halfway shuts down
    // just what came up.
    bool sdl = false;
    bool image = false;
    bool ttf = false;

    ~Libraries() {
        if (ttf)
            TTF_Quit();
        if (image)
            IMG_Quit();
        if (sdl)
            SDL_Quit();
    }
};

DesktopPlatform::DesktopPlatform() : libraries_(std::make_unique<Libraries>()) {}

DesktopPlatform::~DesktopPlatform() {
    // Textures and sounds go before the renderer and the mixer they belong to.
    scene_.reset();
    audio_.reset();
}

bool DesktopPlatform::open(const PlatformSettings& settings, std::string& error) {
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start SDL: ") + SDL_GetError();
        return false;
    }
    libraries_->sdl = true;
    if (!window_.open(settings.window, error))
        return false;

    // PNG for the screenshots; SVG needs no flag and is always built in.
    libraries_->image = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!libraries_->image)
        engine::logLine(std::string("no PNG support (") + IMG_GetError() +
                        "); screenshots fail; install libsdl2-image-2.0-0");
    // Made before the fonts are looked for, because they are handed to the scene's own texts.
    scene_ = std::make_unique<SceneRenderer>(*window_.renderer(), window_.targetSurface());

    libraries_->ttf = TTF_Init() == 0;
    std::string problem;
    if (!libraries_->ttf) {
        engine::logLine(std::string("cannot start SDL_ttf (") + TTF_GetError() +
                        "); no text is drawn; install libsdl2-ttf-2.0-0");
    } else {
        auto fonts = findHangulFont(problem);
        if (!problem.empty())
            engine::logLine(problem);
        if (fonts && !scene_->texts().setFonts(*fonts))
            engine::logLine("no text is drawn");
    }

    // Created even when settings.audio is false, so that the services still have an audio object;
    // only opening the device is skipped.
    audio_ = std::make_unique<SdlAudio>(settings.assetDir / "sound");
    // Without a device the game plays silent, and says so once the opening has failed.
    if (settings.audio && ThreadsAvailable)
        audio_->openInBackground();
    else if (settings.audio)
        (void)audio_->open();
    return true;
}

engine::Services DesktopPlatform::services(engine::PreferenceStore& prefs,
                                           engine::LocalClock& clock,
                                           std::filesystem::path dataDir) {
    engine::Services s;
    s.audio = audio_.get();
    s.vibration = &vibration_;
    s.prefs = &prefs;
    s.localClock = &clock;
    s.native = &native_;
    s.links = &links_;
    // In a browser a saved picture is the player's download.
    if (BrowserDownloads::Available)
        s.downloads = &downloads_;
    s.dataDir = std::move(dataDir);
    s.longWork = ThreadsAvailable ? engine::LongWork::OnAThread : engine::LongWork::ASliceAFrame;
    return s;
}

void DesktopPlatform::pumpEvents(engine::World& world) {
    const PumpResult pumped = window_.pumpEvents(world);
    if (audio_)
        audio_->settle();
    if (pumped.exposed || pumped.texturesLost || pumped.surfaceChanged)
        drawn_ = false;
    if (!scene_)
        return;
    if (!drawn_)
        scene_->drawWholeNext();
    if (pumped.texturesLost || pumped.surfaceChanged)
        scene_->releaseTextures();
    if (pumped.surfaceChanged && window_.rebuildSoftwareRenderer())
        scene_->setRenderer(*window_.renderer(), window_.targetSurface());
}

bool DesktopPlatform::needsDraw(const engine::World& world) const {
    if (!drawn_ || !scene_ || vibration_.shaking() || scene_->showsStandIn())
        return true;
    const std::optional<double> next = nextDrawTime(world);
    const bool due = next && *next <= world.time() + engine::TimeEpsilon;
    if (drawnRevision_ == world.sceneRevision() && !due)
        return false;
    // Something moved, or an animation's time has come: only a change inside the view
    // is worth a frame (the menu's cloud spends a long while beyond the screen's edge).
    if (scene_->viewDigest(world) != scene_->drawnDigest())
        return true;
    drawnRevision_ = world.sceneRevision();
    return false;
}

std::optional<double> DesktopPlatform::nextDrawTime(const engine::World& world) const {
    if (vibration_.shaking())
        return world.time();
    return scene_ ? scene_->nextChangeAt() : std::nullopt;
}

void DesktopPlatform::draw(const engine::World& world) {
    if (!scene_ || window_.renderer() == nullptr)
        return;
    // The shake grows with the view: 6 pixels on a 540-pixel-wide one.
    const float scale = world.viewport().width / 540.0f;
    // A view 1080 pixels wide gives a scale of 2.
    const engine::Vec2 shake = vibration_.offset(scale);
    scene_->draw(world, shake);
    // A shaken picture is drawn again once the shake is over.
    drawn_ = shake == engine::Vec2{};
    // Noted for a shaken picture too; there drawn_ stays false and alone asks for the redraw.
    drawnRevision_ = world.sceneRevision();
}

void DesktopPlatform::present() {
    // Only what the frame drew again goes to the window.
    window_.present(scene_ ? &scene_->changedRect() : nullptr);
}

}  // namespace platform
