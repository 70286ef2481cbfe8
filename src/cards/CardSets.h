// The four sets a side collects in its captured cards: the godori birds (the tens of
// February, April and August) and the red, blue and grass ribbons (the fives of three
// months each).
#pragma once

#include <array>
#include <vector>

#include "cards/Card.h"

/// The cards of one set: those worth `worth` in each of its three months.
struct CardSet {
    int worth;
    std::array<int, 3> months;
};

inline constexpr CardSet Godori{8, {2, 4, 8}};
inline constexpr CardSet Hongdan{4, {1, 2, 3}};
inline constexpr CardSet Chungdan{4, {6, 9, 10}};
inline constexpr CardSet Chodan{4, {4, 5, 7}};

/// The four sets in the order of their indicator rows (rows 1 to 4).
inline constexpr std::array<CardSet, 4> CardSets{Godori, Hongdan, Chungdan, Chodan};

/// How many cards of the set lie among `captured`; 3 completes it.
[[nodiscard]] int cardsOfSet(const std::vector<Card>& captured, const CardSet& set);
