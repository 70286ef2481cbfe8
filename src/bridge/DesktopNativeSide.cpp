#include "bridge/DesktopNativeSide.h"

#include <cstdlib>
#include <filesystem>

#include "engine/ArtManifest.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

void ExitQuestion::awake() {
    registerHandler("Recv_ExitYes", [this](const std::string&) {
        world().sendMessage("AndroidManager", "RecvEndPg");
    });
    registerHandler("Recv_ExitNo", [this](const std::string&) {
        world().sendMessage("AndroidManager", "RecvEndPgNo", position);
        world().destroy(gameObject());
    });
}

namespace {

// Where the exit question stands above the camera's middle, in world units.
constexpr float QuestionAboveMiddle = 0.64f;

/// The user's pictures folder: $XDG_PICTURES_DIR, else ~/Pictures (made when missing).
std::filesystem::path picturesFolder() {
    if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg != nullptr && *xdg != '\0')
        return xdg;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr && *home != '\0' ? home : ".") / "Pictures";
}

/// Saves the gallery picture of a page (1 to 4) as a PNG and says where.
void saveGalleryPicture(engine::World& world, int page) {
    const std::string name = "Gallery_" + std::to_string(page);
    const engine::GameObject* shown = world.find(name);
    const engine::ArtManifest* manifest = world.manifest();
    const engine::ArtEntry* art = shown != nullptr && shown->sprite() && manifest != nullptr
                                      ? manifest->find(shown->sprite()->key)
                                      : nullptr;
    engine::PictureSaver* saver = world.services().pictures;
    if (art == nullptr || saver == nullptr) {
        engine::logLine("the gallery picture " + name + " cannot be saved here");
        return;
    }
    const std::filesystem::path folder = picturesFolder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / ("gostop-stage-" + std::to_string(page) + ".png");
    const std::filesystem::path svg =
        art->file.is_absolute() ? art->file : manifest->folder() / art->file;
    // Pictures are drawn at 200 pixels a world unit, the art's own scale.
    const int width = static_cast<int>(art->size.x * 200);
    const int height = static_cast<int>(art->size.y * 200);
    std::string error;
    if (!saver->savePicture(svg, width, height, file, error)) {
        engine::logLine("the gallery picture was not saved: " + error);
        return;
    }
    engine::logLine("the gallery picture is saved as " + file.string());
}

/// The page shown: the gallery picture whose renderer is on.
int shownGalleryPage(const engine::World& world) {
    for (int page = 1; page <= 4; ++page) {
        const engine::GameObject* o = world.find("Gallery_" + std::to_string(page));
        if (o != nullptr && o->rendererEnabled() && o->activeInHierarchy())
            return page;
    }
    return 0;
}

}  // namespace

void DesktopNativeSide::call(const std::string& method, const std::vector<std::string>& args) {
    engine::World* world = engine::World::current();
    if (world == nullptr)
        return;
    if (method == "showDilog") {
        engine::GameObject* popup = world->instantiate(ExitQuestion::Resource);
        if (popup == nullptr) {
            // Without the question the game cannot be left by the back key: say so.
            engine::logLine("the exit question cannot be shown; close the window to quit");
            world->sendMessage("AndroidManager", "RecvEndPgNo", args.size() > 2 ? args[2] : "");
            return;
        }
        popup->setName(ExitQuestion::ObjectName);
        // The question stands a little above the middle of whatever screen asked: the
        // game's table and the menu have their cameras in different places.
        if (const engine::GameObject* camera = world->mainCamera()) {
            const engine::Vec3 at = popup->position();
            const engine::Vec3 eye = camera->worldPosition();
            popup->setPosition(engine::Vec3{eye.x, eye.y + QuestionAboveMiddle, at.z});
        }
        // As a phone's dialog would: nothing behind it takes a touch, and the game holds
        // still (the opponent included) until the question is answered.
        popup->setModality(engine::Modality::Pausing);
        auto* question = popup->getComponent<ExitQuestion>();
        if (question == nullptr)
            question = &popup->addComponent<ExitQuestion>();
        question->position = args.size() > 2 ? args[2] : "";
        return;
    }
    if (method == "movePhoto") {
        const int page = shownGalleryPage(*world);
        if (page == 0) {
            engine::logLine("no gallery picture is shown to save");
            return;
        }
        saveGalleryPicture(*world, page);
        return;
    }
    if (method == "setWallpaper") {
        // The page comes as text; only "1" to "4" name a picture.
        const std::string page = args.empty() ? std::string() : args.front();
        if (page.size() != 1 || page[0] < '1' || page[0] > '4') {
            engine::logLine("no gallery page '" + page + "' to set as wallpaper");
            return;
        }
        // The desktop leaves setting the wallpaper to the person: the picture is saved.
        saveGalleryPicture(*world, page[0] - '0');
        return;
    }
    engine::logLine("the desktop has no native '" + method + "'");
}
