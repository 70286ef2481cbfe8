/*
 * Turns the gallery picture of a page into a PNG, and either writes it to the user's pictures
 * folder, offers it as a download, or hands the saved file to the desktop as wallpaper. Saving and
 * offering share the same lookup of the page's art and the same drawing service, and differ only
 * in where the bytes go. The wallpaper step needs a file that is already saved; it starts the
 * desktop's setting programs and leaves a job object in the world to poll them, so the frame loop
 * does not wait. Failures that end a request are told in a toast and in the log.
 */
#include "bridge/GalleryPictures.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "bridge/Toast.h"
#include "bridge/UserDirs.h"
#include "engine/ArtManifest.h"
#include "engine/FileIo.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/World.h"

namespace {

// Pictures are saved at 200 pixels a world unit, the art's own scale.
constexpr float PixelsPerUnit = 200;
constexpr engine::Seconds PollEvery = 0.1;

// An unset variable and an empty one both come back as "", so callers need only test empty(). The
// null check matters because a std::string must not be built from a null pointer.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// Without HOME the answer is the relative ".", so paths built on it depend on the working
// directory.
std::filesystem::path homeFolder() {
    const std::string home = environment("HOME");
    return home.empty() ? std::filesystem::path(".") : std::filesystem::path(home);
}

/// Says it on the screen and in the log.
void tell(engine::World& world, const std::string& toast, const std::string& logLine) {
    Toast::show(world, toast);
    engine::logLine(logLine);
}

std::string twoLines(const char* first, const std::string& second) {
    std::string text = first;
    text.append("\n").append(second);
    return text;
}

/// A file:// link to an absolute path, with every byte but the plain ones escaped.
std::string fileUri(const std::filesystem::path& file) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    for (const char c : std::filesystem::absolute(file).string()) {
        // The cast comes first because char may be signed: a byte above 0x7F would become
        // negative, which isalnum does not accept and which would index Hex wrongly.
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) != 0 || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri.push_back(c);
        } else {
            // Each byte is escaped by itself, high half first: a space (0x20) becomes "%20", and a
            // three-byte UTF-8 letter becomes three such groups.
            uri.push_back('%');
            uri.push_back(Hex[u >> 4]);
            uri.push_back(Hex[u & 0x0f]);
        }
    }
    return uri;
}

/// The parts of $XDG_CURRENT_DESKTOP ("ubuntu:GNOME"), in lower case.
std::vector<std::string> desktopNames(const std::string& desktop) {
    std::vector<std::string> names;
    std::string name;
    // The added colon closes the last part, which would otherwise not be pushed. "ubuntu:GNOME"
    // gives "ubuntu" and "gnome"; empty parts, as in "a::b" or an empty string, give nothing.
    for (const char c : desktop + ":") {
        if (c == ':') {
            if (!name.empty())
                names.push_back(name);
            name.clear();
        } else {
            name.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
    }
    return names;
}

// Compares whole names, not pieces of them. The wanted names must be written in lower case, since
// desktopNames lowers what it reads.
bool namesAny(const std::vector<std::string>& names, std::initializer_list<const char*> wanted) {
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) {
        return std::any_of(wanted.begin(), wanted.end(), [&](const char* w) { return n == w; });
    });
}

}  // namespace

// --- the picture ------------------------------------------------------------------------

std::string shownPath(const std::filesystem::path& file) {
    const std::string home = environment("HOME");
    std::string text = file.string();
    // The slash after the home folder must be there, so with HOME "/home/player" the path
    // "/home/player/a.png" becomes "~/a.png" while "/home/player2/a.png" stays whole. A HOME of
    // "/" shortens nothing.
    if (!home.empty() && home != "/" && text.starts_with(home) && text.size() > home.size() &&
        text[home.size()] == '/') {
        std::string shortened = "~";
        shortened.append(text.substr(home.size()));
        return shortened;
    }
    return text;
}

// The first source that answers wins: the environment variable, then the user-dirs setting under
// the config folder, then "Pictures" in the home folder. The folder need not exist yet;
// saveGalleryPicture creates it.
std::filesystem::path picturesFolder() {
    if (const std::string xdg = environment("XDG_PICTURES_DIR"); !xdg.empty())
        return xdg;
    const std::string config = environment("XDG_CONFIG_HOME");
    const std::filesystem::path configFolder =
        config.empty() ? homeFolder() / ".config" : std::filesystem::path(config);
    if (auto named = readUserDirsPictures(configFolder, homeFolder()))
        return *named;
    return homeFolder() / "Pictures";
}

namespace {

/// The art of a page's picture and the size it is drawn at.
struct PictureArt {
    std::filesystem::path svg;
    int width = 0;
    int height = 0;
};

/// The art of the picture a page shows; none when there is nothing to draw or nothing
/// to draw it with (said in a toast and the log).
std::optional<PictureArt> pictureArt(engine::World& world, int page) {
    std::string name = "Gallery_";
    name.append(std::to_string(page));
    const engine::GameObject* shown = world.find(name);
    const engine::ArtManifest* manifest = world.manifest();
    // The tests run left to right, so the sprite's key is read only once the object, its sprite
    // and the manifest are known to be there. Any one missing, or a key the manifest lacks, ends
    // in the same null.
    const engine::ArtEntry* art = shown != nullptr && shown->sprite() && manifest != nullptr
                                      ? manifest->find(shown->sprite()->key)
                                      : nullptr;
    if (art == nullptr) {
        tell(world, "저장할 그림이 아직 없어요",
             std::string("the gallery picture ").append(name).append(" is not drawn yet"));
        return std::nullopt;
    }
    if (world.services().pictures == nullptr) {
        tell(world, "여기서는 그림을 저장할 수 없어요",
             "the gallery picture cannot be saved: this run draws no pictures");
        return std::nullopt;
    }
    // A relative art path is taken from the manifest's folder. Sizes go from world units to pixels
    // with any fraction cut off: 4.5 units give 900 pixels.
    return PictureArt{art->file.is_absolute() ? art->file : manifest->folder() / art->file,
                      static_cast<int>(art->size.x * PixelsPerUnit),
                      static_cast<int>(art->size.y * PixelsPerUnit)};
}

// The name depends on the page alone, so saving page 2 again replaces "gostop-stage-2.png" instead
// of adding a second file.
std::string pictureFileName(int page) {
    return std::string("gostop-stage-").append(std::to_string(page)).append(".png");
}

}  // namespace

std::optional<std::filesystem::path> saveGalleryPicture(engine::World& world, int page) {
    const std::optional<PictureArt> art = pictureArt(world, page);
    // pictureArt has already told the player why, so nothing more is said here. Past this point
    // the pictures service is known to be non-null.
    if (!art)
        return std::nullopt;
    const std::filesystem::path folder = picturesFolder();
    std::error_code ec;
    // A folder that already exists is no error here. The error_code overloads keep a failure from
    // throwing, so it can be told like the others.
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        tell(world, twoLines("사진 폴더를 만들 수 없어요", shownPath(folder)),
             std::string("the gallery picture was not saved: cannot make the folder ")
                 .append(folder.string()));
        return std::nullopt;
    }
    const std::filesystem::path file = folder / pictureFileName(page);
    std::string error;
    const std::optional<std::string> png =
        world.services().pictures->drawPng(art->svg, art->width, art->height, error);
    if (!png) {
        tell(world, twoLines("그림을 저장하지 못했어요", shownPath(folder)),
             std::string("the gallery picture was not saved: ").append(error));
        return std::nullopt;
    }
    // Like every file of the game: a picture saved before stays whole until the new one
    // is, and a link at the picture's name is replaced, never written through.
    const engine::FileChange written = engine::writeFileAtomically(file, *png);
    if (!written.ok()) {
        tell(world, twoLines("그림을 저장하지 못했어요", shownPath(folder)),
             std::string("the gallery picture was not saved: ").append(written.error));
        return std::nullopt;
    }
    engine::logLine(std::string("the gallery picture is saved as ").append(file.string()));
    return file;
}

bool offerGalleryPicture(engine::World& world, int page) {
    engine::FileOffer* downloads = world.services().downloads;
    // With no download service the result is false without a toast; pictureArt is not even asked.
    const std::optional<PictureArt> art =
        downloads != nullptr ? pictureArt(world, page) : std::nullopt;
    if (!art)
        return false;
    const std::string name = pictureFileName(page);
    std::string error;
    const std::optional<std::string> png =
        world.services().pictures->drawPng(art->svg, art->width, art->height, error);
    // The offer is tried only when drawing succeeded, so *png is there to read, and both steps
    // report through the same error string.
    if (!png || !downloads->offer(name, "image/png", *png, error)) {
        tell(world, "그림을 내려받지 못했어요",
             std::string("the gallery picture was not offered as a download: ").append(error));
        return false;
    }
    Toast::show(world, twoLines("그림을 내려받았어요", name));
    engine::logLine(std::string("the gallery picture is offered as the download ").append(name));
    return true;
}

// --- the wallpaper ----------------------------------------------------------------------

std::vector<std::vector<std::string>> wallpaperCommands(const std::string& desktop,
                                                        const std::filesystem::path& gsettings,
                                                        const std::filesystem::path& file) {
    const std::vector<std::string> names = desktopNames(desktop);
    const std::string uri = fileUri(file);
    const std::string program = gsettings.string();
    // Cinnamon keeps its own copy of GNOME's background settings.
    if (namesAny(names, {"x-cinnamon", "cinnamon"}))
        return {{program, "set", "org.cinnamon.desktop.background", "picture-uri", uri}};
    // The dark style has its own picture; desktops before it have no such key, and
    // then only the first setting counts.
    if (namesAny(names, {"gnome", "unity", "budgie"}))
        return {{program, "set", "org.gnome.desktop.background", "picture-uri", uri},
                {program, "set", "org.gnome.desktop.background", "picture-uri-dark", uri}};
    // An empty list means the desktop is not one known here; setGalleryWallpaper then asks the
    // player to set the picture by hand.
    return {};
}

void setGalleryWallpaper(engine::World& world, ProgramRunner& runner,
                         const std::filesystem::path& file) {
    const std::string desktop = environment("XDG_CURRENT_DESKTOP");
    const auto gsettings = runner.find("gsettings");
    std::vector<std::vector<std::string>> commands;
    // The list stays empty both when gsettings is not found and when the desktop is unknown, and
    // both lead to the same message with the file's path.
    if (gsettings)
        commands = wallpaperCommands(desktop, *gsettings, file);
    if (commands.empty()) {
        tell(world, twoLines("배경화면은 직접 바꿔 주세요", shownPath(file)),
             std::string("this desktop ('")
                 .append(desktop)
                 .append("') has no standard way to set the wallpaper; the picture is ")
                 .append(file.string()));
        return;
    }
    std::vector<ProgramRunner::Handle> started;
    for (const auto& argv : commands) {
        if (auto handle = runner.start(argv)) {
            started.push_back(*handle);
        } else if (started.empty()) {
            // Only a failed first command ends the attempt. So started[0] is the main setting
            // whenever a job is made, which WallpaperJob::poll relies on; a later command that
            // cannot start is left out.
            tell(world, twoLines("배경화면을 바꾸지 못했어요", shownPath(file)),
                 std::string("the wallpaper was not set: cannot start ")
                     .append(argv.front())
                     .append("; the picture is ")
                     .append(file.string()));
            return;
        }
    }
    engine::GameObject& job = world.createObject(WallpaperJob::ObjectName);
    world.markPersistent(job);
    job.addComponent<WallpaperJob>(runner, std::move(started), file);
}

// The flags take their size from the member programs_, since the parameter has been moved from by
// then. For this programs_ must be declared before ended_ in the class. The runner is held by
// reference and must outlive the job.
WallpaperJob::WallpaperJob(ProgramRunner& runner, std::vector<ProgramRunner::Handle> programs,
                           std::filesystem::path file)
    : runner_(runner),
      programs_(std::move(programs)),
      ended_(programs_.size(), false),
      file_(std::move(file)) {}

void WallpaperJob::start() {
    startedAt_ = world().time();
    timer_ = invokeRepeating(PollEvery, PollEvery, [this] { poll(); });
}

// Looks at each program without waiting for it, and finishes once all have ended or the time is
// up.
void WallpaperJob::poll() {
    bool allEnded = true;
    for (std::size_t i = 0; i < programs_.size(); ++i) {
        // A program whose status has been read is not asked about again.
        if (ended_[i])
            continue;
        const auto status = runner_.exitStatus(programs_[i]);
        if (!status) {
            allEnded = false;
            continue;
        }
        ended_[i] = true;
        // The first program alone decides the outcome. If "picture-uri" ends with 0 and
        // "picture-uri-dark" with 1, the wallpaper counts as changed and the second result is only
        // logged.
        if (i == 0)
            firstWorked_ = *status == 0;
        else if (*status != 0)
            engine::logLine(std::string("a further wallpaper setting ended with ")
                                .append(std::to_string(*status)));
    }
    // Tested before the time limit, so programs found ended on a late look still count by their
    // result.
    if (allEnded) {
        finish(firstWorked_);
    } else if (world().time() - startedAt_ >= GiveUpAfter) {
        engine::logLine("the wallpaper program did not end; not waiting for it any longer");
        finish(false);
    }
}

void WallpaperJob::finish(bool changed) {
    // The timer goes first so that no further poll can reach finish a second time; the object is
    // destroyed last, after file_ has been read for the messages.
    cancelTimer(timer_);
    if (changed) {
        tell(world(), twoLines("배경화면을 바꿨어요", shownPath(file_)),
             std::string("the wallpaper is now ").append(file_.string()));
    } else {
        tell(world(), twoLines("배경화면을 바꾸지 못했어요", shownPath(file_)),
             std::string("the wallpaper was not set; the picture is ").append(file_.string()));
    }
    world().destroy(gameObject());
}
