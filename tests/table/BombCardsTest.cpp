// The bomb cards a side receives: where the opponent's lie while its bomb plays out, and
// the hand markers, which neither bomb nor bonus cards carry.
#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "presentation/CardObject.h"
#include "table/TableFixture.h"

namespace {

/// True when the two rectangles share more than an edge.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

bool isBombCardObject(const engine::GameObject& o) {
    return o.name().find("bomb(Clone)") != std::string::npos;
}

TEST_F(GameTableTest, TheOpponentsBombCardsNeverShowOverThePlayersHand) {
    // The opponent leads and plays 8-1 of its three eights onto the floor's 8-4.
    stack({"1-1", "1-2", "2-1", "2-2", "3-1", "4-1", "5-1", "6-1", "7-1", "9-1"},
          {"8-1", "8-2", "8-3", "1-3", "2-3", "3-2", "4-2", "5-2", "6-2", "7-2"},
          {"8-4", "10-1", "10-2", "11-1", "11-2", "12-1", "12-2", "10-3"}, {"3-3"});
    GameManager::whoFirst = 1;
    boot();
    ASSERT_TRUE(dealt());
    ASSERT_EQ(GameManager::turn, 1);

    // The player's hand area: every card it holds, as the deal laid them.
    ASSERT_TRUE(hw->runUntil([this] { return gm().turn_ing == 1; }, 5));
    std::vector<engine::Rect> handArea;
    for (const Card& c : gm().hand.playerCard) {
        const engine::GameObject* o = cardObject(gm().world(), c);
        ASSERT_NE(o, nullptr) << c.fileName;
        handArea.push_back(*o->worldRect());
    }

    // Frame by frame through the opponent's turn.
    bool bombCardsMade = false;
    std::string stray;
    ASSERT_TRUE(hw->runUntil(
        [&] {
            for (const engine::GameObject* o : hw->world().objects()) {
                if (!isBombCardObject(*o))
                    continue;
                bombCardsMade = true;
                const auto rect = o->worldRect();
                if (!o->activeInHierarchy() || !o->rendererEnabled() || !rect)
                    continue;
                for (const engine::Rect& slot : handArea) {
                    if (overlap(*rect, slot) && stray.empty()) {
                        stray = o->name() + " at " + std::to_string(hw->world().time()) + " s";
                    }
                }
            }
            return GameManager::turn == 2;
        },
        30));
    ASSERT_TRUE(bombCardsMade);
    EXPECT_EQ(stray, "") << "a bomb card showed over the player's hand";

    // The two bomb cards lie in the opponent's hand slots, as its other cards do.
    const std::vector<Card>& hand = gm().hand.npcCard;
    ASSERT_EQ(hand.size(), 9u);
    EXPECT_EQ(std::count_if(hand.begin(), hand.end(), [](const Card& c) { return c.values == -5; }),
              2);
    for (std::size_t i = 0; i < hand.size(); ++i) {
        const engine::GameObject* o = cardObject(gm().world(), hand[i]);
        ASSERT_NE(o, nullptr) << hand[i].fileName;
        if (hand[i].values == -5) {
            EXPECT_EQ(o->tag(), "Bomb_Npc") << hand[i].fileName;
        }
        EXPECT_FALSE(o->colliderEnabled()) << hand[i].fileName;
        EXPECT_NEAR(o->position().x, npcDeck[i].x, 1e-4) << hand[i].fileName;
        EXPECT_NEAR(o->position().y, npcDeck[i].y, 1e-4) << hand[i].fileName;
    }
}

TEST_F(GameTableTest, ThePlayersBombCardsComeStraightIntoItsHandSlots) {
    // 7-1 to 7-3 sit in the last three slots; after the bomb the last slot is empty.
    stack({"7-1", "7-2", "7-3", "1-1", "1-2", "2-1", "2-2", "3-1", "4-1", "5-1"},
          {"1-3", "2-3", "3-2", "4-2", "5-2", "6-1", "6-2", "8-1", "8-2", "9-1"},
          {"7-4", "9-2", "10-2", "11-1", "11-2", "12-1", "12-2", "10-3"}, {"3-3"});
    boot();
    ASSERT_TRUE(dealt());
    ASSERT_TRUE(hw->runUntil([this] { return gm().turn_ing == 2 && gm().touchOn; }, 5));
    ASSERT_TRUE(hw->press("7-2(Clone)"));

    // Frame by frame until the turn is over: from the moment they come in, every bomb card
    // lies in its slot and a slot without a card shows no marker.
    bool bombCardsMade = false;
    std::string fault;
    ASSERT_TRUE(hw->runUntil(
        [&] {
            const std::vector<Card>& hand = gm().hand.playerCard;
            for (std::size_t i = 0; i < hand.size() && fault.empty(); ++i) {
                if (hand[i].values != -5)
                    continue;
                bombCardsMade = true;
                const engine::GameObject* o = cardObject(gm().world(), hand[i]);
                if (o == nullptr || std::abs(o->position().x - playerDeck[i].x) > 1e-4f ||
                    std::abs(o->position().y - playerDeck[i].y) > 1e-4f) {
                    fault = hand[i].fileName + " out of slot " + std::to_string(i);
                }
            }
            for (std::size_t i = hand.size();
                 bombCardsMade && i < playerDeck.size() && fault.empty(); ++i) {
                for (const auto* markers : {&gm().safeFlag, &gm().enableFlag, &gm().bombFlag}) {
                    if ((*markers)[i]->rendererEnabled())
                        fault = "a marker on the empty slot " + std::to_string(i);
                }
            }
            return GameManager::turn == 1;
        },
        30));
    EXPECT_TRUE(bombCardsMade);
    EXPECT_EQ(fault, "");
}

TEST_F(GameTableTest, BombAndBonusCardsCarryNoHandMarkers) {
    // 9-1 and 9-2 see their whole month (safe), 10-1 has a floor partner (enable), 1-1
    // has neither.
    stack({"1-1", "9-1", "9-2", "10-1", "13-1", "13-2", "2-1", "3-1", "4-1", "5-1"},
          {"1-3", "2-3", "3-2", "4-2", "5-2", "6-2", "7-2", "8-2", "11-3", "12-3"},
          {"9-3", "9-4", "10-2", "11-1", "11-2", "12-1", "12-2", "6-1"}, {"3-3"});
    boot();
    ASSERT_TRUE(dealt());
    ASSERT_TRUE(hw->runUntil([this] { return gm().turn_ing == 2 && gm().touchOn; }, 5));

    // Four bomb cards from two earlier bombs take the places of 2-1 to 5-1.
    std::vector<Card> hand;
    for (const Card& c : gm().hand.playerCard) {
        if (c.number == 1 || c.number >= 9)
            hand.push_back(c);
    }
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* o = hw->world().instantiate("bomb");
        ASSERT_NE(o, nullptr);
        o->setName("120000_000_" + std::to_string(i) + "_bomb(Clone)");
        o->setTag("Bomb_Player");
        hand.emplace_back(Card::BombMonth, "120000_000_" + std::to_string(i) + "_bomb", -5);
    }
    gm().hand.playerCard = hand;
    auto markers = gm().startRoutine(gm().checkSafe());
    ASSERT_TRUE(hw->runUntil([&] { return markers.finished(); }, 1));

    auto shown = [this](std::size_t slot) {
        std::string out;
        if (gm().bombFlag[slot]->rendererEnabled())
            out.append("bomb ");
        if (gm().safeFlag[slot]->rendererEnabled())
            out.append("safe ");
        if (gm().enableFlag[slot]->rendererEnabled())
            out.append("enable ");
        return out;
    };
    const std::vector<std::string> expected{"", "safe ", "safe ", "enable ", "",
                                            "", "",      "",      "",        ""};
    ASSERT_EQ(gm().hand.playerCard.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Card& c = (gm().hand.playerCard)[i];
        EXPECT_EQ(shown(i), expected[i]) << "slot " << i << ": " << c.fileName;
        if (c.number == Card::BombMonth || c.number == Card::BonusMonth) {
            EXPECT_FALSE(c.safe || c.enable || c.bomb) << c.fileName;
        }
    }
}

}  // namespace
