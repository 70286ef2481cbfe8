// The two sides of a hand. The numbers are the ones the rules write: 1 the opponent,
// 2 the player (in `turn`, `win`, `whoFirst` and every "who" of the table).
#pragma once

enum class Side { Npc = 1, Player = 2 };

/// The other side.
[[nodiscard]] constexpr Side other(Side side) {
    return side == Side::Player ? Side::Npc : Side::Player;
}

/// The side's number as the rules write it.
[[nodiscard]] constexpr int number(Side side) {
    return static_cast<int>(side);
}

/// The side of a number the rules wrote; anything but 2 is the opponent.
[[nodiscard]] constexpr Side sideOf(int who) {
    return who == 2 ? Side::Player : Side::Npc;
}

/// The lists that four of a month is looked for in at the deal, in the order it is
/// looked for: the player's hand first, then the opponent's, then the floor.
enum class FourOfAMonthList { PlayerHand = 1, NpcHand = 2, Floor = 3 };
