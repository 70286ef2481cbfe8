// The game's sound: every effect by its number, the go calls, and the background music,
// all through one audio source whose volume follows the "Sound" preference. Lives for
// the whole run.
#pragma once

#include <string>

#include "engine/Singleton.h"
#include "match/Sound.h"

class SoundSwitch : public engine::Singleton<SoundSwitch> {
  public:
    static constexpr const char* ObjectName = "SoundSwitch";

    /// The live instance (found or created); none outside a running world.
    static SoundSwitch* Instance() { return Singleton::Instance(); }

    /// Plays the effect once, over whatever is playing.
    void PlaySound(Sound code);
    /// `PlaySound` on the live instance, when there is one.
    static void play(Sound code) {
        if (SoundSwitch* sound = Instance())
            sound->PlaySound(code);
    }
    /// Stops the audio source: the music.
    void StopSound();
    /// Starts the background music.
    void PlayMusic();
    /// The audio source's volume, 0 to 1; effects and music alike.
    void setVolume(float volume);
    [[nodiscard]] float volume() const;
    /// 1 when the "Sound" preference is 1, else 0.
    void applySoundPreference();

    /// The clip of an effect, or an empty text for one without a clip.
    [[nodiscard]] static std::string clipOf(Sound code);
    /// The background music's clip.
    static constexpr const char* MusicClip = "bgm";
};
