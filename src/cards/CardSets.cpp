/*
 * Counts captured cards that match in both worth and month, so August's 16 (8-1) does not count
 * towards Godori.
 */
#include "cards/CardSets.h"

#include <algorithm>

int cardsOfSet(const std::vector<Card>& captured, const CardSet& set) {
    return static_cast<int>(std::count_if(captured.begin(), captured.end(), [&set](const Card& c) {
        return c.values == set.worth &&
               std::find(set.months.begin(), set.months.end(), c.number) != set.months.end();
    }));
}
