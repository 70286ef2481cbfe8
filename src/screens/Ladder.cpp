#include "screens/Ladder.h"

#include <cstddef>

#include "presentation/DrawScore.h"
#include "util/Saturating.h"

bool bringNextOpponent(DataEntry& record) {
    if (record.npcMoney != 0)
        return false;
    if (record.level >= 1 && record.level <= 11) {
        const auto rung = static_cast<std::size_t>(record.level);
        record.npcMoney = DrawScore::arrMoney[rung];
        record.pandon = DrawScore::arrPan[rung];
        return true;
    }
    if (record.level == 12) {
        // The stage is cleared: the first opponent of the next one.
        record.playTime = Util::saturatingIncrement(record.playTime);
        record.level = 0;
        record.npcMoney = DrawScore::arrMoney[0];
        record.pandon = DrawScore::arrPan[0];
        return true;
    }
    return false;
}
