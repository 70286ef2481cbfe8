/*
 * Turns effect codes into clip names and hands them, with the music and the volume, to the world's
 * audio service. The service is looked up on every call and may be absent, in which case the sound
 * calls do nothing. Muting works through the volume alone: applySoundPreference sets it to 1 or 0,
 * while effects and music are still sent to the service.
 */
#include "presentation/SoundSwitch.h"

#include <array>
#include <utility>

#include "engine/Services.h"
#include "engine/World.h"

namespace {

// Each effect's clip.
constexpr std::array<std::pair<Sound, const char*>, 37> ClipTable{{
    {Sound::GameStart, "gamestart"},
    {Sound::LandOnCard, "getCard"},
    {Sound::PlayerTurn, "userTurn"},
    {Sound::Go1, "goSound_1"},
    {Sound::Go2, "goSound_2"},
    {Sound::Go3, "goSound_3"},
    {Sound::Go4, "goSound_4"},
    {Sound::Go5, "goSound_5"},
    {Sound::Go6, "goSound_6"},
    {Sound::Go7, "goSound_7"},
    {Sound::Go8, "goSound_8"},
    {Sound::Stop, "stop"},
    {Sound::Bbuck, "bbuck"},
    {Sound::Jjock, "jjock"},
    {Sound::PlayerTakesPi, "pi_get"},
    {Sound::Bomb, "bomb"},
    {Sound::Sweep, "ssul"},
    {Sound::ItemTime, "item_time"},
    {Sound::ItemSee, "item_see"},
    {Sound::Godori, "godori"},
    {Sound::HitFloor, "CardHitFloor"},
    {Sound::Shake, "hundle"},
    {Sound::Chungdan, "chungdan"},
    {Sound::Chodan, "chodan"},
    {Sound::Hongdan, "hongdan"},
    {Sound::Win, "win"},
    {Sound::Lose, "lose"},
    {Sound::Allin, "allin"},
    {Sound::FourOfAMonth, "chongtong"},
    {Sound::Nagari, "nagari"},
    {Sound::ThreeGwang, "gwang_3"},
    {Sound::FourGwang, "gwang_4"},
    {Sound::FiveGwang, "gwang_5"},
    {Sound::NpcTakesPi, "pi_out"},
    {Sound::CardGain, "CardGain"},
    {Sound::ThreeBbuck, "ThreeBbuck"},
    {Sound::Deal, "PaeDivPlayer"},
}};

// Null when the world has no audio service, so each caller tests it. The cast lets the const
// volume() share this lookup.
engine::AudioService* audio(const engine::World& world) {
    return const_cast<engine::World&>(world).services().audio;
}

}  // namespace

std::string SoundSwitch::clipOf(Sound code) {
    for (const auto& [sound, clip] : ClipTable) {
        if (sound == code)
            return clip;
    }
    // An empty text marks a code without a table entry; PlaySound takes it as nothing to play.
    return {};
}

void SoundSwitch::PlaySound(Sound code) {
    // Recorded before the lookups, so the event appears even when no clip or audio service is
    // found.
    world().recordEvent("sound", static_cast<int>(code));
    const std::string clip = clipOf(code);
    if (clip.empty())
        return;
    if (engine::AudioService* a = audio(world()))
        a->playOneShot(clip);
}

void SoundSwitch::StopSound() {
    if (engine::AudioService* a = audio(world()))
        a->stopMusic();
}

void SoundSwitch::PlayMusic() {
    if (engine::AudioService* a = audio(world()))
        a->playMusic(MusicClip);
}

void SoundSwitch::setVolume(float volume) {
    if (engine::AudioService* a = audio(world()))
        a->setVolume(volume);
}

float SoundSwitch::volume() const {
    engine::AudioService* a = audio(world());
    return a != nullptr ? a->volume() : 0.0f;
}

void SoundSwitch::applySoundPreference() {
    engine::PreferenceStore* prefs = world().services().prefs;
    // A missing preference store mutes, as does any value but 1. No level is kept here: without an
    // audio service the setting is lost.
    setVolume(prefs != nullptr && prefs->getInt("Sound") == 1 ? 1.0f : 0.0f);
}
