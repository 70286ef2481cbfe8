/*
 * Moves a record along the ladder by changing it in place; saving is left to the caller.
 * climbARung raises only the level, and bringNextOpponent later sets the money and stake for it,
 * taking npcMoney 0 as the sign of an empty seat.
 */
#include "screens/Ladder.h"

#include <algorithm>
#include <cstddef>

#include "util/Saturating.h"

using Ladder::arrBackMoney;
using Ladder::arrMoney;
using Ladder::arrPan;

bool bringNextOpponent(DataEntry& record) {
    if (record.npcMoney != 0)
        return false;
    if (record.level >= 1 && record.level <= 11) {
        const auto rung = static_cast<std::size_t>(record.level);
        record.npcMoney = arrMoney[rung];
        record.pandon = arrPan[rung];
        return true;
    }
    if (record.level == 12) {
        // The stage is cleared: the first opponent of the next one.
        record.playTime = Util::saturatingIncrement(record.playTime);
        record.level = 0;
        record.npcMoney = arrMoney[0];
        record.pandon = arrPan[0];
        return true;
    }
    // Level 0 or any other level off the ladder brings nobody, and the record is unchanged.
    return false;
}

void stepBackARung(DataEntry& record) {
    // A record beyond the last rung steps back from the last.
    const int level = std::min(record.level, static_cast<int>(arrMoney.size()));
    // Level 5 steps to rung 4: 142000 for the player, 300000 for the opponent, stake 200.
    const auto rung = static_cast<std::size_t>(level >= 1 ? level - 1 : 0);
    record.playerMoney = arrBackMoney[rung];
    record.npcMoney = arrMoney[rung];
    record.pandon = arrPan[rung];
    record.level = static_cast<int>(rung);
}

void climbARung(DataEntry& record) {
    record.level = Util::saturatingIncrement(record.level);
}
