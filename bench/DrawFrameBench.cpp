// The CPU cost of drawing one frame of a busy table at 540x960 with SDL's software
// renderer: fifty card sprites at their table sizes (the hands larger, the opponent's
// smaller) and a dozen texts, once every picture has been rasterised; on the camera's
// clear colour, and on a table design.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "DesktopBench.h"
#include "cards/Card.h"
#include "engine/ArtManifest.h"
#include "engine/HeadlessServices.h"
#include "engine/World.h"
#include "platform/sdl/DesktopPlatform.h"

namespace {

void layBusyTable(engine::World& world, bool onTable) {
    engine::GameObject& camera = world.createObject("Main Camera");
    camera.camera() = engine::Camera{.halfHeight = 6, .clear = {0.18f, 0.42f, 0.29f, 1}};
    camera.setPosition({0.1f, 4.1f, 0});
    if (onTable) {
        // The table design under everything, as in the game.
        engine::GameObject& table = world.createObject("floor_001");
        table.setSprite("floor_001");
        table.setPosition({0.1f, 4.1f, 5});
    }

    // Ten in each hand, the floor's thirteen slots, the pile, and captured cards.
    const std::vector<Card> deck = buildDeck();
    std::vector<std::pair<engine::Vec3, float>> places;
    for (const auto& p : playerDeck)
        places.emplace_back(p, 1.35f);
    for (const auto& p : npcDeck)
        places.emplace_back(p, 0.8f);
    for (const auto& p : floorDeck)
        places.emplace_back(p, 1.0f);
    for (int i = 0; i < 5; ++i)
        places.emplace_back(pileCardPosition(i), 1.0f);
    for (int i = 0; places.size() < deck.size(); ++i)
        places.emplace_back(engine::Vec3{-3.0f + 0.22f * static_cast<float>(i), 2.3f, -0.01f * i},
                            0.6f);
    for (std::size_t i = 0; i < deck.size(); ++i) {
        engine::GameObject& card = world.createObject(deck[i].fileName + "(Clone)");
        card.setSprite(deck[i].fileName);
        card.setPosition(places[i].first);
        card.setScale(places[i].second);
    }
    const char* texts[] = {"7점",  "2,000냥", "1억 2,000만냥", "점10냥", "3고", "피 12",
                           "광 3", "열끗 2",  "띠 4",          "x2",     "1승", "0패"};
    int row = 0;
    for (const char* t : texts) {
        engine::GameObject& label = world.createObject("text" + std::to_string(row));
        label.setText(t);
        label.textMesh()->height = 0.3f;
        label.setPosition({-2.5f + 1.0f * static_cast<float>(row % 6), row < 6 ? 7.6f : 1.9f, -2});
        ++row;
    }
}

void BM_DrawBusyTable(benchmark::State& state) {
    const bool onTable = state.range(0) != 0;
    platform::DesktopPlatform desktop;
    if (!bench::openDesktop(desktop, state))
        return;
    std::string error;
    auto manifest = engine::ArtManifest::load(bench::assetDir() / "art" / "manifest.json", error);
    if (!manifest) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::MemoryPreferenceStore prefs;
    engine::FixedClock clock;
    engine::World world(desktop.services(prefs, clock, "/nonexistent"));
    world.setManifest(&*manifest);
    world.setScreenSize(540, 960);
    layBusyTable(world, onTable);
    world.step(0);
    // Every picture is rasterised once before the measured frames.
    for (int i = 0; i < 3; ++i) {
        desktop.draw(world);
        desktop.present();
    }
    for (auto _ : state) {
        desktop.draw(world);
        desktop.present();
    }
    state.counters["objects"] = static_cast<double>(world.drawList().size());
}
// 0: on the camera's clear colour; 1: on a table design that covers the view.
BENCHMARK(BM_DrawBusyTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
