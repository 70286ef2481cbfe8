// Scenes and prefabs as data: each object with its name, tag, picture or text,
// transform, switches, children, the components to attach and the handler each button
// calls. An artist edits these files; the code only names what it looks up.
//
//     {"name": "Show_Go", "sprite": "Banner_Go", "position": [0.5, 4.9, -3],
//      "renderer": false}
//     {"name": "idc_player_go_{i}", "repeat": {"count": 9, "step": [0.3, 0, 0]}, ...}
//     {"name": "Btn_Go", "sprite": "Btn_Go", "button": {"target": "GameObject",
//      "handler": "Recv_Choice_GoGame"}}
//     {"name": "Group_Env", "prefab": "menu/Group_Env", "position": [0, -4.6, -0.2]}
//
// An object with a "prefab" is built from that prefab, then takes the entry's name and
// whatever else the entry sets.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/ComponentRegistry.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

/// Builds every object of a scene document ({"objects": [...]}) into the world. Bad
/// entries are logged with what to fix and skipped.
void buildObjects(engine::World& world, const nlohmann::json& objects,
                  const engine::ComponentRegistry& components);

/// Builds one object (with its children) from its description; none when it is unusable.
/// Replaces each repeated object of the list (and of its children) by its numbered,
/// placed copies, so that building the list later does no numbering.
void expandRepeats(nlohmann::json& objects);

engine::GameObject* buildObject(engine::World& world, const nlohmann::json& description,
                                const engine::ComponentRegistry& components,
                                engine::GameObject* parent = nullptr);

}  // namespace content
