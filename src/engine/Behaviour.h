// A component: the behaviour attached to a scene object. The engine calls its lifecycle
// in a fixed order (see World.h); it can start timed routines and timers, which end with
// it, and register handlers that buttons and the native side call by name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Routine.h"
#include "engine/Time.h"

namespace engine {

class GameObject;
class World;

using TimerId = std::uint64_t;
using MessageHandler = std::function<void(const std::string& argument)>;

class Behaviour {
  public:
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour();

    // --- lifecycle, called by the world ---
    /// When the component is created (for a scene, once all of its objects exist).
    virtual void awake() {}
    /// Before the component's first update.
    virtual void start() {}
    /// Every frame while its object is active and the component enabled.
    virtual void update() {}
    /// When its object is destroyed (or its scene unloaded).
    virtual void onDestroy() {}
    /// When the application quits.
    virtual void onApplicationQuit() {}

    /// A fresh copy of the component for a copied object; none when it cannot be copied.
    [[nodiscard]] virtual std::unique_ptr<Behaviour> clone() const { return nullptr; }

    [[nodiscard]] GameObject& gameObject() const { return *object_; }
    [[nodiscard]] World& world() const;
    [[nodiscard]] bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    [[nodiscard]] bool started() const { return started_; }
    /// Awake, enabled and on an active object, but not started: it starts next frame.
    [[nodiscard]] bool awaiting() const;

    // --- timed routines ---
    /// Starts a routine owned by this component; it runs at once up to its first wait.
    RoutineHandle startRoutine(Routine routine);
    /// Ends every routine of this component, the calling one included (it stops at its
    /// next wait).
    void stopAllRoutines();

    // --- timers ---
    /// Calls `fn` once, `delaySec` from now.
    TimerId invokeAfter(Seconds delaySec, std::function<void()> fn);
    /// Calls `fn` every `intervalSec`, the first time `firstSec` from now.
    TimerId invokeRepeating(Seconds firstSec, Seconds intervalSec, std::function<void()> fn);
    void cancelTimer(TimerId id);

    // --- handlers by name ---
    void registerHandler(const std::string& name, MessageHandler handler);
    /// Calls the named handler; false when this component has none of that name.
    bool handleMessage(const std::string& name, const std::string& argument);

  private:
    friend class GameObject;
    friend class World;
    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
    bool awoken_ = false;
    std::map<std::string, MessageHandler> handlers_;
};

}  // namespace engine
