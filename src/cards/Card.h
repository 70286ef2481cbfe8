// One card of the flower deck as the match sees it, the deck table it is built from,
// the month comparers that sort a hand, and the fixed table positions of the hand,
// floor and pile slots.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Math.h"

/// The value record of one card. Every list holds its own copies: a card in a list is
/// changed by replacing the element with a changed copy. A default-made card is the
/// empty cell of the floor grid.
struct Card {
    /// A floor cell whose `number` is this holds no card.
    static constexpr int32_t EmptyNumber = -1;
    /// The month of the two bonus cards.
    static constexpr int32_t BonusMonth = 13;
    /// The month of the placeholder card a side receives after a bomb.
    static constexpr int32_t BombMonth = 17;
    /// The worth of that placeholder card: below every real card's.
    static constexpr int32_t BombWorth = -5;

    /// The empty cell: number -1, no name, worth 0, no markers.
    Card() = default;
    Card(int32_t n, std::string fn, int32_t v, bool s = false, bool e = false, bool b = false)
        : number(n), fileName(std::move(fn)), values(v), safe(s), enable(e), bomb(b) {}

    [[nodiscard]] int32_t getNumber() const { return number; }
    void setNumber(int32_t n) { number = n; }
    [[nodiscard]] const std::string& getFileName() const { return fileName; }
    void setFileName(std::string fn) { fileName = std::move(fn); }
    [[nodiscard]] int32_t getValue() const { return values; }
    void setValue(int32_t v) { values = v; }
    [[nodiscard]] bool getSafe() const { return safe; }
    void setSafe(bool s) { safe = s; }
    [[nodiscard]] bool getEnable() const { return enable; }
    void setEnable(bool e) { enable = e; }
    [[nodiscard]] bool getBomb() const { return bomb; }
    void setBomb(bool b) { bomb = b; }

    /// True for a real card, false for the empty cell (every scan of the floor skips a
    /// cell whose number is not above 0).
    [[nodiscard]] bool isCard() const { return number > 0; }
    /// True for the two bonus cards ("13-1", "13-2"), known by their name.
    [[nodiscard]] bool isBonus() const { return fileName.starts_with("13"); }

    friend bool operator==(const Card&, const Card&) = default;

    /// The month, 1 to 12; 13 for a bonus card; 17 for a bomb card; -1 in an empty cell.
    int32_t number = EmptyNumber;
    /// Month, hyphen, index within the month ("3-2"); also the card's image and the stem
    /// of its object's name. Empty in an empty cell.
    std::string fileName;
    /// Worth: 16 gwang, 8 ten, 4 five, 1 pi, 2 double pi, 3 triple pi; `BombWorth` for a bomb card.
    int32_t values = 0;
    /// Hand marker: every card of this month is already in the player's sight.
    bool safe = false;
    /// Hand marker: the floor holds a card of this month.
    bool enable = false;
    /// Hand marker: three of this month in hand and the fourth on the floor.
    bool bomb = false;
};

/// Orders two cards by month alone: -1 when x's month is smaller, 1 when larger, 0 when
/// equal. Sorts both hands after the deal.
struct Asc {
    [[nodiscard]] int Compare(const Card& x, const Card& y) const {
        return x.number < y.number ? -1 : (x.number > y.number ? 1 : 0);
    }
    /// "x goes before y", for the standard algorithms.
    [[nodiscard]] bool operator()(const Card& x, const Card& y) const { return Compare(x, y) < 0; }
};

/// The same comparer under the name the match re-sorts a hand with after a card was drawn
/// into it.
using AscNumber = Asc;

/// Sorts a hand by month; cards of one month keep the order they had.
template <typename Comparer = Asc>
void sortHand(std::vector<Card>& hand, Comparer comparer = {}) {
    std::stable_sort(hand.begin(), hand.end(),
                     [&](const Card& x, const Card& y) { return comparer.Compare(x, y) < 0; });
}

// --- the deck ---

/// Cards in the deck: four to each of twelve months, and the two bonus cards.
inline constexpr int DeckSize = 50;

/// The worth of each card, one row per month in card-index order. Row 13 holds the two
/// bonus cards; its last two entries stand for no card.
inline constexpr std::array<std::array<int32_t, 4>, 13> htValueSet{{
    {16, 4, 1, 1},  // 1
    {8, 4, 1, 1},   // 2
    {16, 4, 1, 1},  // 3
    {8, 4, 1, 1},   // 4
    {8, 4, 1, 1},   // 5
    {8, 4, 1, 1},   // 6
    {8, 4, 1, 1},   // 7
    {16, 8, 1, 1},  // 8
    {8, 4, 1, 1},   // 9
    {8, 4, 1, 1},   // 10
    {16, 2, 1, 1},  // 11
    {16, 8, 4, 2},  // 12
    {2, 3, 0, 0},   // 13: the bonus cards
}};

/// The 50 cards in table order: 1-1, 1-2, ... 12-4, 13-1, 13-2, markers off.
[[nodiscard]] std::vector<Card> buildDeck();

/// The deck's card of that name ("1-1" to "12-4", "13-1", "13-2"); none for any other.
[[nodiscard]] std::optional<Card> deckCard(std::string_view fileName);

// --- table positions (world units, y up, a smaller z in front) ---

/// The player's ten hand slots, in hand order: two rows of five.
inline constexpr std::array<engine::Vec3, 10> playerDeck{{
    {-1.81f, 0.63f, 0.0f},
    {-0.89f, 0.63f, 0.0f},
    {0.03f, 0.63f, 0.0f},
    {0.95f, 0.63f, 0.0f},
    {1.87f, 0.63f, 0.0f},
    {-1.81f, -0.82f, 0.0f},
    {-0.89f, -0.82f, 0.0f},
    {0.03f, -0.82f, 0.0f},
    {0.95f, -0.82f, 0.0f},
    {1.87f, -0.82f, 0.0f},
}};

/// The opponent's ten hand slots: one row along the top, 0.53 apart.
inline constexpr std::array<engine::Vec3, 10> npcDeck{{
    {-1.93f, 9.28f, 0.0f},
    {-1.40f, 9.28f, 0.0f},
    {-0.87f, 9.28f, 0.0f},
    {-0.34f, 9.28f, 0.0f},
    {0.19f, 9.28f, 0.0f},
    {0.72f, 9.28f, 0.0f},
    {1.25f, 9.28f, 0.0f},
    {1.78f, 9.28f, 0.0f},
    {2.31f, 9.28f, 0.0f},
    {2.84f, 9.28f, 0.0f},
}};

/// The thirteen floor slots, one per row of the floor grid, around the pile.
inline constexpr std::array<engine::Vec3, 13> floorDeck{{
    {-1.77f, 5.78f, 0.0f},
    {-0.68f, 5.78f, 0.0f},
    {1.55f, 5.78f, 0.0f},
    {2.67f, 5.78f, 0.0f},
    {-1.73f, 4.22f, 0.0f},
    {-0.61f, 4.22f, 0.0f},
    {1.56f, 4.22f, 0.0f},
    {2.68f, 4.22f, 0.0f},
    {-1.19f, 6.48f, -0.01f},
    {2.10f, 6.48f, -0.01f},
    {-1.17f, 3.33f, -0.01f},
    {2.10f, 3.33f, -0.01f},
    {3.25f, 5.00f, -0.01f},
}};

/// Where the pile stands, between the floor slots.
inline constexpr engine::Vec3 PilePosition{0.51f, 4.89f, 0.0f};

/// Where pile card i (its index in the pile) lies: each card 0.002 further forward.
[[nodiscard]] constexpr engine::Vec3 pileCardPosition(int i) {
    return {PilePosition.x, PilePosition.y, -0.002f * static_cast<float>(i)};
}

/// Where the back of pile card i lies: each back 0.01 higher and 0.002 further forward,
/// so the top card's back is the highest and front-most.
[[nodiscard]] constexpr engine::Vec3 pileCoverPosition(int i) {
    const float k = static_cast<float>(i);
    return {PilePosition.x, PilePosition.y + 0.01f * k, -0.2f - 0.002f * k};
}
