// The captured rows: which row each card joins, how the rows close up as they fill,
// the order of the pi, and the slide to the place on each side of the table.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "engine/Routine.h"

namespace {

using presentation_test::TableTest;

// Far below the smallest difference between two expected steps, 0.073 against 0.08, so a row laid
// with the wrong step already fails at its second card.
constexpr float Near = 1e-5f;

// Hands lists of captured cards to GainCardManager::reDraw, lets the slides run out on the virtual
// clock and compares the card objects with the row anchors. The manager sorts the cards into its
// public rows, so tests read either those rows or the positions on the table.
class CapturedRowsTest : public TableTest {
  protected:
    /// Lays the cards out for a side and lets the slides finish.
    void layOut(const std::vector<Card>& captured, int who) {
        gainCards->reDraw(captured, who);
        // Longer than the 0.35 s a slide takes, so positions are read after the cards have come to
        // rest.
        hw.runFor(0.4);
    }
    /// Checks that `row` lies from `anchor` with `step` between neighbours.
    void expectFanned(const std::vector<Card>& row, engine::Vec3 anchor, float step) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            SCOPED_TRACE(row[i].fileName + " at " + std::to_string(i));
            const engine::Vec3 at = objectOf(row[i]).position();
            // x grows and z falls by the same amount, which puts each card in front of the one
            // before it. With a step of 0.15 the third card lies at x + 0.30 and z - 0.30.
            const float offset = step * static_cast<float>(i);
            EXPECT_NEAR(at.x, anchor.x + offset, Near);
            EXPECT_NEAR(at.y, anchor.y, Near);
            EXPECT_NEAR(at.z, anchor.z - offset, Near);
        }
    }
    /// `n` single pi of the deck, in deck order.
    std::vector<Card> singlePi(std::size_t n) {
        // Takes cards 3 and 4 of months 1 to 11, so it can give at most 22. Month 12 is left out
        // because 12-4 is a double pi. For n = 11 the list runs from 1-3 to 5-4 and ends with 6-3.
        std::vector<std::string> names;
        for (int month = 1; month <= 11 && names.size() < n; ++month) {
            for (int k = 3; k <= 4 && names.size() < n; ++k)
                names.push_back(std::to_string(month) + "-" + std::to_string(k));
        }
        return cards(names);
    }
};

TEST_F(CapturedRowsTest, RowsCloseUpAsTheyFillYetAFullRowKeepsAThirdOfEachCardInSight) {
    const auto& mine = GainCardManager::playerRowAnchors;
    const auto& theirs = GainCardManager::npcRowAnchors;
    struct Case {
        const char* what;
        std::vector<std::string> cards;
        int who;
        std::size_t row;  // index of the anchors
        float step;       // 0: a full row, opened up as far as its room goes,
        float usual;      // from the spacing it would have in a crowded table
    };
    const std::vector<Case> cases = {
        {"three gwang", {"1-1", "3-1", "8-1"}, 2, 0, 0.15f, 0},
        {"four gwang", {"1-1", "3-1", "8-1", "11-1"}, 2, 0, 0, 0.08f},
        {"the opponent's four gwang", {"1-1", "3-1", "8-1", "11-1"}, 1, 0, 0, 0.08f},
        {"five tens", {"2-1", "4-1", "5-1", "6-1", "7-1"}, 2, 1, 0.15f, 0},
        {"six tens", {"2-1", "4-1", "5-1", "6-1", "7-1", "8-2"}, 1, 1, 0, 0.08f},
        {"five fives", {"1-2", "2-2", "3-2", "4-2", "5-2"}, 2, 2, 0.15f, 0},
        {"six fives", {"1-2", "2-2", "3-2", "4-2", "5-2", "6-2"}, 2, 2, 0, 0.12f},
        {"seven fives", {"1-2", "2-2", "3-2", "4-2", "5-2", "6-2", "7-2"}, 1, 2, 0, 0.12f},
        {"eight fives", {"1-2", "2-2", "3-2", "4-2", "5-2", "6-2", "7-2", "9-2"}, 2, 2, 0, 0.08f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto captured = cards(c.cards);
        const engine::Vec3 anchor = (c.who == 2 ? mine : theirs)[c.row];
        layOut(captured, c.who);
        if (c.step > 0) {
            expectFanned(captured, anchor, c.step);
            continue;
        }
        // This table's cards have no pictures, so every row has room: a full row opens
        // up from its crowded spacing to a third of a card (the real table, whose rows
        // meet, is in CapturedRowsOnTheTableTest).
        expectFanned(captured, anchor, GainCardManager::ReadableStep);
        EXPECT_GT(GainCardManager::ReadableStep, c.usual);
    }
}

TEST_F(CapturedRowsTest, PiCloseUpByTheirCountAndAFullRowOpensUpWhereItHasRoom) {
    // This table has no camera: the pi row has room without end.
    struct Case {
        std::size_t n;
        float step;
    };
    const Case cases[] = {{10, 0.2f},  {11, 0.16f}, {14, 0.16f}, {15, 0.15f},
                          {16, 0.15f}, {19, 0.15f}, {20, 0.15f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " pi");
        const auto captured = singlePi(c.n);
        ASSERT_EQ(captured.size(), c.n);
        layOut(captured, 2);
        expectFanned(captured, GainCardManager::playerRowAnchors[4], c.step);
    }
}

TEST_F(CapturedRowsTest, APileOfCapturesSortsIntoItsFourRowsAtOnce) {
    // Kinds and months are mixed on purpose. One gwang, one ten, one five and five pi make up the
    // eight cards, so the row checks below also show that none is dropped.
    const auto captured = cards({"3-3", "1-1", "12-4", "2-1", "13-2", "1-2", "3-4", "11-2"});
    layOut(captured, 1);
    auto names = [](const std::vector<Card>& row) {
        std::vector<std::string> out;
        for (const Card& c : row)
            out.push_back(c.fileName);
        return out;
    };
    EXPECT_EQ(names(gainCards->Gwang), (std::vector<std::string>{"1-1"}));
    EXPECT_EQ(names(gainCards->TenGGeok), (std::vector<std::string>{"2-1"}));
    EXPECT_EQ(names(gainCards->FiveGGeok), (std::vector<std::string>{"1-2"}));
    // The triple pi heads the row, the double pi follow, then the single pi.
    const auto pi = names(gainCards->Pi);
    ASSERT_EQ(pi.size(), 5u);
    EXPECT_EQ(pi[0], "13-2");
    // Compared as sets because the order among pi of equal worth is left open; what matters is
    // that the doubles come before the singles.
    EXPECT_EQ((std::set<std::string>{pi[1], pi[2]}), (std::set<std::string>{"12-4", "11-2"}));
    EXPECT_EQ((std::set<std::string>{pi[3], pi[4]}), (std::set<std::string>{"3-3", "3-4"}));
    // The row itself gives the order, since the test does not fix it among equals. Five pi are few
    // enough for the widest step, 0.2.
    expectFanned(gainCards->Pi, GainCardManager::npcRowAnchors[4], 0.2f);

    for (const Card& c : captured) {
        SCOPED_TRACE(c.fileName);
        const engine::GameObject& o = objectOf(c);
        EXPECT_TRUE(o.rendererEnabled());
        EXPECT_FALSE(o.colliderEnabled()) << "captured cards cannot be touched";
        EXPECT_EQ(o.scale(), (engine::Vec3{0.7f, 0.7f, 0.0f}));
    }
}

TEST_F(CapturedRowsTest, TheSeptemberAnimalCountedAsDoublePiMovesToTheHeadOfThePiRow) {
    auto captured = cards({"9-1", "2-1", "5-3", "5-4"});
    layOut(captured, 2);
    EXPECT_EQ(gainCards->TenGGeok.size(), 2u);

    captured[0].values = 2;  // the list holds copies: the card is replaced by a changed one
    // The rows are built anew from the list on each layout, not added to: 9-1 leaves the tens, and
    // 2-1 then has to lie at that row's anchor.
    layOut(captured, 2);
    ASSERT_EQ(gainCards->TenGGeok.size(), 1u);
    EXPECT_EQ(gainCards->TenGGeok[0].fileName, "2-1");
    ASSERT_EQ(gainCards->Pi.size(), 3u);
    EXPECT_EQ(gainCards->Pi[0].fileName, "9-1");
    expectFanned(gainCards->TenGGeok, GainCardManager::playerRowAnchors[1], 0.15f);
    expectFanned(gainCards->Pi, GainCardManager::playerRowAnchors[4], 0.2f);
}

TEST_F(CapturedRowsTest, TheSlideTakesItsTimeAndStartsFast) {
    const auto captured = cards({"1-1"});
    engine::GameObject& card = objectOf(captured[0]);
    const engine::Vec3 from = card.position();
    const engine::Vec3 to = GainCardManager::playerRowAnchors[0];
    gainCards->reDraw(captured, 2);
    EXPECT_EQ(card.position(), from) << "the layout returns before anything moves";

    hw.runFor(0.1);
    // The share of the way covered, measured along y; this needs an anchor whose y differs from
    // the card's starting y. After 0.1 s of 0.35 s an even slide would have covered about 0.29.
    const float covered = (card.position().y - from.y) / (to.y - from.y);
    EXPECT_GT(covered, 0.8f) << "an ease-out covers most of the way early";
    EXPECT_LT(covered, 1.0f);
    hw.runFor(0.2);  // 0.3 s
    EXPECT_NE(card.position(), to);
    hw.runFor(0.05);  // 0.35 s
    // An exact comparison: the slide has to end on the anchor itself, not merely near it.
    EXPECT_EQ(card.position(), to);
}

TEST_F(CapturedRowsTest, AnUnknownSideOnlyShowsTheCards) {
    const auto captured = cards({"1-1", "1-3"});
    engine::GameObject& card = objectOf(captured[0]);
    // Side 0 is neither the player (2) nor the opponent (1), so there are no anchors to slide to.
    // The card keeps its place and full scale, but is still made visible and closed to touch.
    layOut(captured, 0);
    EXPECT_EQ(card.position(), PilePosition);
    EXPECT_EQ(card.scale(), (engine::Vec3{1, 1, 1}));
    EXPECT_TRUE(card.rendererEnabled());
    EXPECT_FALSE(card.colliderEnabled());
}

TEST_F(CapturedRowsTest, ACardWithoutItsObjectIsLeftOutAndTheRestStillFan) {
    auto captured = cards({"5-3", "6-3"});
    // deckCard gives the card's data alone, so the layout meets an entry in the middle of the row
    // that has no object to move.
    captured.insert(captured.begin() + 1, *deckCard("7-3"));  // no scene object
    layOut(captured, 2);
    // Just the first card is passed, because expectFanned looks up an object for each card it is
    // given.
    expectFanned({captured[0]}, GainCardManager::playerRowAnchors[4], 0.2f);
    // The missing card still takes up slot 1, so the third lies at 2 x 0.2 = 0.4 from the anchor.
    EXPECT_NEAR(objectOf(captured[2]).position().x, GainCardManager::playerRowAnchors[4].x + 0.4f,
                Near)
        << "it keeps its place in the row";
}

TEST_F(CapturedRowsTest, TheControllerLaysOutTheSideAskedForThenWaitsAFifthOfASecond) {
    gm->hand.playerGainCard = cards({"1-1"});
    gm->hand.npcGainCard = cards({"3-1"});
    struct Case {
        int who;
        const char* moved;  // the card that moves, if any
    };
    const Case cases[] = {{2, "1-1"}, {1, "3-1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("who " + std::to_string(c.who));
        // Both cards go back to the pile first, or the one moved in the first case would count as
        // moved in the second.
        objectOf(gm->hand.playerGainCard[0]).setPosition(PilePosition);
        objectOf(gm->hand.npcGainCard[0]).setPosition(PilePosition);
        auto routine = gm->startRoutine(gm->gainCardDraw(sideOf(c.who)));
        // The wait of 0.2 s is 12 frames of 1/60 s, so the routine must still be running after 11.
        hw.runFrames(11);
        EXPECT_FALSE(routine.finished());
        hw.runFrames(1);
        EXPECT_TRUE(routine.finished());
        // The routine ends before the slide does; this brings the total to 0.4 s, past the slide's
        // 0.35 s.
        hw.runFor(0.2);
        // Both sides' cards are checked, so drawing one side must also leave the other's card on
        // the pile.
        for (const Card& card : {gm->hand.playerGainCard[0], gm->hand.npcGainCard[0]}) {
            const bool moved = c.moved != nullptr && card.fileName == c.moved;
            EXPECT_EQ(objectOf(card).position() != PilePosition, moved) << card.fileName;
        }
    }
}

}  // namespace
