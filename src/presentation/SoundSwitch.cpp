#include "presentation/SoundSwitch.h"

#include <array>
#include <utility>

#include "engine/Services.h"
#include "engine/World.h"

namespace {

// Effect numbers and their clips; 4 to 11 are the go calls, one to eight.
constexpr std::array<std::pair<int, const char*>, 36> ClipTable{{
    {0, "gamestart"},     {2, "getCard"},   {3, "userTurn"},   {4, "goSound_1"},  {5, "goSound_2"},
    {6, "goSound_3"},     {7, "goSound_4"}, {8, "goSound_5"},  {9, "goSound_6"},  {10, "goSound_7"},
    {11, "goSound_8"},    {12, "stop"},     {13, "bbuck"},     {14, "jjock"},     {15, "pi_get"},
    {16, "bomb"},         {17, "ssul"},     {19, "item_time"}, {20, "item_see"},  {21, "godori"},
    {22, "CardHitFloor"}, {23, "hundle"},   {24, "chungdan"},  {25, "chodan"},    {26, "hongdan"},
    {27, "win"},          {28, "lose"},     {29, "allin"},     {30, "chongtong"}, {31, "nagari"},
    {32, "gwang_3"},      {33, "gwang_4"},  {34, "gwang_5"},   {36, "pi_out"},    {37, "CardGain"},
    {38, "ThreeBbuck"},
}};
constexpr std::pair<int, const char*> DealClip{39, "PaeDivPlayer"};

engine::AudioService* audio(const engine::World& world) {
    return const_cast<engine::World&>(world).services().audio;
}

}  // namespace

std::string SoundSwitch::clipOf(int code) {
    if (code == DealClip.first)
        return DealClip.second;
    for (const auto& [number, clip] : ClipTable) {
        if (number == code)
            return clip;
    }
    return {};
}

void SoundSwitch::PlaySound(int code) {
    world().recordEvent("sound", code);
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
    setVolume(prefs != nullptr && prefs->getInt("Sound") == 1 ? 1.0f : 0.0f);
}
