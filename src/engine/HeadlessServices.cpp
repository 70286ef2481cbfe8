/*
 * Keeps what the game asks of its services in memory so a test can read it back. Vibrations and
 * native calls also go to the current world's event record, while music and clips stay in the
 * audio recorder.
 */
#include "engine/HeadlessServices.h"

#include <nlohmann/json.hpp>

#include "engine/World.h"

namespace engine {
namespace {

// With no current world the event is dropped, though the caller's own count or list still grows.
void record(const std::string& kind, nlohmann::json value) {
    if (World* world = World::current())
        world->recordEvent(kind, std::move(value));
}

}  // namespace

void RecordingAudio::playMusic(const std::string& clip) {
    music_ = clip;
}

void RecordingAudio::stopMusic() {
    music_.clear();
}

void RecordingAudio::playOneShot(const std::string& clip) {
    played_.add(clip);
}

void RecordingVibration::vibrate() {
    ++count_;
    record("vibrate", nullptr);
}

// An unset key reads as 0, just like a stored 0; hasKey tells them apart.
int MemoryPreferenceStore::getInt(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

void MemoryPreferenceStore::setInt(const std::string& key, int value) {
    values_[key] = value;
    if (batchDepth_ > 0)
        unwritten_ = true;
    else
        ++writes_;
}

void MemoryPreferenceStore::endBatch() {
    // The depth check comes first, so an unmatched end can't push it below zero. With two nested
    // batches, the inner end takes 2 to 1 and returns; the outer reaches 0 and counts one write.
    if (batchDepth_ == 0 || --batchDepth_ > 0 || !unwritten_)
        return;
    unwritten_ = false;
    ++writes_;
}

void RecordingNative::call(const std::string& method, const std::vector<std::string>& args) {
    calls_.add(Call{method, args});
    record("native", nlohmann::json{{"method", method}, {"args", args}});
}

// The result points into this platform, which must outlive its users.
Services HeadlessPlatform::services(PreferenceStore* prefsOverride) {
    Services s;
    s.audio = &audio;
    s.vibration = &vibration;
    s.prefs = prefsOverride != nullptr ? prefsOverride : &prefs;
    s.localClock = &clock;
    s.native = &native;
    s.links = &links;
    s.pictures = &pictures;
    return s;
}

}  // namespace engine
