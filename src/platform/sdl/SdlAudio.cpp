/*
 * Plays music and effects through SDL_mixer once a device is open, and otherwise lets the calls
 * pass without sound. The device is opened either on the caller's thread or on `opener_`, which
 * hands its result over through the atomic `opening_`. The playing and volume calls pass through
 * `ready`, which first lets `settle` join a finished opener, set `open_` and start the music asked
 * for meanwhile. The mixer calls that play, load or set volume therefore stay on the caller's
 * thread. Clips are looked up by name and cached, failures included.
 */
#include "platform/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/Log.h"
#include "platform/sdl/QuietStandardError.h"

namespace platform {
namespace {

constexpr int Channels = 16;

/// Clip names are plain file stems: no folders, no hidden files.
bool isPlainName(const std::string& clip) {
    // A leading dot is refused, which also rules out ".." as a name; with no slash allowed below,
    // the path stays inside the sound folder. Dots further on are accepted, as in "card.flip".
    if (clip.empty() || clip.front() == '.')
        return false;
    return std::all_of(clip.begin(), clip.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-' || c == '.';
    });
}

// Expects 0 to 1, which `setVolume` ensures. MIX_MAX_VOLUME is 128, so 0.5 gives 64 and 0.3 gives
// 38 (from 38.4).
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::~SdlAudio() {
    if (opener_.joinable()) {
        // Waits for the opener, which uses this object's members. Settling then sets `open_` if
        // the device did open, so that it is closed below; the music request is dropped first so
        // that nothing starts playing now.
        opener_.join();
        musicAsked_.reset();
        settle();
    }
    if (!open_)
        return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Clips are freed after playback has stopped and before the mixer that loaded them closes.
    effects_.clear();
    musics_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<std::string> SdlAudio::openDevice() {
    // The audio libraries print their own complaints on standard error: not ours to show.
    QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return std::string(SDL_GetError());
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Copied before the clean-up calls, since SDL keeps the message in a buffer of its own
        // that later calls may overwrite.
        std::string problem = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return problem;
    }
    return std::nullopt;
}

bool SdlAudio::open() {
    // While a background open is still running this returns false without waiting for it.
    if (open_ || opening_ != Opening::No)
        return ready();
    if (auto problem = openDevice()) {
        engine::logLine("no audio device (" + *problem + "); the game plays silent");
        return false;
    }
    becomeOpen();
    return true;
}

void SdlAudio::openInBackground() {
    if (open_ || opening_ != Opening::No)
        return;
    opening_ = Opening::Running;
    opener_ = std::thread([this] {
        openProblem_ = openDevice();
        // Stored after `openProblem_`: a reader that sees Failed or Opened may then read the
        // reason.
        opening_ = openProblem_ ? Opening::Failed : Opening::Opened;
        // Wakes a window that sleeps, so that the music asked for meanwhile starts now.
        SDL_Event wake{};
        wake.type = SDL_USEREVENT;
        SDL_PushEvent(&wake);
    });
}

void SdlAudio::settle() {
    const Opening state = opening_;
    if (state != Opening::Opened && state != Opening::Failed)
        return;
    if (opener_.joinable())
        opener_.join();
    // Back to No before `becomeOpen`, whose `setVolume` calls `ready` and so `settle` again; that
    // inner call must find nothing left to do. After a failure it also lets a later open try
    // again.
    opening_ = Opening::No;
    if (state == Opening::Failed) {
        engine::logLine("no audio device (" + openProblem_.value_or("") +
                        "); the game plays silent");
        musicAsked_.reset();
        return;
    }
    becomeOpen();
    if (musicAsked_ && !musicAsked_->empty())
        playMusic(*musicAsked_);
    musicAsked_.reset();
}

bool SdlAudio::ready() {
    settle();
    return open_;
}

void SdlAudio::becomeOpen() {
    Mix_AllocateChannels(Channels);
    open_ = true;
    setVolume(volume_);
}

void SdlAudio::setVolume(float volume) {
    // NaN would pass through the clamp, so anything not finite becomes silence. The value is kept
    // even without a device, and `becomeOpen` applies it later.
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    if (!ready())
        return;
    Mix_Volume(-1, mixerVolume(volume_));
    Mix_VolumeMusic(mixerVolume(volume_));
}

void SdlAudio::playMusic(const std::string& clip) {
    // Only the latest request is kept. If the opener has finished but is not settled, `ready` may
    // start an earlier clip first, and this one then replaces it.
    if (opening_ == Opening::Running)
        musicAsked_ = clip;
    if (!ready())
        return;
    if (Mix_Music* m = music(clip))
        Mix_PlayMusic(m, -1);
}

void SdlAudio::stopMusic() {
    // An empty name overwrites an earlier request, so `settle` starts nothing.
    if (opening_ == Opening::Running)
        musicAsked_ = std::string();
    if (ready())
        Mix_HaltMusic();
}

void SdlAudio::playOneShot(const std::string& clip) {
    if (!ready())
        return;
    if (Mix_Chunk* c = effect(clip)) {
        // All channels busy: this effect is dropped, as on a phone.
        Mix_PlayChannel(-1, c, 0);
    }
}

std::filesystem::path SdlAudio::clipFile(const std::string& clip, const char* first,
                                         const char* second) {
    if (!isPlainName(clip)) {
        engine::logLine("the sound name '" + clip + "' is not a plain file name; ignored");
        return {};
    }
    std::error_code ec;
    for (const char* ext : {first, second}) {
        std::filesystem::path file = soundDir_ / (clip + ext);
        if (std::filesystem::is_regular_file(file, ec))
            return file;
    }
    engine::logLine("no sound '" + clip + "': add " + (soundDir_ / clip).string() + first + " or " +
                    second);
    return {};
}

Mix_Chunk* SdlAudio::effect(const std::string& clip) {
    if (auto it = effects_.find(clip); it != effects_.end())
        return it->second.get();
    // The entry is made before loading and stays null on failure, so a bad clip is searched for
    // and logged once, not at each play.
    ChunkPtr& slot = effects_[clip];
    if (auto file = clipFile(clip, ".wav", ".ogg"); !file.empty()) {
        slot.reset(Mix_LoadWAV(file.c_str()));
        if (!slot)
            engine::logLine("cannot play the sound " + file.string() + ": " + Mix_GetError());
    }
    return slot.get();
}

Mix_Music* SdlAudio::music(const std::string& clip) {
    if (auto it = musics_.find(clip); it != musics_.end())
        return it->second.get();
    MusicPtr& slot = musics_[clip];
    if (auto file = clipFile(clip, ".ogg", ".wav"); !file.empty()) {
        slot.reset(Mix_LoadMUS(file.c_str()));
        if (!slot)
            engine::logLine("cannot play the music " + file.string() + ": " + Mix_GetError());
    }
    return slot.get();
}

}  // namespace platform
