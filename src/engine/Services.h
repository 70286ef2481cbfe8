// The services the game asks of its platform, each behind an interface with a real and a
// headless implementation: audio, vibration, the preference store, local date and time,
// the native side and links. The world holds one set; headless ones record what was
// asked of them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// One audio source: a volume from 0 to 1, music, and one-shot clips by name.
class AudioService {
  public:
    virtual ~AudioService() = default;
    virtual void setVolume(float volume) = 0;
    [[nodiscard]] virtual float volume() const = 0;
    virtual void playMusic(const std::string& clip) = 0;
    virtual void stopMusic() = 0;
    virtual void playOneShot(const std::string& clip) = 0;
};

class VibrationService {
  public:
    virtual ~VibrationService() = default;
    virtual void vibrate() = 0;
};

/// Integers under text keys that persist across runs. A missing key reads 0; a write
/// reaches the disk at once, or inside a batch when the batch ends.
class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;
    [[nodiscard]] virtual int getInt(const std::string& key) const = 0;
    [[nodiscard]] virtual bool hasKey(const std::string& key) const = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    /// Between these the values set are read back at once but reach the disk together,
    /// in one write when the outermost batch ends. Use `PreferenceBatch`.
    virtual void beginBatch() {}
    virtual void endBatch() {}
};

/// The preference writes of a scope, written as one when it ends.
class PreferenceBatch {
  public:
    explicit PreferenceBatch(PreferenceStore* prefs) : prefs_(prefs) {
        if (prefs_ != nullptr)
            prefs_->beginBatch();
    }
    explicit PreferenceBatch(PreferenceStore& prefs) : PreferenceBatch(&prefs) {}
    PreferenceBatch(const PreferenceBatch&) = delete;
    PreferenceBatch& operator=(const PreferenceBatch&) = delete;
    ~PreferenceBatch() {
        if (prefs_ != nullptr)
            prefs_->endBatch();
    }

  private:
    PreferenceStore* prefs_;
};

/// The local date and time as the game writes them.
class LocalClock {
  public:
    virtual ~LocalClock() = default;
    /// "yyyyMMdd", e.g. "20261223".
    [[nodiscard]] virtual std::string dateText() const = 0;
    /// "hhmmss_fff", e.g. "093015_042".
    [[nodiscard]] virtual std::string timeText() const = 0;
};

/// The app's native side, called by method name with text arguments. Its answers come
/// back as messages to the object "AndroidManager".
class NativeSide {
  public:
    virtual ~NativeSide() = default;
    virtual void call(const std::string& method, const std::vector<std::string>& args) = 0;
};

/// Draws a picture of the art (an SVG file) as a PNG of a given pixel size, for the
/// game to save; the file itself is written by the game, atomically.
class PictureSaver {
  public:
    virtual ~PictureSaver() = default;
    /// The bytes of the PNG; none, with the reason, when the picture cannot be drawn.
    [[nodiscard]] virtual std::optional<std::string> drawPng(const std::filesystem::path& svg,
                                                             int width, int height,
                                                             std::string& error) = 0;
};

/// Hands a file the game made to the person, where the game has no folder of theirs to
/// write it in: a web page offers it as the browser's download.
class FileOffer {
  public:
    virtual ~FileOffer() = default;
    /// Offers `bytes` under the file name `name`; false, with the reason, when it cannot.
    [[nodiscard]] virtual bool offer(const std::string& name, const std::string& mimeType,
                                     const std::string& bytes, std::string& error) = 0;
};

class LinkOpener {
  public:
    virtual ~LinkOpener() = default;
    virtual void open(const std::string& url) = 0;
};

/// How long work (the thinking opponent's search) is paced.
enum class LongWork {
    /// Done at once on the frame loop: headless runs, so that they repeat exactly.
    AtOnce,
    /// On a thread of its own beside the frame loop (a real clock).
    OnAThread,
    /// A slice a frame on the loop, where no thread may be started (a web page).
    ASliceAFrame,
};

/// The services of one run. The pointers do not own; whoever builds the world keeps the
/// services alive for as long as the world.
struct Services {
    AudioService* audio = nullptr;
    VibrationService* vibration = nullptr;
    PreferenceStore* prefs = nullptr;
    LocalClock* localClock = nullptr;
    NativeSide* native = nullptr;
    LinkOpener* links = nullptr;
    PictureSaver* pictures = nullptr;
    /// Set where saved pictures go to the person as downloads, not into a folder.
    FileOffer* downloads = nullptr;
    std::filesystem::path dataDir;
    LongWork longWork = LongWork::AtOnce;
};

}  // namespace engine
