// The captured rows on the real table, with the scene's camera, count labels and
// indicators: at every count the deck allows, on both sides, every card lies inside the
// view, no row runs into the next, no count label is covered by a card and no indicator
// lies over a captured card or a count. Rectangles are the sprites' sizes from the art
// manifest times the objects' scales, as the touch code sees them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ArtManifest.h"
#include "engine/GameObject.h"
#include "presentation/GainCardManager.h"
#include "table/TableFixture.h"

namespace {

constexpr float Slack = 1e-4f;

struct Box {
    float left, bottom, right, top;
    [[nodiscard]] bool overlaps(const Box& o) const {
        return left < o.right - Slack && o.left < right - Slack && bottom < o.top - Slack &&
               o.bottom < top - Slack;
    }
    [[nodiscard]] bool inside(const engine::Rect& r) const {
        return left >= r.x - Slack && right <= r.x + r.width + Slack && bottom >= r.y - Slack &&
               top <= r.y + r.height + Slack;
    }
};

std::string describe(const Box& b) {
    std::ostringstream text;
    text << "[" << b.left << ", " << b.right << "] x [" << b.bottom << ", " << b.top << "]";
    return text.str();
}

class CapturedRowsOnTheTableTest : public GameTableTest {
  protected:
    void SetUp() override {
        GameTableTest::SetUp();
        if (HasFatalFailure())
            return;
        boot();
        ASSERT_TRUE(dealt());
        // Let the first turn lay out the hand, then leave the table to the layout alone.
        hw->runFor(1.0);
        gm().stopAllRoutines();
        gm().setEnabled(false);
        rows = hw->world().findComponent<GainCardManager>();
        ASSERT_NE(rows, nullptr);
    }

    engine::GameObject& objectOf(const Card& card) {
        engine::GameObject* o = hw->world().find(card.fileName + "(Clone)");
        EXPECT_NE(o, nullptr) << card.fileName;
        return *o;
    }
    /// The picture's rectangle of an object, from its sprite's entry in the manifest.
    Box boxOf(const engine::GameObject& o) {
        EXPECT_TRUE(o.sprite()) << o.name() << " has no picture";
        const engine::ArtEntry* art = hw->world().manifest()->find(o.sprite()->key);
        EXPECT_NE(art, nullptr) << o.sprite()->key;
        const engine::Vec3 at = o.worldPosition();
        const engine::Vec3 scale = o.worldScale();
        const float hw2 = art->size.x * std::abs(scale.x) / 2;
        const float hh2 = art->size.y * std::abs(scale.y) / 2;
        return Box{at.x - hw2, at.y - hh2, at.x + hw2, at.y + hh2};
    }

    /// The first `n` cards of each kind (all of a kind when it has fewer), as one
    /// captured list in the order the kinds are listed.
    static std::vector<Card> capturedOf(const std::vector<std::vector<Card>>& kinds,
                                        std::size_t n) {
        std::vector<Card> out;
        for (const auto& kind : kinds)
            out.insert(out.end(), kind.begin(), kind.begin() + std::min(n, kind.size()));
        return out;
    }

    /// Lays out `captured` for `who` and checks the table's rules for that layout.
    void expectFits(const std::vector<Card>& captured, int who) {
        rows->reDraw(captured, who);
        hw->runFor(0.4);
        const engine::Rect view = hw->world().cameraView();

        struct Placed {
            std::string name;
            int row;
            Box box;
            float z;
        };
        std::vector<Placed> cards;
        const std::array<const std::vector<Card>*, 4> byRow{&rows->Gwang, &rows->TenGGeok,
                                                            &rows->FiveGGeok, &rows->Pi};
        for (int row = 0; row < 4; ++row) {
            for (const Card& c : *byRow[static_cast<std::size_t>(row)]) {
                engine::GameObject& o = objectOf(c);
                cards.push_back({c.fileName, row, boxOf(o), o.worldPosition().z});
            }
        }
        for (const Placed& c : cards) {
            EXPECT_TRUE(c.box.inside(view)) << c.name << " at " << describe(c.box);
            for (const Placed& d : cards) {
                if (d.row > c.row) {
                    EXPECT_FALSE(c.box.overlaps(d.box)) << c.name << " runs into " << d.name;
                }
            }
        }

        const auto& labels =
            who == 2 ? GainCardManager::playerCountLabels : GainCardManager::npcCountLabels;
        for (std::size_t row = 0; row < labels.size(); ++row) {
            const engine::GameObject* label = hw->world().find(labels[row]);
            ASSERT_NE(label, nullptr) << labels[row];
            const Box box = boxOf(*label);
            EXPECT_TRUE(box.inside(view)) << labels[row];
            for (const Placed& c : cards) {
                if (!c.box.overlaps(box))
                    continue;
                // A label may stand on its own row's first cards, never under a card.
                EXPECT_EQ(c.row, static_cast<int>(row)) << c.name << " lies on " << labels[row];
                EXPECT_GT(c.z, label->worldPosition().z) << c.name << " covers " << labels[row];
            }
        }

        const std::string side = who == 2 ? "idc_player_" : "idc_npc_";
        for (const char* kind : {"go_", "godori_", "hongdan_", "chungdan_", "chodan_"}) {
            const std::string name = side + kind + "0";
            const engine::GameObject* indicator = hw->world().find(name);
            ASSERT_NE(indicator, nullptr) << name;
            for (const Placed& c : cards)
                EXPECT_FALSE(boxOf(*indicator).overlaps(c.box)) << name << " lies over " << c.name;
            for (const char* label : labels) {
                EXPECT_FALSE(boxOf(*indicator).overlaps(boxOf(*hw->world().find(label))))
                    << name << " lies over " << label;
            }
        }
    }

    GainCardManager* rows = nullptr;
};

TEST_F(CapturedRowsOnTheTableTest, EveryRowFitsAtEveryCountTheDeckAllowsOnBothSides) {
    // The September animal is a ten, or counted as a double pi: then 27 pi share a row.
    for (const bool septemberAsPi : {false, true}) {
        std::vector<std::vector<Card>> kinds(4);  // gwang, tens, fives, pi
        for (Card c : buildDeck()) {
            if (septemberAsPi && c.fileName == "9-1")
                c.values = 2;
            kinds[c.values == 16 ? 0 : c.values == 8 ? 1 : c.values == 4 ? 2 : 3].push_back(c);
        }
        ASSERT_EQ(kinds[0].size(), 5u);
        ASSERT_EQ(kinds[1].size(), septemberAsPi ? 8u : 9u);
        ASSERT_EQ(kinds[2].size(), 10u);
        ASSERT_EQ(kinds[3].size(), septemberAsPi ? 27u : 26u);
        for (const int who : {1, 2}) {
            for (std::size_t n = 1; n <= kinds[3].size(); ++n) {
                SCOPED_TRACE("side " + std::to_string(who) + ", up to " + std::to_string(n) +
                             " of each kind" + (septemberAsPi ? ", 9-1 as pi" : ""));
                expectFits(capturedOf(kinds, n), who);
                if (HasFailure())
                    return;
            }
        }
    }
}

TEST_F(CapturedRowsOnTheTableTest, AFullPiRowOpensUpToTheEdgeOfTheView) {
    auto piOf = [](std::size_t n) {
        std::vector<Card> out;
        for (const Card& c : buildDeck()) {
            if (c.values == 1 && out.size() < n)
                out.push_back(c);
        }
        return out;
    };
    auto gap = [&](const std::vector<Card>& row) {
        return objectOf(row[1]).position().x - objectOf(row[0]).position().x;
    };
    const engine::Rect view = hw->world().cameraView();
    struct Case {
        std::size_t pi;
        float step;   // 0: as far as the edge of the view allows,
        float above;  // and wider than this (the usual spacing of so many, or near it)
    };
    for (const Case c :
         {Case{10, 0.2f, 0}, Case{12, 0.16f, 0}, Case{14, 0, 0.15f}, Case{15, 0, 0.073f},
          Case{16, 0, 0.095f}, Case{19, 0, 0.095f}, Case{22, 0, 0.073f}}) {
        SCOPED_TRACE(std::to_string(c.pi) + " pi");
        const auto captured = piOf(c.pi);
        rows->reDraw(captured, 2);
        hw->runFor(0.4);
        if (c.step > 0) {
            EXPECT_NEAR(gap(captured), c.step, 1e-4f);
            continue;
        }
        // The usual spacing of so many would show the month corners only (0.073 or
        // 0.095): the row takes the room up to the edge instead.
        EXPECT_GT(gap(captured), c.above);
        const Box last = boxOf(objectOf(captured.back()));
        EXPECT_NEAR(last.right, view.x + view.width - GainCardManager::RowGap, 1e-3f);
    }
}

}  // namespace
