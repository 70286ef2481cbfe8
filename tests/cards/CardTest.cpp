/*
 * Pins down the card model: the default card that stands for an empty cell, the 50-card deck,
 * lookup by name, the ordering of hands by month alone and the places of the pile on the table.
 * Several expected cards are fetched through deckCard, so a broken lookup shows up in more than
 * one test. The deck tests check buildDeck against names worked out separately, then deckCard
 * against buildDeck.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cards/Card.h"

namespace {

std::vector<std::string> names(const std::vector<Card>& cards) {
    std::vector<std::string> out;
    for (const Card& c : cards) {
        out.push_back(c.fileName);
    }
    return out;
}

// An unknown name fails the test but does not stop it: the caller gets the empty cell, since
// reading an empty optional would be undefined.
Card card(const char* name) {
    std::optional<Card> c = deckCard(name);
    EXPECT_TRUE(c.has_value()) << name;
    return c.value_or(Card{});
}

}  // namespace

TEST(Card, DefaultIsTheEmptyCell) {
    const Card empty;
    EXPECT_EQ(empty.number, -1);
    EXPECT_EQ(empty.fileName, "");
    EXPECT_EQ(empty.values, 0);
    EXPECT_FALSE(empty.safe || empty.enable || empty.bomb);
    EXPECT_FALSE(empty.isCard());
    EXPECT_TRUE(card("1-1").isCard());
}

TEST(Card, OnlyTheTwoBonusCardsAreBonus) {
    // "1-3" reads much like "13-1"; only the month-13 names are bonus cards.
    int bonus = 0;
    for (const Card& c : buildDeck()) {
        EXPECT_EQ(c.isBonus(), c.number == Card::BonusMonth) << c.fileName;
        bonus += c.isBonus() ? 1 : 0;
    }
    EXPECT_EQ(bonus, 2);
    EXPECT_FALSE(Card{}.isBonus());
}

TEST(Card, ConstructorAndAccessorsTouchOneFieldEach) {
    Card c(9, "9-1", 8, true, false, false);
    // Whole cards are compared here and below, so a setter that also touched another field would
    // fail. The flags come in the order safe, enable, bomb.
    EXPECT_EQ(c, Card(9, "9-1", 8, true, false, false));
    EXPECT_TRUE(c.getSafe());
    EXPECT_FALSE(c.getEnable());
    EXPECT_FALSE(c.getBomb());

    c.setEnable(true);
    EXPECT_EQ(c, Card(9, "9-1", 8, true, true, false));
    c.setBomb(true);
    c.setSafe(false);
    EXPECT_EQ(c, Card(9, "9-1", 8, false, true, true));
    c.setValue(2);  // the September animal counted as double pi
    EXPECT_EQ(c, Card(9, "9-1", 2, false, true, true));
    c.setNumber(17);
    c.setFileName("bomb0");
    EXPECT_EQ(c.getNumber(), 17);
    EXPECT_EQ(c.getFileName(), "bomb0");
    EXPECT_EQ(c.getValue(), 2);
}

TEST(Deck, FiftyCardsInTableOrder) {
    const std::vector<Card> deck = buildDeck();
    ASSERT_EQ(deck.size(), 50u);
    for (int a = 0; a < 50; ++a) {
        // Four cards a month, counted from zero: a = 7 gives month 2 and "2-4", while a = 48 and
        // 49 give month 13 with its two cards.
        const int month = a / 4 + 1;
        EXPECT_EQ(deck[a].number, month);
        EXPECT_EQ(deck[a].fileName, std::to_string(month) + "-" + std::to_string(a % 4 + 1));
        EXPECT_FALSE(deck[a].safe || deck[a].enable || deck[a].bomb);
    }
    EXPECT_EQ(deck.back().fileName, "13-2");
}

TEST(Deck, KindsAddUp) {
    // 5 gwang, 9 ten, 10 five, 22 pi, 2 double pi in the twelve months; bonus 2 and 3
    std::map<int, int> byValue;
    for (const Card& c : buildDeck()) {
        // Month 13 is left out because "13-1" is worth 2 as well and would raise the count of that
        // value from 2 to 3.
        if (c.number <= 12) {
            ++byValue[c.values];
        }
    }
    EXPECT_EQ(byValue, (std::map<int, int>{{16, 5}, {8, 9}, {4, 10}, {1, 22}, {2, 2}}));

    const std::vector<std::pair<const char*, int>> cases = {
        {"1-1", 16},  {"1-2", 4},  {"8-1", 16}, {"8-2", 8},  {"9-1", 8},  {"11-1", 16}, {"11-2", 2},
        {"12-1", 16}, {"12-2", 8}, {"12-3", 4}, {"12-4", 2}, {"13-1", 2}, {"13-2", 3},
    };
    for (const auto& [name, value] : cases) {
        EXPECT_EQ(card(name).values, value) << name;
    }
}

TEST(Deck, CardByName) {
    for (const Card& c : buildDeck()) {
        EXPECT_EQ(deckCard(c.fileName), c);
    }
    // A name must match in full: month 13 stops at 2, the others at 4, and added zeros, blanks or
    // trailing letters do not pass.
    for (const char* bad : {"", "13-3", "13-4", "0-1", "14-1", "1-0", "1-5", "01-1", "1-01", "1-1x",
                            " 1-1", "-1-1", "1", "1-", "bomb0"}) {
        EXPECT_FALSE(deckCard(bad).has_value()) << '"' << bad << '"';
    }
}

TEST(Comparers, CompareByMonthOnly) {
    struct Case {
        const char* x;
        const char* y;
        int expected;
    };
    const std::vector<Case> cases = {
        {"3-1", "3-4", 0},    {"3-4", "3-1", 0},  {"13-1", "12-4", 1},
        {"12-4", "13-1", -1}, {"1-1", "2-4", -1}, {"10-1", "9-4", 1},  // by month, not by name
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Asc{}.Compare(card(c.x), card(c.y)), c.expected) << c.x << " " << c.y;
        EXPECT_EQ(AscNumber{}.Compare(card(c.x), card(c.y)), c.expected) << c.x << " " << c.y;
    }
}

TEST(Comparers, SortKeepsTheOrderWithinAMonth) {
    const std::vector<std::string> dealt = {"5-2", "1-3", "10-1", "5-1", "13-2",
                                            "1-1", "9-4", "5-4",  "2-2", "1-2"};
    const std::vector<std::string> sorted = {"1-3", "1-1", "1-2", "2-2",  "5-2",
                                             "5-1", "5-4", "9-4", "10-1", "13-2"};
    std::vector<Card> hand;
    for (const std::string& name : dealt) {
        hand.push_back(card(name.c_str()));
    }

    // Both sorts start from a copy of the same dealt order. A comparer that fell back on the name
    // within a month would put "1-1" before "1-3" and fail.
    std::vector<Card> byAsc = hand;
    sortHand(byAsc);
    EXPECT_EQ(names(byAsc), sorted);

    std::vector<Card> byAscNumber = hand;
    sortHand(byAscNumber, AscNumber{});
    EXPECT_EQ(names(byAscNumber), sorted);
}

TEST(TablePositions, PileBacksRiseAndComeForward) {
    EXPECT_EQ(pileCardPosition(0), (engine::Vec3{0.51f, 4.89f, 0.0f}));
    EXPECT_EQ(pileCoverPosition(0), (engine::Vec3{0.51f, 4.89f, -0.2f}));
    // A smaller z is nearer the front. The loop starts at 1 because each place is compared with
    // the one before it.
    for (int i = 1; i < 22; ++i) {
        EXPECT_LT(pileCardPosition(i).z, pileCardPosition(i - 1).z);
        EXPECT_GT(pileCoverPosition(i).y, pileCoverPosition(i - 1).y);
        EXPECT_LT(pileCoverPosition(i).z, pileCoverPosition(i - 1).z);
        // every back lies in front of every pile card
        EXPECT_LT(pileCoverPosition(i).z, pileCardPosition(21).z);
    }
    // Over 21 steps the backs rise by 0.21 and come forward by 0.042, on average 0.01 and 0.002 a
    // step; the tolerance absorbs float rounding.
    EXPECT_NEAR(pileCoverPosition(21).y, 4.89f + 0.21f, 1e-5);
    EXPECT_NEAR(pileCoverPosition(21).z, -0.2f - 0.042f, 1e-5);
}
