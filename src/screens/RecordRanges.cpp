#include "screens/RecordRanges.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "screens/Ladder.h"

namespace {

/// The rung that means "all twelve beaten", until the selection screen opens the next stage.
constexpr std::int32_t AllBeaten = static_cast<std::int32_t>(Ladder::arrPan.size());

template <class T>
bool repair(T& field, T value, const char* name) {
    if (field == value)
        return false;
    engine::logLine(std::string("the save record's ") + name + " " + std::to_string(field) +
                    " is out of range; the game goes on with " + std::to_string(value));
    field = value;
    return true;
}

template <class T>
bool atLeast(T& field, T least, const char* name) {
    return field < least && repair(field, least, name);
}

}  // namespace

bool bringRecordIntoRange(DataEntry& record) {
    bool changed = false;
    changed |= atLeast(record.level, 0, "level");
    if (record.level > AllBeaten)
        changed |= repair(record.level, AllBeaten, "level");
    changed |= atLeast(record.playTime, 0, "playTime");
    // An opponent in debt has no money left: the next one comes, as after a bankruptcy.
    changed |= atLeast<std::int64_t>(record.npcMoney, 0, "npcMoney");
    changed |= atLeast<std::int64_t>(record.playerMoney, 0, "playerMoney");
    if (record.pandon < 1) {
        // A stake of nothing (or less) would settle no hand: the rung's own stake.
        const auto rung =
            static_cast<std::size_t>(record.level < AllBeaten ? record.level : AllBeaten - 1);
        changed |= repair(record.pandon, Ladder::arrPan[rung], "pandon");
    }
    changed |= atLeast(record.countRollback, 0, "countRollback");
    changed |= atLeast(record.countSeePile, 0, "countSeePile");
    changed |= atLeast(record.countWin, 0, "countWin");
    changed |= atLeast(record.countLose, 0, "countLose");
    return changed;
}
