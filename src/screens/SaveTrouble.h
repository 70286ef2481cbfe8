// What the player is told when the game cannot be saved (a full disk, a folder that takes
// no writes): a message over whatever screen is up, the first time a save fails, and
// again when saving works once more. The last good save stays on disk meanwhile.
#pragma once

#include "engine/Time.h"

namespace engine {
class World;
}

inline constexpr const char* SaveFailedText =
    "게임을 저장하지 못했어요\n저장 공간이나 폴더를 확인해 주세요";
inline constexpr const char* SaveWorksAgainText = "게임이 다시 저장되고 있어요";
/// Longer than other messages: a player who looks away from the table still sees it.
inline constexpr engine::Seconds SaveFailedShowFor = 6;

/// Shows the message for saving that has stopped (`failing`) or works again.
void showSaveTrouble(engine::World& world, bool failing);
