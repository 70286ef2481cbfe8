/*
 * Turns an asset folder into scenes and prefabs that a world can build on demand. Loading reads
 * the art manifest and every JSON document into memory and fills the component registry;
 * installing then registers one builder per document, which runs later, when the world asks for
 * that scene or resource. The builders and the world refer to the loaded content by address, so it
 * must stay in place, unmoved, while a world uses it. The functions at the end add helper objects
 * that come from code and not from a document.
 */
#include "content/GameContent.h"

#include <fstream>
#include <memory>

#include "bridge/AndroidManager.h"
#include "bridge/DesktopNativeSide.h"
#include "content/SceneFile.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "persistence/FileManager.h"
#include "presentation/CardInit.h"
#include "presentation/GainCardManager.h"
#include "presentation/PopUpManager.h"
#include "presentation/SoundSwitch.h"
#include "screens/EnvSetting.h"
#include "screens/FillScreen.h"
#include "screens/Gallery.h"
#include "screens/Help.h"
#include "screens/Intro.h"
#include "screens/MainMenu.h"
#include "screens/Notice.h"
#include "screens/SaveTrouble.h"
#include "screens/SelectUser.h"
#include "screens/SetView.h"
#include "screens/Splash.h"
#include "screens/Stats.h"
#include "table/AutoPlayer.h"
#include "table/DrawScore.h"
#include "table/GameManager.h"
#include "table/ItemButtons.h"
#include "table/KeyboardPlay.h"
#include "table/MonthHighlight.h"

namespace content {
namespace {

using nlohmann::json;

// A file that cannot be opened and one that does not parse give the same empty answer; with
// exceptions off, the parser reports bad text as a discarded value.
std::optional<json> readJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in)
        return std::nullopt;
    json doc = json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded())
        return std::nullopt;
    return doc;
}

/// Every "*.json" below a folder, keyed by its path without the extension.
std::map<std::string, json> readFolder(const std::filesystem::path& dir) {
    std::map<std::string, json> found;
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec))
        return found;
    // An error while walking ends the loop, and the documents found up to then are kept.
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json")
            continue;
        std::string key =
            std::filesystem::relative(it->path(), dir).replace_extension().generic_string();
        if (auto doc = readJson(it->path())) {
            found[key] = std::move(*doc);
        } else {
            engine::logLine("content: " + it->path().string() + " is not valid JSON; left out");
        }
    }
    return found;
}

}  // namespace

// The registry filled here is passed to buildObjects and buildObject with each document, so it has
// to be complete before the first scene is built.
void registerGameComponents(engine::ComponentRegistry& registry) {
    registry.add<GameManager>("GameManager");
    registry.add<CardInit>("CardInit");
    registry.add<GainCardManager>("GainCardManager");
    registry.add<PopUpManager>("PopUpManager");
    registry.add<SoundSwitch>("SoundSwitch");
    registry.add<AndroidManager>("AndroidManager");
    registry.add<FileManager>("FileManager");
    registry.add<ExitQuestion>("ExitQuestion");
    registry.add<AutoPlayer>("AutoPlayer");
    registry.add<DrawScore>("DrawScore");
    registry.add<ItemButtons>("ItemButtons");
    registry.add<MainMenu>("MainMenu");
    registry.add<EnvSetting>("EnvSetting");
    registry.add<Help>("Help");
    registry.add<Stats>("Stats");
    registry.add<SelectUser>("SelectUser");
    registry.add<Gallery>("Gallery");
    registry.add<Intro>("Intro");
    registry.add<Splash>("Splash");
    registry.add<Notice>("Notice");
    registry.add<SetView>("SetView");
    registry.add<FillScreen>("FillScreen");
}

std::optional<GameContent> GameContent::load(const std::filesystem::path& assetDir,
                                             std::string& error) {
    GameContent content;
    content.assetDir_ = assetDir;
    // Only the manifest can make loading fail, and its loader is the one given `error`; a missing
    // scenes or prefabs folder just leaves an empty map.
    auto manifest = engine::ArtManifest::load(assetDir / "art" / "manifest.json", error);
    if (!manifest)
        return std::nullopt;
    content.manifest_ = std::move(*manifest);
    content.scenes_ = readFolder(assetDir / "scenes");
    content.prefabs_ = readFolder(assetDir / "prefabs");
    // The repeats are expanded in the stored documents, once per load, so each later build reads
    // the finished list.
    for (auto& [name, doc] : content.scenes_) {
        if (doc.is_object() && doc.contains("objects"))
            expandRepeats(doc["objects"]);
    }
    for (auto& [path, doc] : content.prefabs_) {
        if (doc.is_object() && doc.contains("children"))
            expandRepeats(doc["children"]);
    }
    registerGameComponents(content.components_);
    return content;
}

// May run for several worlds, since it changes nothing in the content; each world receives
// pointers into this object.
void GameContent::install(engine::World& world) const {
    world.setManifest(&manifest_);
    // A save that fails, and saving that works again, are told on the screen.
    FileManager::tellSaveTrouble = showSaveTrouble;
    // A hand started from the selection screen plays for the plain stake again.
    SelectUser::resetCarryOver = [] {
        GameManager::pushCount = 1;
        GameManager::nagari = 1;
    };
    for (const auto& [name, doc] : scenes_) {
        // Points at the map's own element, which stays put while the map is unchanged. The builder
        // captures this pointer by value because the loop's names are gone when it runs.
        const json* objects = &doc;
        world.registerScene(name, [this, objects](engine::World& w) {
            // The scene's list as it is, not a copy: a hand builds its scene afresh.
            static const json none = json::array();
            // A document that is not an object, or has no "objects" entry, gives end() here and
            // builds an empty scene.
            const auto list = objects->find("objects");
            buildObjects(w, list != objects->end() ? *list : none, components_);
        });
    }
    for (const auto& [path, doc] : prefabs_) {
        // Unlike a scene, a prefab document is itself one object, so it goes whole to buildObject,
        // and the builder returns the result.
        const json* root = &doc;
        world.registerResource(
            path, [this, root](engine::World& w) { return buildObject(w, *root, components_); });
    }
}

bool installGameContent(engine::World& world, const std::filesystem::path& assetDir,
                        std::string& error) {
    // Loaded once for the run: the content outlives every world.
    static std::unique_ptr<GameContent> loaded;
    // A later call with the same folder skips the disk and only installs into the given world.
    // When loading another folder fails, the content already held is left as it was.
    if (!loaded || loaded->assetDir() != assetDir) {
        auto content = GameContent::load(assetDir, error);
        if (!content)
            return false;
        // The content moves to its final place on the heap before install hands out addresses
        // inside it; the other order would leave them pointing at the local.
        loaded = std::make_unique<GameContent>(std::move(*content));
    }
    loaded->install(world);
    return true;
}

// The name must be a key of the scene map, so the assets need scenes/Scene_Splash.json.
const char* firstScene() {
    return "Scene_Splash";
}

}  // namespace content

namespace content {

void installAutoplay(engine::World& world) {
    engine::GameObject& player = world.createObject("AutoPlayer");
    player.addComponent<AutoPlayer>();
    world.markPersistent(player);
}

// Neither component is in registerGameComponents, so they are attached here by code, both to one
// object that is marked persistent as a whole.
void installKeyboardAndHover(engine::World& world) {
    engine::GameObject& keys = world.createObject("KeyboardPlay");
    keys.addComponent<KeyboardPlay>();
    keys.addComponent<MonthHighlight>();
    world.markPersistent(keys);
}

}  // namespace content
