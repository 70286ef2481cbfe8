// A game table for the presentation tests: the banners and indicator rows under their
// scene names, card objects on demand, and the match controller on "GameObject" with
// its start-up and input switched off, its fields pointed at those objects by hand.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "engine/GameObject.h"
#include "engine/HeadlessWorld.h"
#include "presentation/GainCardManager.h"
#include "presentation/PopUpManager.h"
#include "table/GameManager.h"

namespace presentation_test {

struct BannerField {
    const char* name;
    engine::GameObject* GameManager::*field;
};

// Every banner object of the game scene (the undo animation among them).
inline const std::array<BannerField, 17> SingleBanners{{
    {"Show_Godori", &GameManager::showGodori},
    {"Show_Hongdan", &GameManager::showHongdan},
    {"Show_Chungdan", &GameManager::showChungdan},
    {"Show_Chodan", &GameManager::showChodan},
    {"Show_Bomb", &GameManager::showBomb},
    {"Show_Hundle", &GameManager::showHundle},
    {"Show_GetPi", &GameManager::showGetPi},
    {"show_ssul", &GameManager::showSsul},
    {"show_ddadak", &GameManager::showDdadak},
    {"show_jjock", &GameManager::showJjock},
    {"show_bbuck", &GameManager::showBbuck},
    {"Show_Stop", &GameManager::showStop},
    {"Show_Go", &GameManager::showGo},
    {"Show_wait", &GameManager::showWait},
    {"Show_ThreeBbuck", &GameManager::showThreeBbuck},
    {"Show_SelfBbuck", &GameManager::showSelfbbuck},
    {"itemTime", &GameManager::itemTime},
}};
inline const std::array<const char*, 3> GwangBanners{"Show_3Gwang", "Show_4Gwang", "Show_5Gwang"};

struct IndicatorRow {
    std::string stem;  // the object names are the stem and the count
    std::size_t size;
};
// The rows of both sides: go (0 to 8) and the four sets (0 to 3).
inline const std::array<IndicatorRow, 10> IndicatorRows{{
    {"idc_npc_go_", 9},
    {"idc_player_go_", 9},
    {"idc_npc_godori_", 4},
    {"idc_player_godori_", 4},
    {"idc_npc_hongdan_", 4},
    {"idc_player_hongdan_", 4},
    {"idc_npc_chungdan_", 4},
    {"idc_player_chungdan_", 4},
    {"idc_npc_chodan_", 4},
    {"idc_player_chodan_", 4},
}};

class TableTest : public ::testing::Test {
  protected:
    TableTest() {
        GameManager::resetRunState();
        engine::World& w = hw.world();
        for (const auto& banner : SingleBanners)
            w.createObject(banner.name).setRendererEnabled(false);
        for (const char* name : GwangBanners)
            w.createObject(name).setRendererEnabled(false);
        for (const auto& row : IndicatorRows) {
            for (std::size_t i = 0; i < row.size; ++i)
                w.createObject(row.stem + std::to_string(i)).setRendererEnabled(false);
        }

        engine::GameObject& controller = w.createObject("GameObject");
        gainCards = &controller.addComponent<GainCardManager>();
        popups = &controller.addComponent<PopUpManager>();
        gm = &controller.addComponent<GameManager>();
        gm->setEnabled(false);  // no start-up of a hand, no input

        gm->gainCardManager = gainCards;
        gm->popUpManager = popups;
        for (const auto& banner : SingleBanners)
            gm->*banner.field = w.find(banner.name);
        for (std::size_t i = 0; i < GwangBanners.size(); ++i)
            gm->showGwang[i] = w.find(GwangBanners[i]);
        wireRow(gm->idc_npc_go, "idc_npc_go_");
        wireRow(gm->idc_player_go, "idc_player_go_");
        wireRow(gm->idc_npc_godori, "idc_npc_godori_");
        wireRow(gm->idc_player_godori, "idc_player_godori_");
        wireRow(gm->idc_npc_hongdan, "idc_npc_hongdan_");
        wireRow(gm->idc_player_hongdan, "idc_player_hongdan_");
        wireRow(gm->idc_npc_chungdan, "idc_npc_chungdan_");
        wireRow(gm->idc_player_chungdan, "idc_player_chungdan_");
        wireRow(gm->idc_npc_chodan, "idc_npc_chodan_");
        wireRow(gm->idc_player_chodan, "idc_player_chodan_");
    }

    /// Every banner object's name.
    [[nodiscard]] static std::vector<std::string> allBanners() {
        std::vector<std::string> names;
        for (const auto& banner : SingleBanners)
            names.emplace_back(banner.name);
        names.insert(names.end(), GwangBanners.begin(), GwangBanners.end());
        return names;
    }
    /// The names among `names` whose objects are showing.
    [[nodiscard]] std::set<std::string> showing(const std::vector<std::string>& names) {
        std::set<std::string> on;
        for (const auto& name : names) {
            const engine::GameObject* o = hw.world().find(name);
            if (o != nullptr && o->rendererEnabled())
                on.insert(name);
        }
        return on;
    }
    void showAll(const std::vector<std::string>& names, bool on = true) {
        for (const auto& name : names)
            hw.world().find(name)->setRendererEnabled(on);
    }

    /// The deck's cards of these names, each with its scene object (shown nowhere yet,
    /// touchable, at the pile).
    std::vector<Card> cards(const std::vector<std::string>& names) {
        std::vector<Card> out;
        for (const auto& name : names) {
            auto card = deckCard(name);
            EXPECT_TRUE(card) << name;
            if (!card)
                continue;
            if (hw.world().find(name + "(Clone)") == nullptr) {
                engine::GameObject& o = hw.world().createObject(name + "(Clone)");
                o.setRendererEnabled(false);
                o.setPosition(PilePosition);
            }
            out.push_back(*card);
        }
        return out;
    }
    [[nodiscard]] engine::GameObject& objectOf(const Card& card) {
        return *hw.world().find(card.fileName + "(Clone)");
    }

    engine::HeadlessWorld hw;
    GameManager* gm = nullptr;
    GainCardManager* gainCards = nullptr;
    PopUpManager* popups = nullptr;

  private:
    template <std::size_t N>
    void wireRow(std::array<engine::GameObject*, N>& row, const std::string& stem) {
        for (std::size_t i = 0; i < N; ++i)
            row[i] = hw.world().find(stem + std::to_string(i));
    }
};

}  // namespace presentation_test
