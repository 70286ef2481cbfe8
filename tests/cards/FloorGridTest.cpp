/*
 * Exercises the floor as a grid whose rows gather cards of one month. addfloorCard stacks a card
 * on a row of its month that has room, or else opens the lowest free row; removefloorCard empties
 * the cell and moves the stack down only when its foot was taken. The order of dealing therefore
 * decides the rows, and gridWith replays that order while row reads the result back. GetFloorArray
 * gives direct access to the cells, which some tests use to fill columns that dealing does not
 * reach.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/FloorGrid.h"

namespace {

Card card(const char* name) {
    std::optional<Card> c = deckCard(name);
    EXPECT_TRUE(c.has_value()) << name;
    return c.value_or(Card{});
}

FloorGrid gridWith(const std::vector<const char*>& dealt) {
    FloorGrid grid;
    for (const char* name : dealt) {
        grid.addfloorCard(card(name));
    }
    return grid;
}

// The names in columns 0 to 3 of a row, empty cells left out.
std::vector<std::string> row(const FloorGrid& grid, int r) {
    std::vector<std::string> out;
    // Leaving out empty cells hides gaps: {"4-1", "4-4"} does not tell which column "4-4" lies in,
    // so tests that care read the cell through at.
    for (int c = 0; c < FloorGrid::StackDepth; ++c) {
        if (grid.at(r, c).isCard()) {
            out.push_back(grid.at(r, c).fileName);
        }
    }
    return out;
}

using Names = std::vector<std::string>;

}  // namespace

TEST(FloorGrid, NewGridIsEmpty) {
    const FloorGrid grid;
    EXPECT_EQ(grid.cardCount(), 0);
    for (int r = 0; r < FloorGrid::Rows; ++r) {
        for (int c = 0; c < FloorGrid::Columns; ++c) {
            EXPECT_EQ(grid.at(r, c), Card{});
        }
    }
}

TEST(FloorGrid, AMonthSharesARowAndANewMonthOpensTheLowestFreeRow) {
    // eight floor cards with two pairs: six rows, the later card of a pair in column 1
    const FloorGrid grid = gridWith({"3-1", "7-2", "3-4", "11-1", "1-3", "7-4", "12-2", "5-1"});
    EXPECT_EQ(row(grid, 0), (Names{"3-1", "3-4"}));
    EXPECT_EQ(row(grid, 1), (Names{"7-2", "7-4"}));
    EXPECT_EQ(row(grid, 2), (Names{"11-1"}));
    EXPECT_EQ(row(grid, 3), (Names{"1-3"}));
    EXPECT_EQ(row(grid, 4), (Names{"12-2"}));
    EXPECT_EQ(row(grid, 5), (Names{"5-1"}));
    EXPECT_EQ(row(grid, 6), Names{});
    EXPECT_EQ(grid.cardCount(), 8);
}

TEST(FloorGrid, AFreedRowIsTakenAgainFirst) {
    FloorGrid grid = gridWith({"3-1", "7-2", "11-1"});
    grid.removefloorCard(card("3-1"));
    // Row 0 is empty again while rows 1 and 2 are still held, so the new month goes to row 0 and
    // not to row 3.
    grid.addfloorCard(card("9-3"));
    EXPECT_EQ(row(grid, 0), (Names{"9-3"}));
    EXPECT_EQ(row(grid, 1), (Names{"7-2"}));
}

TEST(FloorGrid, FindPlaceSaysWhereACardWouldGo) {
    const FloorGrid grid = gridWith({"3-1", "7-2", "3-4"});
    struct Case {
        const char* name;
        FloorCell expected;
    };
    // "3-2" joins two cards of its month in row 0, "7-1" joins one in row 1, and month 8 has no
    // row yet, so it would open row 2.
    for (const Case& c : std::vector<Case>{{"3-2", {0, 2}}, {"7-1", {1, 1}}, {"8-1", {2, 0}}}) {
        EXPECT_EQ(grid.findPlace(card(c.name)), c.expected) << c.name;
    }
    EXPECT_EQ(grid.cardCount(), 3);  // asking stores nothing
}

TEST(FloorGrid, AFullRowOfTheMonthIsPassedOver) {
    // a fifth card of a month (a bomb card's month can repeat) finds the row full and
    // opens a new row; the next one stacks on that new row
    FloorGrid grid;
    for (int i = 0; i < 4; ++i) {
        grid.addfloorCard(Card(17, "bomb" + std::to_string(i), -5));
    }
    grid.addfloorCard(card("2-1"));
    // Row 0 is full and row 1 belongs to month 2, so "bomb4" opens row 2; "bomb5" passes row 0
    // again and lands in row 2, column 1.
    grid.addfloorCard(Card(17, "bomb4", -5));
    grid.addfloorCard(Card(17, "bomb5", -5));
    EXPECT_EQ(row(grid, 0), (Names{"bomb0", "bomb1", "bomb2", "bomb3"}));
    EXPECT_EQ(row(grid, 1), (Names{"2-1"}));
    EXPECT_EQ(row(grid, 2), (Names{"bomb4", "bomb5"}));
    EXPECT_EQ(grid.at(0, 4), Card{});  // a row never grows past column 3
}

TEST(FloorGrid, ACardWithNoPlaceIsNotStored) {
    FloorGrid grid;
    // A different month in each row leaves no row free for month 17, while month 5 sits in row 4
    // with columns 1 to 3 still open.
    for (int month = 1; month <= FloorGrid::Rows; ++month) {
        grid.addfloorCard(Card(month, std::to_string(month) + "-1", 1));
    }
    const Card stranger(17, "bomb0", -5);
    EXPECT_FALSE(grid.findPlace(stranger).has_value());
    // A copy, not a reference: the array is live, so a reference would change along with the grid
    // and the comparison below would prove nothing.
    const FloorGrid::Grid before = grid.GetFloorArray();
    grid.addfloorCard(stranger);
    EXPECT_EQ(grid.GetFloorArray(), before);
    // a month already on the floor still stacks
    EXPECT_EQ(grid.findPlace(card("5-2")), (FloorCell{4, 1}));
}

TEST(FloorGrid, RemovingTheFootOfAStackMovesTheRestDownIntact) {
    FloorGrid grid;
    grid.addfloorCard(card("8-1"));
    grid.addfloorCard(card("8-2"));
    Card marked = card("8-3");
    // The flag makes this card differ from the one deckCard gives, so the shift must carry the
    // whole card and not only its name.
    marked.safe = true;
    grid.addfloorCard(marked);

    grid.removefloorCard(card("8-1"));
    EXPECT_EQ(grid.at(0, 0), card("8-2"));
    EXPECT_EQ(grid.at(0, 1), marked);
    EXPECT_EQ(grid.at(0, 2), Card{});
    EXPECT_EQ(grid.at(0, 3), Card{});
    EXPECT_EQ(grid.cardCount(), 2);
}

TEST(FloorGrid, RemovingAboveTheFootMovesNothing) {
    struct Case {
        // A list of its own: an initializer_list member would outlive the array it views.
        std::vector<const char*> dealt;
        const char* taken;
        Names left;
    };
    const std::vector<Case> cases = {
        {{"4-1", "4-3"}, "4-3", {"4-1"}},
        {{"4-1", "4-3", "4-4"}, "4-3", {"4-1", "4-4"}},  // the gap stays at column 1
        {{"4-1", "4-3", "4-4"}, "4-4", {"4-1", "4-3"}},
        {{"4-1"}, "9-1", {"4-1"}},  // a card not on the floor
    };
    for (const Case& c : cases) {
        FloorGrid grid = gridWith(c.dealt);
        grid.removefloorCard(card(c.taken));
        EXPECT_EQ(row(grid, 0), c.left) << c.taken;
    }

    FloorGrid gap = gridWith({"4-1", "4-3", "4-4"});
    gap.removefloorCard(card("4-3"));
    EXPECT_FALSE(gap.at(0, 1).isCard());
    EXPECT_EQ(gap.at(0, 2), card("4-4"));
    gap.addfloorCard(card("4-2"));  // the next card of the month fills the gap
    EXPECT_EQ(gap.at(0, 1), card("4-2"));
}

TEST(FloorGrid, TakingEveryCardLeavesAnEmptyFloor) {
    const std::initializer_list<const char*> dealt = {"1-1", "1-2", "6-3", "1-3", "13-1", "6-4"};
    FloorGrid grid = gridWith(dealt);
    EXPECT_EQ(grid.cardCount(), 6);
    // Taking cards in dealing order removes the foot of month 1 each time, so "1-2" and then "1-3"
    // must still be found after moving down to column 0.
    for (const char* name : dealt) {
        grid.removefloorCard(card(name));
    }
    EXPECT_EQ(grid.cardCount(), 0);
    EXPECT_EQ(grid.findPlace(card("2-1")), (FloorCell{0, 0}));
}

TEST(FloorGrid, ClearFloorEmptiesEveryCell) {
    FloorGrid grid = gridWith({"1-1", "1-2", "6-3"});
    // Row 12, column 9 lies outside the four stacking columns, so clearing just those would leave
    // this card behind.
    grid.GetFloorArray()[12][9] = card("5-1");
    grid.ClearFloor();
    EXPECT_EQ(grid.GetFloorArray(), FloorGrid{}.GetFloorArray());
}

TEST(FloorGrid, GetFloorArrayIsLiveAndSetFloorKeepsACopy) {
    FloorGrid grid;
    grid.GetFloorArray()[2][0] = card("10-1");
    EXPECT_EQ(grid.at(2, 0), card("10-1"));
    EXPECT_EQ(grid.cardCount(), 1);

    // The grid made here is a temporary, so its array has to be copied before the statement ends.
    FloorGrid::Grid saved = gridWith({"3-1", "3-2"}).GetFloorArray();
    grid.SetFloor(saved);
    saved[0][0] = card("12-1");
    saved[5][0] = card("5-1");
    EXPECT_EQ(row(grid, 0), (Names{"3-1", "3-2"}));
    EXPECT_EQ(grid.cardCount(), 2);
}

TEST(FloorGrid, CountSeesEveryColumn) {
    FloorGrid grid = gridWith({"2-1"});
    grid.GetFloorArray()[7][9] = card("7-1");
    EXPECT_EQ(grid.cardCount(), 2);
}

TEST(FloorGrid, StatusText) {
    const FloorGrid grid = gridWith({"3-1", "5-2", "5-4"});
    // Each line shows the four stacking columns, with nothing after the colon for an empty cell,
    // and ends in a comma and a blank before the line break. These two rows and the loop from 2 to
    // 12 make 13 lines.
    std::string expected =
        "[0,0 : 3-1], [0,1 : ], [0,2 : ], [0,3 : ], \n"
        "[1,0 : 5-2], [1,1 : 5-4], [1,2 : ], [1,3 : ], \n";
    for (int r = 2; r < 13; ++r) {
        const std::string n = std::to_string(r);
        expected += "[" + n + ",0 : ], [" + n + ",1 : ], [" + n + ",2 : ], [" + n + ",3 : ], \n";
    }
    EXPECT_EQ(grid.floorCardStatus(), expected);
}
