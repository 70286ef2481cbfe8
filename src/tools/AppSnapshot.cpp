/*
 * Describes a running world as one JSON object. takeSnapshot puts it together: the helpers before
 * it turn objects, texts and the camera into JSON, while the save file and the static flags have
 * functions that can also be called on their own. The save file is read from disk at that moment
 * but "record" comes from FileManager's memory, so the two can differ while a change is unsaved.
 */
#include "tools/AppSnapshot.h"

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "persistence/FileManager.h"
#include "persistence/SaveFile.h"
#include "screens/Gallery.h"
#include "screens/MainMenu.h"
#include "screens/SelectUser.h"
#include "table/GameManager.h"

namespace tools {
namespace {

/// Four decimals: enough for a layout, and free of float noise.
double rounded(float v) {
    // The work is done in double, since dividing in float would bring the noise back: 0.1f widens
    // to about 0.1000000015, becomes 1000 after scaling and rounding, and comes out as 0.1.
    return std::round(static_cast<double>(v) * 10000) / 10000;
}

Json vec3Json(engine::Vec3 v) {
    return Json::array({rounded(v.x), rounded(v.y), rounded(v.z)});
}

Json objectJson(const engine::GameObject& o) {
    const bool active = o.activeInHierarchy();
    Json out;
    out["name"] = o.name();
    out["tag"] = o.tag();
    out["active"] = active;
    out["shown"] = active && o.rendererEnabled();
    // This does not ask for the renderer, unlike the test that AppRun makes before it presses a
    // result button, so an object can be touchable here and yet not shown.
    out["touchable"] = active && o.colliderEnabled();
    out["position"] = vec3Json(o.worldPosition());
    out["scale"] = vec3Json(o.worldScale());
    return out;
}

Json viewportsJson(const engine::World& world) {
    Json out = Json::object();
    const engine::GameObject* camera = world.mainCamera();
    // Leaving here with an empty object also keeps the divisions below away from a zero width or
    // height.
    if (camera == nullptr || world.screenWidth() <= 0 || world.screenHeight() <= 0)
        return out;
    const engine::Rect vp = world.viewport();
    const auto w = static_cast<float>(world.screenWidth());
    const auto h = static_cast<float>(world.screenHeight());
    // The values are fractions of the screen: on 540 by 960, a viewport at (0, 120) sized 540 by
    // 720 gives [0, 0.125, 1, 0.75].
    out[camera->name()] = Json::array(
        {rounded(vp.x / w), rounded(vp.y / h), rounded(vp.width / w), rounded(vp.height / h)});
    return out;
}

/// A text mesh that a component names in one of its fields.
struct FieldText {
    const engine::GameObject* object;
    const char* component;
    const char* field;
};

/// The text meshes the screens keep in fields, each under the field's name: the menu's
/// info line lies on "Text_Info", the selection's lines on objects named as their fields.
std::vector<FieldText> fieldTexts(const engine::World& world) {
    std::vector<FieldText> out;
    if (const MainMenu* menu = world.findComponent<MainMenu>())
        out.push_back({menu->infoText(), "MainMenu", "textInfo"});
    if (const SelectUser* selection = world.findComponent<SelectUser>()) {
        // A child that is not found leaves a null object in the list, which matches no object in
        // textsJson.
        for (const char* field : {"textStageName", "textInfo", "textPan"})
            out.push_back({selection->gameObject().findChild(field), "SelectUser", field});
    }
    return out;
}

/// Every text mesh by the name of its field, or of its object where no field names it;
/// the first of a key wins, and where two share a key each is also listed as
/// "Component.field".
Json textsJson(const engine::World& world) {
    const std::vector<FieldText> fields = fieldTexts(world);
    auto fieldOf = [&](const engine::GameObject* o) -> const FieldText* {
        for (const FieldText& f : fields) {
            if (f.object == o)
                return &f;
        }
        return nullptr;
    };
    // Keys are collected and counted first, because whether a text needs its longer key is known
    // only after all objects have been seen.
    std::vector<std::pair<std::string, const engine::GameObject*>> keyed;
    std::map<std::string, int> uses;
    for (const engine::GameObject* o : world.objects()) {
        if (!o->textMesh())
            continue;
        const FieldText* f = fieldOf(o);
        keyed.emplace_back(f != nullptr ? f->field : o->name(), o);
        ++uses[keyed.back().first];
    }
    Json texts = Json::object();
    for (const auto& [key, o] : keyed) {
        if (!texts.contains(key))
            texts[key] = o->text();
    }
    // With a textInfo from both MainMenu and SelectUser, "textInfo" holds the first in world
    // order, and "MainMenu.textInfo" and "SelectUser.textInfo" hold one each. A text known only by
    // its object's name gets no longer key.
    for (const auto& [key, o] : keyed) {
        if (const FieldText* f = fieldOf(o); f != nullptr && uses[key] > 1)
            texts[std::string(f->component) + "." + f->field] = o->text();
    }
    return texts;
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
    // A file that loads with no records gives an empty array, which keeps it apart from the null
    // of a missing file.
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
    // These are static members, so they are reported even when no GameManager is in the scene,
    // with whatever values they last had.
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
    for (const engine::GameObject* o : world.objects())
        objects.push_back(objectJson(*o));
    out["objects"] = std::move(objects);
    out["texts"] = textsJson(world);

    // Made an object explicitly, so that a store without keys prints as {} and not as null.
    Json prefs = Json::object();
    for (const auto& [key, value] : from.prefs)
        prefs[key] = value;
    out["prefs"] = std::move(prefs);
    out["records"] = saveFileJson(from.saveFile);
    out["statics"] = staticsJson();
    // The instance may be missing or hold no data yet, and both give null; otherwise only the
    // first record is shown.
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
