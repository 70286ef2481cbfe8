// The game's sound: every effect by its number, the go calls, and the background music,
// all through one audio source whose volume follows the "Sound" preference. Lives for
// the whole run.
#pragma once

#include <string>

#include "engine/Singleton.h"

/// The game's sound effects, each by the number the hand records when it plays it; 4 to
/// 11 are the go calls, one to eight.
enum class Sound {
    GameStart = 0,
    LandOnCard = 2,  // a card laid on a card of its month
    PlayerTurn = 3,
    Go1 = 4,
    Go2 = 5,
    Go3 = 6,
    Go4 = 7,
    Go5 = 8,
    Go6 = 9,
    Go7 = 10,
    Go8 = 11,
    Stop = 12,
    Bbuck = 13,
    Jjock = 14,
    PlayerTakesPi = 15,
    Bomb = 16,
    Sweep = 17,
    ItemTime = 19,
    ItemSee = 20,
    Godori = 21,
    HitFloor = 22,
    Shake = 23,
    Chungdan = 24,
    Chodan = 25,
    Hongdan = 26,
    Win = 27,
    Lose = 28,
    Allin = 29,
    FourOfAMonth = 30,
    Nagari = 31,
    ThreeGwang = 32,
    FourGwang = 33,
    FiveGwang = 34,
    NpcTakesPi = 36,
    CardGain = 37,  // cards going to a side's captured rows
    ThreeBbuck = 38,
    Deal = 39,
};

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
