/*
 * Hands a component's routines and timers to the world's shared schedulers with the component as
 * their owner, while its named handlers stay in its own map and run directly. Routine and timer
 * calls reach the world through `object_`, which is still null in a constructor, so they need an
 * attached component.
 */
#include "engine/Behaviour.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

Behaviour::~Behaviour() = default;

World& Behaviour::world() const {
    return object_->world();
}

RoutineHandle Behaviour::startRoutine(Routine routine) {
    return world().routines().start(this, std::move(routine));
}

void Behaviour::stopAllRoutines() {
    world().routines().stopAll(this);
}

// The interval 0 makes it fire once: at time 10 with a delay of 2 it is due at 12.
TimerId Behaviour::invokeAfter(Seconds delaySec, std::function<void()> fn) {
    return world().timers().add(this, world().time() + delaySec, 0, std::move(fn));
}

TimerId Behaviour::invokeRepeating(Seconds firstSec, Seconds intervalSec,
                                   std::function<void()> fn) {
    return world().timers().add(this, world().time() + firstSec, intervalSec, std::move(fn));
}

void Behaviour::cancelTimer(TimerId id) {
    world().timers().cancel(id);
}

// A second handler under the same name replaces the first.
void Behaviour::registerHandler(const std::string& name, MessageHandler handler) {
    handlers_[name] = std::move(handler);
}

bool Behaviour::handleMessage(const std::string& name, const std::string& argument) {
    auto it = handlers_.find(name);
    if (it == handlers_.end())
        return false;
    MessageHandler handler = it->second;  // the handler may replace itself
    handler(argument);
    return true;
}

bool Behaviour::awaiting() const {
    return awoken_ && enabled_ && !started_ && object_ != nullptr && object_->activeInHierarchy();
}

}  // namespace engine
