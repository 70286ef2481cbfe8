#include "bridge/DesktopNativeSide.h"

#include "bridge/GalleryPictures.h"
#include "bridge/Toast.h"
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
        // Enter keeps the game: a key pressed by habit must not end it. The back key
        // answers no, as a phone's back key cancels a dialog.
        popup->setEnterButtons({"Btn_ExitNo"});
        popup->setBackButton("Btn_ExitNo");
        auto* question = popup->getComponent<ExitQuestion>();
        if (question == nullptr)
            question = &popup->addComponent<ExitQuestion>();
        question->position = args.size() > 2 ? args[2] : "";
        return;
    }
    if (method == "movePhoto") {
        const int page = shownGalleryPage(*world);
        if (page == 0) {
            Toast::show(*world, "저장할 그림이 없어요");
            engine::logLine("no gallery picture is shown to save");
            return;
        }
        if (world->services().downloads != nullptr) {
            offerGalleryPicture(*world, page);
            return;
        }
        if (auto file = saveGalleryPicture(*world, page)) {
            std::string text = "그림을 저장했어요\n";
            text.append(shownPath(*file));
            Toast::show(*world, text);
        }
        return;
    }
    if (method == "setWallpaper") {
        // The page comes as text; only "1" to "4" name a picture.
        const std::string page = args.empty() ? std::string() : args.front();
        if (page.size() != 1 || page[0] < '1' || page[0] > '4') {
            engine::logLine("no gallery page '" + page + "' to set as wallpaper");
            return;
        }
        if (world->services().downloads != nullptr) {
            // A web page has no way to the device's wallpaper; the picture can be saved.
            Toast::show(*world, BrowserWallpaperText);
            engine::logLine("a web page cannot set the wallpaper");
            return;
        }
        // Saved first: the wallpaper is the saved file.
        if (auto file = saveGalleryPicture(*world, page[0] - '0'))
            setGalleryWallpaper(*world, *runner_, *file);
        return;
    }
    engine::logLine("the desktop has no native '" + method + "'");
}
