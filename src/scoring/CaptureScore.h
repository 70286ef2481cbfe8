// What a side's captured cards are worth: the counts of each kind, the progress towards
// the four sets, and the points they make.
#pragma once

#include <array>
#include <vector>

#include "cards/Card.h"

struct CaptureScore {
    int pi = 0;  ///< double pi count 2, triple pi 3
    int fives = 0;
    int tens = 0;
    int gwang = 0;
    bool rainGwang = false;  ///< the December gwang is among them
    /// Where the September animal (counted as a ten) lies in the list, or -1.
    int septemberAnimalAt = -1;
    /// Cards of each set (godori, hongdan, chungdan, chodan); 3 completes it.
    std::array<int, 4> sets{};
    /// The points: gwang, tens and fives beyond four, pi beyond nine, completed sets.
    int points = 0;
};

/// The gwang points: three make 3 (2 with the December gwang), four 4, five 15.
[[nodiscard]] int gwangPoints(int gwang, bool rainGwang);
/// The points of a set once completed: 5 for godori, 3 for each ribbon set.
[[nodiscard]] int setPoints(std::size_t set);
/// Counts a side's captured cards.
[[nodiscard]] CaptureScore scoreCaptures(const std::vector<Card>& captured);
