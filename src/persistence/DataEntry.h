// The player's saved record: both sides' money, the stake, the place on the stage
// ladder, the items left, the win/loss tally and the day of the last daily grant.
// Members are in the order the save file stores them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

struct DataEntry {
    std::int32_t level = 0;                ///< the opponent's rung, 0 to 11; 12: all beaten
    std::int64_t npcMoney = 2000;          ///< the opponent's money in 냥; 0 once bankrupted
    std::int64_t playerMoney = 2000;       ///< the player's money in 냥
    std::int32_t pandon = 10;              ///< stake per point against the current opponent
    std::int32_t countRollback = 5;        ///< undo items left
    std::int32_t countSeePile = 10;        ///< see-pile items left
    std::int32_t playTime = 0;             ///< stages cleared, also the current stage's index
    std::int32_t countWin = 0;             ///< hands won
    std::int32_t countLose = 0;            ///< hands lost
    std::int32_t countDraw = 0;            ///< kept at 0
    std::optional<std::string> DateValue;  ///< "yyyyMMdd" of the last daily grant; may be absent

    friend bool operator==(const DataEntry&, const DataEntry&) = default;
};

/// A new record with the starting values, granted on `today` ("yyyyMMdd").
[[nodiscard]] inline DataEntry makeNewRecord(std::string today) {
    DataEntry record;
    record.DateValue = std::move(today);
    return record;
}
