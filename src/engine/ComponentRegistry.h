// Components by name, so that scene and prefab files can name the components to attach.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

class Behaviour;

class ComponentRegistry {
  public:
    using Factory = std::function<Behaviour&(GameObject&)>;

    /// Registers `T` under `name`.
    template <class T>
    void add(const std::string& name) {
        factories_[name] = [](GameObject& o) -> Behaviour& { return o.addComponent<T>(); };
    }
    /// Attaches the named component; none (and a log line) when the name is unknown.
    Behaviour* attach(const std::string& name, GameObject& object) const;
    [[nodiscard]] bool contains(const std::string& name) const { return factories_.contains(name); }

  private:
    std::map<std::string, Factory> factories_;
};

}  // namespace engine
