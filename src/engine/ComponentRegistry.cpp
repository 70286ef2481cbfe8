/*
 * Looks a component's name up in the registered factories and lets the match build the component
 * on the object it is given.
 */
#include "engine/ComponentRegistry.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

Behaviour* ComponentRegistry::attach(const std::string& name, GameObject& object) const {
    auto it = factories_.find(name);
    if (it == factories_.end()) {
        logLine("no component '" + name + "' to attach to '" + object.name() + "'");
        return nullptr;
    }
    return &it->second(object);
}

}  // namespace engine
