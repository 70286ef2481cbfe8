/*
 * Gathers the state of a running world into one JSON object. The world, the audio and the
 * preferences come in through SnapshotSources, while the screens' flags and the record in memory
 * are read from statics, so those parts show whatever the process holds at that moment. The save
 * file is read from disk again for each snapshot, which lets it be compared with the record in
 * memory.
 */
#include "tools/AppSnapshot.h"

#include <cmath>
#include <utility>

#include "engine/GameObject.h"
#include "persistence/FileManager.h"
#include "persistence/SaveFile.h"
#include "screens/Gallery.h"
#include "screens/MainMenu.h"
#include "table/GameManager.h"

namespace tools {
namespace {

/// Four decimals: enough for a layout, and free of float noise.
double rounded(float v) {
    // As a double, 0.1f is about 0.100000001; scaled and rounded it becomes 1000, and dividing
    // gives 0.1 again.
    return std::round(static_cast<double>(v) * 10000) / 10000;
}

Json vec3Json(engine::Vec3 v) {
    return Json::array({rounded(v.x), rounded(v.y), rounded(v.z)});
}

Json objectJson(const engine::GameObject& o) {
    // Both flags below are tied to this one, so an enabled renderer or collider on an inactive
    // object still reads as false.
    const bool active = o.activeInHierarchy();
    Json out;
    out["name"] = o.name();
    out["tag"] = o.tag();
    out["active"] = active;
    out["shown"] = active && o.rendererEnabled();
    out["touchable"] = active && o.colliderEnabled();
    out["position"] = vec3Json(o.worldPosition());
    out["scale"] = vec3Json(o.worldScale());
    return out;
}

Json viewportsJson(const engine::World& world) {
    Json out = Json::object();
    const engine::GameObject* camera = world.mainCamera();
    // Without a camera or a screen size the result is an empty object; the sizes are divisors
    // below.
    if (camera == nullptr || world.screenWidth() <= 0 || world.screenHeight() <= 0)
        return out;
    const engine::Rect vp = world.viewport();
    const auto w = static_cast<float>(world.screenWidth());
    const auto h = static_cast<float>(world.screenHeight());
    // The rectangle is given as shares of the screen: a viewport 640 wide on a screen of 1280 has
    // the width 0.5.
    out[camera->name()] = Json::array(
        {rounded(vp.x / w), rounded(vp.y / h), rounded(vp.width / w), rounded(vp.height / h)});
    return out;
}

}  // namespace

Json saveFileJson(const std::filesystem::path& file) {
    if (file.empty())
        return nullptr;
    persistence::SaveRead read = persistence::readSaveFile(file);
    if (read.status == persistence::SaveStatus::Missing)
        return nullptr;
    if (read.status != persistence::SaveStatus::Loaded)
        return read.error;
    Json list = Json::array();
    for (const DataEntry& r : read.records)
        list.push_back(recordJson(r));
    return list;
}

Json staticsJson() {
    // The main menu's flags; each screen's own go beside them as the screens gain them.
    Json mainMenu;
    mainMenu["bPlayOnce"] = MainMenu::bPlayOnce;
    mainMenu["bCloseIntro"] = MainMenu::bCloseIntro;
    mainMenu["bCallExit"] = MainMenu::bCallExit;
    mainMenu["bCompleteGame"] = MainMenu::bCompleteGame;
    mainMenu["bNormalMode"] = MainMenu::bNormalMode;
    Json table;
    table["turn"] = GameManager::turn;
    table["win"] = GameManager::win;
    table["whoFirst"] = GameManager::whoFirst;
    table["nagari"] = GameManager::nagari;
    table["pushCount"] = GameManager::pushCount;
    Json out;
    out["MainMenu"] = std::move(mainMenu);
    out["Gallery"] = Json{{"paramPage", Gallery::paramPage}};
    out["GameManager"] = std::move(table);
    return out;
}

Json takeSnapshot(const SnapshotSources& from, const std::string& label) {
    engine::World& world = from.world;
    Json out;
    out["label"] = label;
    out["t"] = std::round(world.time() * 1000) / 1000;
    out["scene"] = world.sceneName();

    Json objects = Json::array();
    Json texts = Json::object();
    for (const engine::GameObject* o : world.objects()) {
        objects.push_back(objectJson(*o));
        // Texts are keyed by name, so the first object of a name keeps the entry. Later ones of
        // the same name still appear in the object list, but without their text.
        if (o->textMesh() && !texts.contains(o->name()))
            texts[o->name()] = o->text();
    }
    out["objects"] = std::move(objects);
    out["texts"] = std::move(texts);

    Json prefs = Json::object();
    for (const auto& [key, value] : from.prefs)
        prefs[key] = value;
    out["prefs"] = std::move(prefs);
    out["records"] = saveFileJson(from.saveFile);
    out["statics"] = staticsJson();
    // The record is null when there is no manager or it holds no user data; the emptiness test has
    // to come before front(), which needs an element.
    const FileManager* files = FileManager::Instance();
    out["record"] = files != nullptr && !files->userdata.empty()
                        ? recordJson(files->userdata.front())
                        : Json(nullptr);
    out["music"] = !from.audio.music().empty();
    out["volume"] = static_cast<double>(from.audio.volume());
    out["viewports"] = viewportsJson(world);
    return out;
}

}  // namespace tools
