// The rule of the game's long-lived objects (the file manager, the sound switch, the
// native bridge): one instance for the whole run. `Instance()` takes an existing one
// from the loaded scenes or creates an object named after the class; the first instance
// survives scene loads, a later one destroys itself at once, and the static is cleared
// when the application quits.
//
//     class SoundSwitch : public engine::Singleton<SoundSwitch> {
//     public:
//         static constexpr const char* ObjectName = "SoundSwitch";
//     protected:
//         void awakeInstance() override;   // the first instance's own awake
//     };
#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

template <class T>
class Singleton : public Behaviour {
  public:
    /// The live instance, found or created in the current world; none without a world.
    static T* Instance() {
        if (slot() != nullptr)
            return slot();
        World* world = World::current();
        if (world == nullptr)
            return nullptr;
        if (T* found = world->findComponent<T>()) {
            slot() = found;
            return found;
        }
        GameObject& object = world->createObject(T::ObjectName);
        object.addComponent<T>();  // its awake takes the slot
        return slot();
    }

    /// The instance if there is one, without creating it.
    static T* existingInstance() { return slot(); }

    void awake() final {
        if (slot() != nullptr && slot() != this) {
            world().destroyImmediate(gameObject());
            return;
        }
        slot() = static_cast<T*>(this);
        world().markPersistent(gameObject());
        awakeInstance();
    }

    void onApplicationQuit() override {
        if (slot() == this)
            slot() = nullptr;
    }

    ~Singleton() override {
        if (slot() == this)
            slot() = nullptr;
    }

  protected:
    /// The awake of the instance that stays.
    virtual void awakeInstance() {}

  private:
    static T*& slot() {
        static T* instance = nullptr;
        return instance;
    }
};

}  // namespace engine
