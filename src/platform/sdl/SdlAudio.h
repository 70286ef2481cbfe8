// The game's one audio source on the desktop, through SDL_mixer: a volume from 0 to 1
// over effects and music, music by clip name (looping) and one-shot effects. Clips are
// the files NAME.wav or NAME.ogg of the sound folder, loaded on first use and kept.
// Without an audio device every call is accepted and nothing is heard. The device opens
// on a thread of its own, so that a slow or missing one never holds up the start.
#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include "engine/Services.h"
#include "platform/sdl/SdlHandles.h"

namespace platform {

class SdlAudio final : public engine::AudioService {
  public:
    explicit SdlAudio(std::filesystem::path soundDir) : soundDir_(std::move(soundDir)) {}
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    /// Opens the audio device. False, with one log line, when there is none: the game
    /// then plays silent.
    [[nodiscard]] bool open();
    /// Starts opening the audio device on a thread of its own and returns at once. Until
    /// it is open effects are dropped, and the music last asked for starts once it is.
    void openInBackground();
    /// Takes the outcome of a background open once it is there (call it every frame).
    void settle();
    [[nodiscard]] bool isOpen() const { return open_; }

    void setVolume(float volume) override;
    [[nodiscard]] float volume() const override { return volume_; }
    void playMusic(const std::string& clip) override;
    void stopMusic() override;
    void playOneShot(const std::string& clip) override;

  private:
    enum class Opening { No, Running, Opened, Failed };
    /// Opens SDL's audio and the mixer; the reason when it cannot.
    [[nodiscard]] static std::optional<std::string> openDevice();
    /// The device is open for this thread's calls; settles a background open first.
    bool ready();
    void becomeOpen();

    /// The clip's file, trying each extension in turn; empty (logged once) when none.
    std::filesystem::path clipFile(const std::string& clip, const char* first, const char* second);
    Mix_Chunk* effect(const std::string& clip);
    Mix_Music* music(const std::string& clip);

    std::filesystem::path soundDir_;
    bool open_ = false;
    float volume_ = 1;
    std::atomic<Opening> opening_{Opening::No};
    std::optional<std::string> openProblem_;  // written by the opener before it finishes
    std::thread opener_;
    std::optional<std::string> musicAsked_;    // while opening: the clip, or "" for none
    std::map<std::string, ChunkPtr> effects_;  // null: the clip could not be loaded
    std::map<std::string, MusicPtr> musics_;
};

}  // namespace platform
