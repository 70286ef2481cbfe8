#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardSets.h"

namespace {

std::vector<Card> cards(std::initializer_list<const char*> names) {
    std::vector<Card> out;
    for (const char* name : names) {
        std::optional<Card> c = deckCard(name);
        EXPECT_TRUE(c.has_value()) << name;
        if (c)
            out.push_back(*c);
    }
    return out;
}

}  // namespace

TEST(CardSets, TheWholeDeckHoldsEachSetOnce) {
    const std::vector<Card> deck = buildDeck();
    for (const CardSet& set : CardSets)
        EXPECT_EQ(cardsOfSet(deck, set), 3) << set.worth << " " << set.months[0];
}

TEST(CardSets, OnlyTheSetsOwnCardsCount) {
    struct Case {
        std::vector<Card> captured;
        CardSet set;
        int expected;
    };
    const Case cases[] = {
        // The three birds, with the crane and a double pi beside them.
        {cards({"2-1", "4-1", "8-2", "1-1", "11-2"}), Godori, 3},
        // The February ribbon is red, not a bird; the August gwang is no bird either.
        {cards({"2-2", "8-1"}), Godori, 0},
        {cards({"1-2", "2-2", "3-2", "1-1"}), Hongdan, 3},
        // The blue and grass ribbons do not count for each other.
        {cards({"6-2", "9-2", "4-2", "5-2"}), Chungdan, 2},
        {cards({"6-2", "9-2", "4-2", "5-2", "7-2"}), Chodan, 3},
        // September's animal is no ribbon; December's ribbon belongs to no set.
        {cards({"9-1", "12-3"}), Chungdan, 0},
        {cards({"12-3"}), Chodan, 0},
        {{}, Godori, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cardsOfSet(c.captured, c.set), c.expected) << c.set.months[0];
}
