// The item buttons beside the player's hand on the real table: each reaches its handler
// on the table's controller through a real press, shows the record's count, and stands
// dimmed and deaf to touches while the controller says a press would do nothing. They
// stand clear of everything else the table shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/GameObject.h"
#include "presentation/GainCardManager.h"
#include "table/ItemButtons.h"
#include "table/TableFixture.h"

namespace {

struct ItemCase {
    const char* button;
    const char* count;
    const char* handler;
    std::int32_t DataEntry::*record;
    std::function<bool()> ItemButtons::*usable;
};

const std::array<ItemCase, 2> Items{{
    {"Btn_ItemTime", "ItemTimeCount", "Recv_Item_Time_Roll", &DataEntry::countRollback,
     &ItemButtons::undoUsable},
    {"Btn_ItemSee", "ItemSeeCount", "Recv_Item_Cheat_On", &DataEntry::countSeePile,
     &ItemButtons::seePileUsable},
}};

class ItemButtonsTest : public GameTableTest {
  protected:
    void SetUp() override {
        GameTableTest::SetUp();
        if (HasFatalFailure())
            return;
        boot();
        ASSERT_TRUE(dealt());
        items = hw->world().findComponent<ItemButtons>();
        ASSERT_NE(items, nullptr);
    }

    engine::GameObject& object(const char* name) {
        engine::GameObject* o = hw->world().find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    /// Whether a touch on the button's centre lands on the button.
    bool takesTouch(const char* name) {
        engine::World& w = hw->world();
        const auto hit = w.raycast(w.worldToScreen(object(name).worldPosition()));
        return hit && hit->name == name;
    }
    DataEntry& record() { return FileManager::Instance()->userdata.front(); }

    /// Every object of the table whose picture one of the buttons or badges covers; an
    /// object named in `alsoHidden` counts even while it is hidden.
    std::vector<std::string> coveredBy(const std::vector<std::string>& alsoHidden) {
        const engine::GameObject& buttons = object("Items");
        std::vector<engine::Rect> ours;
        for (const ItemCase& c : Items) {
            ours.push_back(*object(c.button).worldRect());
            ours.push_back(*object(c.count).worldRect());
        }
        std::vector<std::string> covered;
        for (const engine::GameObject* o : hw->world().objects()) {
            if (within(o, buttons) || o->name().starts_with("floor_") || !o->worldRect())
                continue;
            const bool named = std::any_of(
                alsoHidden.begin(), alsoHidden.end(),
                [o](const std::string& n) { return o->name().find(n) != std::string::npos; });
            if (!named && !(o->rendererEnabled() && o->activeInHierarchy()))
                continue;
            const engine::Rect r = *o->worldRect();
            if (std::any_of(ours.begin(), ours.end(),
                            [&r](const engine::Rect& b) { return overlap(r, b); }))
                covered.push_back(o->name());
        }
        return covered;
    }
    static bool within(const engine::GameObject* o, const engine::GameObject& root) {
        for (; o != nullptr; o = o->parent()) {
            if (o == &root)
                return true;
        }
        return false;
    }
    static bool overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    }

    ItemButtons* items = nullptr;
};

TEST_F(ItemButtonsTest, APressReachesTheItemsHandlerOnTheTable) {
    for (const ItemCase& c : Items) {
        SCOPED_TRACE(c.button);
        const auto& binding = object(c.button).button();
        ASSERT_TRUE(binding.has_value());
        EXPECT_EQ(binding->target, "GameObject");
        EXPECT_EQ(binding->handler, c.handler);

        items->*c.usable = [] { return true; };
        hw->runFrames(1);
        ASSERT_TRUE(takesTouch(c.button));
        const std::size_t before = hw->logLines().size();
        ASSERT_TRUE(hw->press(c.button));
        // A binding to a missing object or handler is only logged.
        const auto& lines = hw->logLines();
        EXPECT_TRUE(std::none_of(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end(),
                                 [](const std::string& l) {
                                     return l.find("handler") != std::string::npos ||
                                            l.find("no object") != std::string::npos;
                                 }))
            << lines.back();
    }
}

TEST_F(ItemButtonsTest, TheBadgesShowTheRecordsCounts) {
    for (const ItemCase& c : Items) {
        SCOPED_TRACE(c.button);
        hw->runFrames(1);
        EXPECT_EQ(object(c.count).text(), std::to_string(record().*c.record));
        for (const std::int32_t n : {0, 1, 12, 3}) {
            record().*c.record = n;
            hw->runFrames(1);
            EXPECT_EQ(object(c.count).text(), std::to_string(n));
        }
    }
}

TEST_F(ItemButtonsTest, AButtonThatCannotActIsDimmedAndTakesNoTouch) {
    // Before the first exchange of turns of a hand there is nothing to undo.
    hw->runFrames(1);
    EXPECT_FALSE(takesTouch("Btn_ItemTime"));

    for (const ItemCase& c : Items) {
        SCOPED_TRACE(c.button);
        engine::GameObject& button = object(c.button);
        engine::GameObject& badge = object(c.count);
        bool allowed = false;
        items->*c.usable = [&allowed] { return allowed; };
        for (const bool now : {true, false, true, false}) {
            allowed = now;
            hw->runFrames(1);
            // Dimmed, not hidden: the player still sees the item and its count.
            EXPECT_TRUE(button.rendererEnabled());
            EXPECT_EQ(button.colliderEnabled(), now);
            EXPECT_EQ(takesTouch(c.button), now);
            EXPECT_EQ(button.sprite()->tint == engine::Color{}, now);
            EXPECT_EQ(badge.sprite()->tint == engine::Color{}, now);
        }
    }
}

TEST_F(ItemButtonsTest, TheButtonsFollowTheTableInTheFrameItChanges) {
    // The scenario tool presses an item as soon as the player's turn waits for a card: the
    // buttons must show that turn by then, not a frame later.
    GameManager* g = &gm();
    auto waitsForCard = [g] { return GameManager::turn == 2 && g->turn_ing == 2 && g->touchOn; };
    ASSERT_FALSE(waitsForCard());  // the deal has just handed out the first turn
    items->seePileUsable = waitsForCard;
    ASSERT_TRUE(hw->runUntil(waitsForCard, 30));
    EXPECT_TRUE(takesTouch("Btn_ItemSee"));
}

TEST_F(ItemButtonsTest, TheButtonsStandClearOfTheTable) {
    const engine::Rect view = hw->world().cameraView();
    for (const ItemCase& c : Items) {
        for (const char* name : {c.button, c.count}) {
            const engine::Rect r = *object(name).worldRect();
            EXPECT_TRUE(r.x >= view.x && r.y >= view.y && r.x + r.width <= view.x + view.width &&
                        r.y + r.height <= view.y + view.height)
                << name << " leaves the view";
        }
    }
    // The full hand as dealt, its markers, the counts, the indicators of both sides.
    hw->runFor(1.0);
    EXPECT_EQ(coveredBy({"_safe", "_enable", "_bomb", "idc_"}), std::vector<std::string>{});

    // Every card captured by the player: the longest rows the table lays out.
    gm().stopAllRoutines();
    gm().setEnabled(false);
    hw->world().findComponent<GainCardManager>()->reDraw(buildDeck(), 2);
    hw->runFor(0.4);
    EXPECT_EQ(coveredBy({}), std::vector<std::string>{});
}

}  // namespace
