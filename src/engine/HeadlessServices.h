// Headless implementations of the platform services: they do nothing a person could
// see or hear and record what was asked of them, with the game time, in the current
// world's event record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/LocalTime.h"
#include "engine/Services.h"

namespace engine {

/// The last `Capacity` things a recorder was asked, oldest first, and how many in all.
/// Its readers look at the last few; a recorder of a long headless run (thousands of
/// hands) stays the same size however long it runs.
template <class T, std::size_t Capacity = 64>
class RecentRecord {
  public:
    void add(T item) {
        if (items_.size() < Capacity) {
            items_.push_back(std::move(item));
        } else {
            items_[oldest_] = std::move(item);
            oldest_ = (oldest_ + 1) % Capacity;
        }
        ++total_;
    }
    /// The kept items, oldest first.
    [[nodiscard]] std::vector<T> items() const {
        std::vector<T> out(items_.begin() + static_cast<std::ptrdiff_t>(oldest_), items_.end());
        out.insert(out.end(), items_.begin(),
                   items_.begin() + static_cast<std::ptrdiff_t>(oldest_));
        return out;
    }
    [[nodiscard]] std::uint64_t total() const { return total_; }
    static constexpr std::size_t capacity() { return Capacity; }

  private:
    std::vector<T> items_;
    std::size_t oldest_ = 0;  // where the oldest item lies once the record is full
    std::uint64_t total_ = 0;
};

class RecordingAudio final : public AudioService {
  public:
    void setVolume(float volume) override { volume_ = volume; }
    [[nodiscard]] float volume() const override { return volume_; }
    void playMusic(const std::string& clip) override;
    void stopMusic() override;
    void playOneShot(const std::string& clip) override;
    /// The clips played last, oldest first (at most `RecentRecord`'s capacity).
    [[nodiscard]] std::vector<std::string> played() const { return played_.items(); }
    /// Every clip played since the start.
    [[nodiscard]] std::uint64_t playedCount() const { return played_.total(); }
    [[nodiscard]] const std::string& music() const { return music_; }

  private:
    float volume_ = 1;
    std::string music_;
    RecentRecord<std::string> played_;
};

class RecordingVibration final : public VibrationService {
  public:
    void vibrate() override;
    [[nodiscard]] int count() const { return count_; }

  private:
    int count_ = 0;
};

/// Preferences kept in memory only. It counts the writes a file store would make, so
/// that a test sees values set together share one.
class MemoryPreferenceStore final : public PreferenceStore {
  public:
    [[nodiscard]] int getInt(const std::string& key) const override;
    [[nodiscard]] bool hasKey(const std::string& key) const override {
        return values_.contains(key);
    }
    void setInt(const std::string& key, int value) override;
    void beginBatch() override { ++batchDepth_; }
    void endBatch() override;
    /// The writes a file store would have made so far.
    [[nodiscard]] int writes() const { return writes_; }

  private:
    std::map<std::string, int> values_;
    int batchDepth_ = 0;
    bool unwritten_ = false;
    int writes_ = 0;
};

class RecordingNative final : public NativeSide {
  public:
    struct Call {
        std::string method;
        std::vector<std::string> args;
    };
    void call(const std::string& method, const std::vector<std::string>& args) override;
    /// The calls made last, oldest first (at most `RecentRecord`'s capacity).
    [[nodiscard]] std::vector<Call> calls() const { return calls_.items(); }

  private:
    RecentRecord<Call> calls_;
};

class RecordingLinks final : public LinkOpener {
  public:
    void open(const std::string& url) override { opened_.push_back(url); }
    [[nodiscard]] const std::vector<std::string>& opened() const { return opened_; }

  private:
    std::vector<std::string> opened_;
};

/// Records the pictures asked for and draws each as a short text in place of a PNG:
/// "picture SVG WxH".
class RecordingPictureSaver final : public PictureSaver {
  public:
    struct Save {
        std::filesystem::path svg;
        int width = 0;
        int height = 0;
    };
    [[nodiscard]] std::optional<std::string> drawPng(const std::filesystem::path& svg, int width,
                                                     int height, std::string&) override {
        saves_.push_back(Save{svg, width, height});
        return "picture " + svg.string() + " " + std::to_string(width) + "x" +
               std::to_string(height);
    }
    [[nodiscard]] const std::vector<Save>& saves() const { return saves_; }

  private:
    std::vector<Save> saves_;
};

/// One of each headless service.
struct HeadlessPlatform {
    RecordingAudio audio;
    RecordingVibration vibration;
    MemoryPreferenceStore prefs;
    FixedClock clock;
    RecordingNative native;
    RecordingLinks links;
    RecordingPictureSaver pictures;

    /// The services, with prefs replaced by `prefsOverride` when given.
    [[nodiscard]] Services services(PreferenceStore* prefsOverride = nullptr);
};

}  // namespace engine
