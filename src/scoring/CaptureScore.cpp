/*
 * Sorts captured cards into kinds by their value, turns the counts into points, then makes a
 * second pass for the four sets. It works only from the list it is given and changes no board, so
 * it can be called at any time.
 */
#include "scoring/CaptureScore.h"

#include "cards/CardSets.h"

#include <algorithm>

int gwangPoints(int gwang, bool rainGwang) {
    if (gwang == 3)
        return rainGwang ? 2 : 3;
    if (gwang == 4)
        return 4;
    // Five or more replaces the lower levels rather than adding to them; fewer than three make
    // nothing.
    return gwang >= 5 ? 15 : 0;
}

int setPoints(std::size_t set) {
    return set == 0 ? 5 : 3;
}

CaptureScore scoreCaptures(const std::vector<Card>& captured) {
    CaptureScore s;
    for (std::size_t i = 0; i < captured.size(); ++i) {
        const Card& c = captured[i];
        // A value up to 3 is also the number of pi the card counts for.
        if (c.values <= 3) {
            s.pi += c.values;
        } else if (c.values == 4) {
            ++s.fives;
        } else if (c.values == 8) {
            ++s.tens;
            if (c.number == 9)
                s.septemberAnimalAt = static_cast<int>(i);
        } else {
            ++s.gwang;
            if (c.number == 12)
                s.rainGwang = true;
        }
    }
    s.points = gwangPoints(s.gwang, s.rainGwang);
    if (s.tens >= 5)
        s.points += s.tens - 4;
    if (s.fives >= 5)
        s.points += s.fives - 4;
    // Twelve pi make 12 - 9 = 3 points.
    if (s.pi >= 10)
        s.points += s.pi - 9;
    // One pass over the captures for the four sets.
    for (const Card& c : captured) {
        for (std::size_t k = 0; k < CardSets.size(); ++k) {
            const CardSet& set = CardSets[k];
            // Month and value must both match: a card whose value was changed to count as pi no
            // longer helps a set of another worth.
            if (c.values == set.worth &&
                std::find(set.months.begin(), set.months.end(), c.number) != set.months.end())
                ++s.sets[k];
        }
    }
    for (std::size_t k = 0; k < CardSets.size(); ++k) {
        if (s.sets[k] == 3)
            s.points += setPoints(k);
    }
    return s;
}
