// The game's entry point: reads the command line, opens the desktop, installs the
// content into a world and runs the frame loop until the player quits.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/Options.h"
#include "bridge/DesktopNativeSide.h"
#include "content/AssetDirectory.h"
#include "content/GameContent.h"
#include "engine/DataDirectory.h"
#include "engine/FilePreferenceStore.h"
#include "engine/LocalTime.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "persistence/FirstRun.h"
#include "platform/sdl/AlreadyRunningBox.h"
#include "platform/sdl/DesktopPlatform.h"
#include "platform/sdl/FrameLoop.h"
#include "platform/sdl/SdlPictureSaver.h"
#include "platform/sdl/WindowPlace.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

int fail(int status, const std::string& why) {
    std::fprintf(stderr, "error: %s\n", why.c_str());
    return status;
}

/// A run that records the screen (`--screenshot-dir`) or ends by itself (`--quit-after`)
/// is a tool's run, not a player's: it opens at the size the command line says (540x960
/// unless told), whatever a player left, and leaves the player's window place alone.
bool aToolsRun(const app::Options& options) {
    return !options.screenshotDir.empty() || options.quitAfterSec.has_value();
}

/// The window opens at the size and place the player left it last time; a size or full
/// screen asked for on the command line wins.
void applyRememberedPlace(const app::Options& options, const std::filesystem::path& file,
                          platform::WindowSettings& window) {
    if (aToolsRun(options))
        return;
    const std::optional<platform::WindowPlace> kept = platform::readWindowPlace(file);
    if (!kept || options.fullscreen)
        return;
    if (!options.windowSizeGiven) {
        window.width = kept->width;
        window.height = kept->height;
    }
    window.position = kept->position;
}

/// Keeps the window's size and place for the next run (not when it is full screen).
void rememberPlace(const platform::SdlWindow& window, const std::filesystem::path& file) {
    const std::optional<platform::WindowPlace> place = platform::placeOf(window.handle());
    std::string error;
    if (place && !platform::writeWindowPlace(file, *place, error))
        engine::logLine(error);
}

int run(const app::Options& options) {
    engine::Random::setRunSeed(options.seed);

    // The folders: data (made when missing), assets, screenshots.
    std::string error;
    const std::filesystem::path dataDir =
        options.dataDir.empty() ? engine::defaultDataDirectory() : options.dataDir;
    const engine::OpenedDataFolder data = engine::openDataDirectory(dataDir);
    if (data.heldElsewhere) {
        // Said before anything else is opened, and nothing of the folder is touched.
        if (!aToolsRun(options))
            platform::showAlreadyRunning();
        return fail(ExitFailure, data.error);
    }
    if (!data)
        return fail(ExitFailure, data.error);
    std::filesystem::path assetDir = options.assetDir;
    if (assetDir.empty()) {
        auto found = content::findAssetDirectory();
        if (!found)
            return fail(ExitFailure,
                        "cannot find the game's assets (art/manifest.json); pass --asset-dir DIR");
        assetDir = *found;
    }
    if (!options.screenshotDir.empty() &&
        !engine::ensureDirectory(options.screenshotDir, error, "screenshot folder"))
        return fail(ExitFailure, error);

    // The desktop, then the world it serves (which goes first).
    platform::DesktopPlatform desktop;
    platform::PlatformSettings settings;
    settings.window.width = options.windowWidth;
    settings.window.height = options.windowHeight;
    settings.window.fullscreen = options.fullscreen;
    const std::filesystem::path placeFile = dataDir / "window.txt";
    applyRememberedPlace(options, placeFile, settings.window);
    settings.assetDir = assetDir;
    if (!desktop.open(settings, error))
        return fail(ExitUsage, error);
    engine::FilePreferenceStore prefs(dataDir / "preferences.txt");
    const std::string first = options.scene.empty() ? content::firstScene() : options.scene;
    // The main menu writes the first-run settings; a start on another screen, past the
    // menu, writes them as the menu would have.
    if (first != content::firstScene())
        applyFirstRunPreferences(prefs);
    engine::SystemClock clock;
    // The exit question and the other native calls are answered by the game's own
    // desktop side.
    DesktopNativeSide native;
    engine::Services services = desktop.services(prefs, clock, dataDir);
    services.native = &native;
    platform::SdlPictureSaver pictures;
    services.pictures = &pictures;
    engine::World world(services);
    const SDL_Point size = desktop.window().pixelSize();
    world.setScreenSize(size.x, size.y);

    if (!content::installGameContent(world, assetDir, error))
        return fail(ExitFailure, error);
    content::installKeyboardAndHover(world);
    if (options.autoplay)
        content::installAutoplay(world);
    if (!world.hasScene(first))
        return fail(ExitUsage, "there is no scene named '" + first + "'");
    world.loadSceneNow(first);

    platform::FrameLoop loop(desktop, world,
                             {.timeScale = options.timeScale,
                              .quitAfterSec = options.quitAfterSec,
                              .screenshotDir = options.screenshotDir,
                              .screenshotEverySec = options.screenshotEverySec});
    const int status = loop.run();
    if (!aToolsRun(options))
        rememberPlace(desktop.window(), placeFile);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // The rasterising threads would each keep an arena of their own, megabytes that stay
    // with the process; they allocate little and seldom, so one arena costs no speed.
    mallopt(M_ARENA_MAX, 1);
#endif
    const app::ParsedOptions parsed =
        app::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options)
        return fail(ExitUsage, parsed.error);
    if (parsed.options->help) {
        std::fputs(app::usageText().c_str(), stdout);
        return 0;
    }
    try {
        return run(*parsed.options);
    } catch (const std::exception& e) {
        // Nothing should throw this far; if something does, say so in one line.
        return fail(ExitFailure, e.what());
    }
}
