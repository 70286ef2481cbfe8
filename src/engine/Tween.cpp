/*
 * Tweens and timers follow one scheme: entries sit in a vector, and a loop by index runs those
 * that are due, up to the count taken at its start. Stopping or removing an entry just sets its
 * dead flag, because a callback may do so while the loop is still running; dead entries are erased
 * after it. Callbacks may also add entries and so move the vector's storage, which is why a
 * callback is first taken into a local. The caller supplies the time and can ask nextDue when
 * something will next happen.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

float ease(Easing easing, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (easing) {
        case Easing::Linear:
            return t;
        case Easing::EaseOutExpo:
            // The curve itself ends at 1 - 2^-10, about 0.999, so the end is returned as exactly
            // 1. At t = 0.5 it gives 1 - 2^-5, about 0.969.
            return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Easing::EaseOutElastic: {
            // At t = 1 the formula would give about 1.0005, so both ends are returned as they are.
            if (t <= 0.0f || t >= 1.0f)
                return t;
            constexpr float period = 0.3f;
            constexpr float shift = period / 4.0f;
            // A fading sine around 1: at t = 0.15 the sine is 1 and the factor 2^-1.5, which gives
            // about 1.354. The object overshoots its target before it settles.
            return std::pow(2.0f, -10.0f * t) *
                       std::sin((t - shift) * (2.0f * std::numbers::pi_v<float>) / period) +
                   1.0f;
        }
    }
    return t;
}

namespace {

Vec3 lerp(Vec3 a, Vec3 b, float k) {
    return a + (b - a) * k;
}

Vec3 current(const GameObject& o, TweenProperty p) {
    return p == TweenProperty::Position ? o.position() : o.scale();
}

void apply(GameObject& o, TweenProperty p, Vec3 v) {
    if (p == TweenProperty::Position) {
        o.setPosition(v);
    } else {
        o.setScale(v);
    }
}

}  // namespace

TweenId TweenSystem::add(ObjectId object, const Behaviour* owner, TweenProperty property,
                         TweenSpec spec, Seconds now) {
    const TweenId id = nextId_++;
    tweens_.push_back(Tween{id, object, owner, property, std::move(spec), now, {}, false, false});
    return id;
}

bool TweenSystem::advance(World& world, Seconds now) {
    // Callbacks may start new tweens: those wait for the next frame.
    bool moved = false;
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (tweens_[i].dead)
            continue;
        // An object destroyed at once is no longer found, so its tween ends without calling
        // onComplete.
        GameObject* object = world.findById(tweens_[i].object);
        if (object == nullptr) {
            tweens_[i].dead = true;
            continue;
        }
        // Started at 1 with a delay of 0.5, a tween has run for 1 second at now = 2.5. A negative
        // value means the delay is not over.
        const Seconds elapsed = now - tweens_[i].startedAt - tweens_[i].spec.delay;
        if (elapsed + TimeEpsilon < 0)
            continue;
        moved = true;
        if (!tweens_[i].began) {
            // The start point is where the object stands when the delay is over.
            tweens_[i].began = true;
            tweens_[i].from = current(*object, tweens_[i].property);
        }
        const Seconds duration = tweens_[i].spec.duration;
        // A duration of 0 counts as finished, which also keeps it out of the division below.
        const bool finished = duration <= 0 || elapsed + TimeEpsilon >= duration;
        if (!finished) {
            const float k = ease(tweens_[i].spec.easing, static_cast<float>(elapsed / duration));
            apply(*object, tweens_[i].property, lerp(tweens_[i].from, tweens_[i].spec.target, k));
            continue;
        }
        apply(*object, tweens_[i].property, tweens_[i].spec.target);
        tweens_[i].dead = true;
        if (auto done = std::move(tweens_[i].spec.onComplete))
            done();
    }
    std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
    return moved;
}

std::optional<Seconds> TweenSystem::nextDue(Seconds now) const {
    std::optional<Seconds> earliest;
    for (const Tween& t : tweens_) {
        if (t.dead)
            continue;
        // A tween under way moves in each frame, so it is due now; one in its delay can be slept
        // through.
        const Seconds due = t.began ? now : t.startedAt + t.spec.delay;
        if (!earliest || due < *earliest)
            earliest = due;
    }
    return earliest;
}

void TweenSystem::stop(TweenId id) {
    for (auto& t : tweens_) {
        if (t.id == id)
            t.dead = true;
    }
}

void TweenSystem::removeObject(ObjectId object) {
    for (auto& t : tweens_) {
        if (t.object == object)
            t.dead = true;
    }
}

void TweenSystem::removeOwner(const Behaviour* owner) {
    for (auto& t : tweens_) {
        if (t.owner == owner)
            t.dead = true;
    }
}

std::size_t TweenSystem::count() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return !t.dead; }));
}

bool TweenSystem::isRunning(ObjectId object) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const Tween& t) { return !t.dead && t.object == object; });
}

std::uint64_t TimerSystem::add(const Behaviour* owner, Seconds due, Seconds interval,
                               std::function<void()> fn) {
    const std::uint64_t id = nextId_++;
    timers_.push_back(Timer{id, owner, due, interval, std::move(fn), false});
    return id;
}

bool TimerSystem::fireDue(Seconds now) {
    bool fired = false;
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (timers_[i].dead || now + TimeEpsilon < timers_[i].due)
            continue;
        fired = true;
        if (timers_[i].interval > 0) {
            // Counting from the old due time keeps the beat: due at 1.0 with interval 0.5 and
            // fired at 1.02, it is next due at 1.5. A timer several intervals late catches up by
            // one call per frame.
            timers_[i].due += timers_[i].interval;
            auto fn = timers_[i].fn;  // the vector may grow inside the call
            fn();
        } else {
            timers_[i].dead = true;
            auto fn = std::move(timers_[i].fn);
            fn();
        }
    }
    std::erase_if(timers_, [](const Timer& t) { return t.dead; });
    return fired;
}

std::optional<Seconds> TimerSystem::nextDue() const {
    std::optional<Seconds> earliest;
    for (const Timer& t : timers_) {
        if (!t.dead && (!earliest || t.due < *earliest))
            earliest = t.due;
    }
    return earliest;
}

void TimerSystem::cancel(std::uint64_t id) {
    for (auto& t : timers_) {
        if (t.id == id)
            t.dead = true;
    }
}

void TimerSystem::removeOwner(const Behaviour* owner) {
    for (auto& t : timers_) {
        if (t.owner == owner)
            t.dead = true;
    }
}

}  // namespace engine
