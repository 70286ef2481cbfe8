// The ladder of opponents: each rung's opponent money and stake, the step back of a
// player who cannot pay, the climb past a bankrupted opponent, and the next opponent
// taking the seat between hands (or the next stage beginning after the twelfth).
#pragma once

#include <array>
#include <cstdint>

#include "persistence/DataEntry.h"

namespace Ladder {

/// The opponent's money on each rung, 0 to 11.
inline constexpr std::array<std::int32_t, 12> arrMoney{2000,     8000,      30000,     100000,
                                                       300000,   1000000,   3000000,   8000000,
                                                       30000000, 100000000, 400000000, 1500000000};
/// The stake per point on each rung.
inline constexpr std::array<std::int32_t, 12> arrPan{10,   20,   50,   100,   200,   500,
                                                     1000, 2000, 5000, 10000, 20000, 50000};
/// The money the player is given when he steps back to a rung.
inline constexpr std::array<std::int32_t, 12> arrBackMoney{
    2000,    4000,    12000,    42000,    142000,    442000,
    1442000, 4442000, 12442000, 42442000, 142442000, 542442000};

}  // namespace Ladder

/// Brings the next opponent when the record's opponent has no money left; a record whose
/// opponent still plays is left as it is. True when it changed the record.
bool bringNextOpponent(DataEntry& record);

/// The player could not pay a lost hand: he pays nothing and steps back one rung, with
/// that rung's money on both sides and its stake, or starts again from the ladder's foot.
void stepBackARung(DataEntry& record);

/// The opponent went bankrupt: the player climbs a rung (its opponent comes between hands).
void climbARung(DataEntry& record);
