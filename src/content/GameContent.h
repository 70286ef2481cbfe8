// What an artist supplies, loaded from the asset folder: the art manifest, the scenes
// and the prefabs, with the game's components that they name.
#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/ArtManifest.h"
#include "engine/ComponentRegistry.h"

namespace engine {
class World;
}

namespace content {

class GameContent {
  public:
    /// Reads the manifest, scenes and prefabs of an asset folder; none, with the reason,
    /// when the folder or its manifest is unusable. A bad scene or prefab file is logged
    /// and left out.
    [[nodiscard]] static std::optional<GameContent> load(const std::filesystem::path& assetDir,
                                                         std::string& error);

    /// Gives the world the manifest, the scenes and the prefabs. The content must outlive
    /// the world.
    void install(engine::World& world) const;

    [[nodiscard]] const engine::ArtManifest& manifest() const { return manifest_; }
    [[nodiscard]] const engine::ComponentRegistry& components() const { return components_; }
    [[nodiscard]] const std::filesystem::path& assetDir() const { return assetDir_; }

  private:
    std::filesystem::path assetDir_;
    engine::ArtManifest manifest_;
    engine::ComponentRegistry components_;
    std::map<std::string, nlohmann::json> scenes_;  // by scene name
    std::map<std::string, nlohmann::json>
        prefabs_;  // by resource path, e.g. "popup_ingame/Pop_Gupi"
};

/// Loads the content of `assetDir` once for the run and installs it into the world.
[[nodiscard]] bool installGameContent(engine::World& world, const std::filesystem::path& assetDir,
                                      std::string& error);

/// The scene the game opens with.
[[nodiscard]] const char* firstScene();

/// Adds the built-in player, which touches the screen for the human (--autoplay).
void installAutoplay(engine::World& world);
/// Adds the desktop's keyboard play and the mouse's month lights on the table, for the
/// whole run.
void installKeyboardAndHover(engine::World& world);

/// Every component that scene files may name.
void registerGameComponents(engine::ComponentRegistry& registry);

}  // namespace content
