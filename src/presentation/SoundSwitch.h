// The game's sound: every effect by its number, the go calls, and the background music,
// all through one audio source whose volume follows the "Sound" preference. Lives for
// the whole run.
#pragma once

#include <string>

#include "engine/Singleton.h"

class SoundSwitch : public engine::Singleton<SoundSwitch> {
  public:
    static constexpr const char* ObjectName = "SoundSwitch";

    /// The live instance (found or created); none outside a running world.
    static SoundSwitch* Instance() { return Singleton::Instance(); }

    /// Plays the effect of that number once, over whatever is playing. Unknown numbers
    /// play nothing.
    void PlaySound(int code);
    /// `PlaySound` on the live instance, when there is one.
    static void play(int code) {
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

    /// The clip of an effect number, or an empty text for a number without one.
    [[nodiscard]] static std::string clipOf(int code);
    /// The background music's clip.
    static constexpr const char* MusicClip = "bgm";

    // The effects played from more than one part of the hand.
    /// A card laid on a card of its month ("getCard").
    static constexpr int LandOnCardSound = 2;
    /// Cards going to a side's captured rows ("CardGain").
    static constexpr int CardGainSound = 37;
};
