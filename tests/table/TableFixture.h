// A headless game scene with the real content: the table a player sees, driven on the
// virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "presentation/CardInit.h"
#include "content/AssetDirectory.h"
#include "content/GameContent.h"
#include "engine/HeadlessWorld.h"
#include "engine/Random.h"
#include "table/GameManager.h"
#include "persistence/FileManager.h"

// Builds a new headless world for each test and drops it afterwards, so that a test can play the
// real table from a known seed. CardInit and GameManager hold run state in statics that outlive a
// world, so SetUp clears it before the content is installed. The tests then call boot to load the
// scene, and gm and cards find their components only after that. A test that needs a certain deal
// calls stack before boot.
class GameTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dataDir = std::filesystem::temp_directory_path() /
                  ("gostop-table-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // The directory is named after the test, so a rerun would otherwise start with the files
        // of the run before.
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        // The seed is read here, so a test that changes it must call TearDown and SetUp again
        // before it counts.
        engine::Random::setRunSeed(seed);
        CardInit::resetRunState();
        GameManager::resetRunState();
        std::string error;
        // Being static, the content is loaded once for all tests of the process; a failed load
        // leaves it empty and the next test tries again.
        static std::optional<content::GameContent> loaded;
        if (!loaded)
            loaded = content::GameContent::load(content::defaultAssetDir(), error);
        ASSERT_TRUE(loaded) << error;
        hw = std::make_unique<engine::HeadlessWorld>();
        hw->world().services().dataDir = dataDir;
        hw->platform().prefs.setInt("Gamespeed", 2);
        hw->platform().prefs.setInt("Sound", 1);
        hw->platform().prefs.setInt("Vib", 1);
        loaded->install(hw->world());
    }
    void TearDown() override {
        // A stacked deal that was never dealt would otherwise wait in CardInit for the next test.
        CardInit::stackNextDeal(std::nullopt);
        hw.reset();
        engine::Random::setRunSeed(std::nullopt);
    }

    void boot() { hw->boot("Scene_Main"); }
    GameManager& gm() { return *hw->world().findComponent<GameManager>(); }
    CardInit& cards() { return *hw->world().findComponent<CardInit>(); }
    /// Runs until the deal has handed the first turn out.
    bool dealt(double maxSec = 20) {
        return hw->runUntil([] { return GameManager::turn != 0; }, maxSec);
    }

    /// Stacks the next deal: the given hands and floor, the pile made of every other card
    /// with `pileTop` (in order, the last one on top) at its top.
    static void stack(std::vector<std::string> player, std::vector<std::string> npc,
                      std::vector<std::string> floor, std::vector<std::string> pileTop = {}) {
        CardInit::StackedDeal deal{player, npc, floor, {}};
        std::set<std::string> used(player.begin(), player.end());
        used.insert(npc.begin(), npc.end());
        used.insert(floor.begin(), floor.end());
        used.insert(pileTop.begin(), pileTop.end());
        // The cards not named keep their deck order below pileTop. With pileTop {"5-4", "13-1"}
        // the first flip is 13-1 and the second 5-4.
        for (const Card& c : buildDeck()) {
            if (!used.contains(c.fileName))
                deal.pile.push_back(c.fileName);
        }
        deal.pile.insert(deal.pile.end(), pileTop.begin(), pileTop.end());
        // A failed check returns from here before the deal is stacked.
        ASSERT_EQ(CardInit::validateStackedDeal(deal), "");
        CardInit::stackNextDeal(deal);
    }
    static std::vector<std::string> names(const std::vector<Card>& cards) {
        std::vector<std::string> out;
        for (const Card& c : cards)
            out.push_back(c.fileName);
        return out;
    }
    std::vector<engine::RecordedEvent> events(const std::string& kind) {
        return hw->record().ofKind(kind);
    }

    std::uint64_t seed = 11;
    std::filesystem::path dataDir;
    std::unique_ptr<engine::HeadlessWorld> hw;
};
