// Tweens: an object moved or scaled to a target over a time, after a delay, with an
// easing, reporting its end once through a completion callback. A tween dies with its
// object, and with the component that started it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/Time.h"

namespace engine {

class Behaviour;
class World;
using ObjectId = std::uint64_t;
using TweenId = std::uint64_t;

enum class Easing { Linear, EaseOutExpo, EaseOutElastic };

/// The eased fraction of a tween at fraction t (0 to 1); 0 maps to 0 and 1 to 1.
[[nodiscard]] float ease(Easing easing, float t);

enum class TweenProperty { Position, Scale };

struct TweenSpec {
    Vec3 target;
    Seconds duration = 0;
    Seconds delay = 0;
    Easing easing = Easing::Linear;
    std::function<void()> onComplete;
};

/// Every running tween of a world: advanced in step 5 of the frame.
class TweenSystem {
  public:
    TweenId add(ObjectId object, const Behaviour* owner, TweenProperty property, TweenSpec spec,
                Seconds now);
    /// Moves every tween to `now`; those that reach their end take the exact target and
    /// then call their completion callback. True when any tween moved or ended.
    bool advance(World& world, Seconds now);
    /// When a tween next moves: `now` while one is under way, else the end of the
    /// earliest delay; none without tweens.
    [[nodiscard]] std::optional<Seconds> nextDue(Seconds now) const;
    void stop(TweenId id);
    void removeObject(ObjectId object);
    void removeOwner(const Behaviour* owner);
    [[nodiscard]] std::size_t count() const;
    [[nodiscard]] bool isRunning(ObjectId object) const;

  private:
    struct Tween {
        TweenId id;
        ObjectId object;
        const Behaviour* owner;
        TweenProperty property;
        TweenSpec spec;
        Seconds startedAt;
        Vec3 from;
        bool began = false;
        bool dead = false;
    };
    std::vector<Tween> tweens_;
    TweenId nextId_ = 1;
};

/// Every one-shot and repeating timer of a world: fired in step 5, after the tweens.
class TimerSystem {
  public:
    std::uint64_t add(const Behaviour* owner, Seconds due, Seconds interval,
                      std::function<void()> fn);
    /// Fires the timers that are due; true when any fired.
    bool fireDue(Seconds now);
    /// The earliest time a timer is due; none without timers.
    [[nodiscard]] std::optional<Seconds> nextDue() const;
    void cancel(std::uint64_t id);
    void removeOwner(const Behaviour* owner);

  private:
    struct Timer {
        std::uint64_t id;
        const Behaviour* owner;
        Seconds due;
        Seconds interval;  // 0 for a one-shot timer
        std::function<void()> fn;
        bool dead = false;
    };
    std::vector<Timer> timers_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
