// The match controller's announcements: the event banners, the indicator rows of the
// go calls and the four sets, the go voices and the vibration.
#include "table/GameManager.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "cards/CardSets.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "presentation/SoundSwitch.h"

namespace {

using Banner = engine::GameObject* GameManager::*;

struct BannerKind {
    DrawType type;
    const char* eventName;
    engine::Seconds shownFor;
    Banner object;  // none for the gwang banners and the undo animation
};

constexpr std::array<BannerKind, 16> BannerKinds{{
    {DrawType::GODORI, "GODORI", 0.8, &GameManager::showGodori},
    {DrawType::HONGDAN, "HONGDAN", 0.8, &GameManager::showHongdan},
    {DrawType::CHUNGDAN, "CHUNGDAN", 0.8, &GameManager::showChungdan},
    {DrawType::CHODAN, "CHODAN", 0.8, &GameManager::showChodan},
    {DrawType::GWANG, "GWANG", 0.8, nullptr},
    {DrawType::BOMB, "BOMB", 0.8, &GameManager::showBomb},
    {DrawType::GETPI, "GETPI", 0.5, &GameManager::showGetPi},
    {DrawType::SSUL, "SSUL", 0.4, &GameManager::showSsul},
    {DrawType::DDADAK, "DDADAK", 0.4, &GameManager::showDdadak},
    {DrawType::JJOCK, "JJOCK", 0.4, &GameManager::showJjock},
    {DrawType::BBUCK, "BBUCK", 0.4, &GameManager::showBbuck},
    {DrawType::STOP, "STOP", 0.8, &GameManager::showStop},
    {DrawType::GO, "GO", 0.4, &GameManager::showGo},
    {DrawType::ITEMTIME, "ITEMTIME", 1.0, &GameManager::itemTime},
    {DrawType::THREEBBUCK, "THREEBBUCK", 1.0, &GameManager::showThreeBbuck},
    {DrawType::SELFBBUCK, "SELFBBUCK", 0.4, &GameManager::showSelfbbuck},
}};

// Whatever the event, its end clears these; the go and gwang banners wait for their
// own routine, and the shake and wait signs are never touched here.
constexpr std::array<Banner, 14> CommonBanners{
    &GameManager::itemTime,       &GameManager::showGodori,    &GameManager::showHongdan,
    &GameManager::showChungdan,   &GameManager::showChodan,    &GameManager::showBomb,
    &GameManager::showGetPi,      &GameManager::showSsul,      &GameManager::showDdadak,
    &GameManager::showJjock,      &GameManager::showBbuck,     &GameManager::showStop,
    &GameManager::showThreeBbuck, &GameManager::showSelfbbuck,
};

const BannerKind* kindOf(DrawType param) {
    for (const BannerKind& kind : BannerKinds) {
        if (kind.type == param)
            return &kind;
    }
    return nullptr;
}

// Go calls one to eight: each voice and how long it speaks.
struct GoVoice {
    Sound code;
    engine::Seconds length;
};
constexpr std::array<GoVoice, 8> GoVoices{{
    {Sound::Go1, 1.25},
    {Sound::Go2, 1.7},
    {Sound::Go3, 1.5},
    {Sound::Go4, 1.4},
    {Sound::Go5, 1.8},
    {Sound::Go6, 1.9},
    {Sound::Go7, 2.1},
    {Sound::Go8, 1.0},
}};

}  // namespace

engine::Routine GameManager::DrawShow(DrawType param, int count) {
    const BannerKind* kind = kindOf(param);
    if (kind != nullptr) {
        // Raise the banner: three, four or five gwang have one each, the undo plays its
        // animation from the start.
        if (kind->type == DrawType::GWANG) {
            if (count >= 3 && count <= 5) {
                show(showGwang[static_cast<std::size_t>(count - 3)], true);
                world().recordEvent("banner", "GWANG" + std::to_string(count));
            }
        } else {
            engine::GameObject* banner = this->*(kind->object);
            show(banner, true);
            if (kind->type == DrawType::ITEMTIME && banner != nullptr &&
                banner->spriteAnimation()) {
                banner->spriteAnimation()->startedAt = world().time();
            }
            world().recordEvent("banner", kind->eventName);
        }

        co_await engine::seconds(kind->shownFor);

        // The gwang and go banners go down only at the end of their own showing.
        if (kind->type == DrawType::GWANG) {
            for (engine::GameObject* gwang : showGwang)
                show(gwang, false);
        } else if (kind->type == DrawType::GO) {
            show(showGo, false);
        }
    }

    // Clear the common banners, whichever routine raised them.
    for (Banner banner : CommonBanners)
        show(this->*banner, false);
}

void GameManager::ShowIndicator(Side side, IndicatorRow row, int count) {
    const bool player = side == Side::Player;
    std::span<engine::GameObject* const> lights;
    switch (row) {
        case IndicatorRow::Go:
            lights = player ? std::span<engine::GameObject* const>(idc_player_go)
                            : std::span<engine::GameObject* const>(idc_npc_go);
            break;
        case IndicatorRow::Godori:
            lights = player ? idc_player_godori : idc_npc_godori;
            break;
        case IndicatorRow::Hongdan:
            lights = player ? idc_player_hongdan : idc_npc_hongdan;
            break;
        case IndicatorRow::Chungdan:
            lights = player ? idc_player_chungdan : idc_npc_chungdan;
            break;
        case IndicatorRow::Chodan:
            lights = player ? idc_player_chodan : idc_npc_chodan;
            break;
    }
    // One light per count; a count off the row leaves it dark.
    for (std::size_t i = 0; i < lights.size(); ++i)
        show(lights[i], static_cast<int>(i) == count);
}

void GameManager::ResetIndicator(Side side) {
    const std::vector<Card>& captured = hand.gainOf(side);
    for (std::size_t k = 0; k < CardSets.size(); ++k) {
        ShowIndicator(side, static_cast<IndicatorRow>(k + 1), cardsOfSet(captured, CardSets[k]));
    }
}

engine::Routine GameManager::WaitSound(SoundType type, int count) {
    // The count-th go speaks its voice to the end.
    if (type == SoundType::GO && count >= 1 && count <= 8) {
        const GoVoice& voice = GoVoices[static_cast<std::size_t>(count - 1)];
        if (SoundSwitch* sound = SoundSwitch::Instance())
            sound->PlaySound(voice.code);
        co_await engine::seconds(voice.length);
    }
    co_await engine::nextFrame();
}

void GameManager::playVib() {
    engine::VibrationService* vibration = world().services().vibration;
    if (vibration != nullptr && preference("Vib") == 1)
        vibration->vibrate();
}
