/*
 * Deals one hand in a headless world that holds just the objects created here, then prints the
 * cards and the floor grid as one line of JSON. Arguments are read to the end first, so a bad one
 * leaves with status 2 before the run seed is set or a world is built. The seed in use is printed
 * with the cards, including when no --seed was given.
 */
#include "tools/DealTool.h"

#include <charconv>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/HeadlessWorld.h"
#include "engine/Random.h"
#include "presentation/CardInit.h"

namespace tools {
namespace {

constexpr const char* DealUsage =
    "usage: gostop-tool deal [--seed N]\n"
    "Shuffles and deals one hand and prints the four card lists and the floor grid as JSON.\n";

nlohmann::ordered_json names(const std::vector<Card>& cards) {
    // Starting from an explicit array makes an empty list print as [] and not as null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Card& c : cards)
        list.push_back(c.fileName);
    return list;
}

// Empty cells are skipped, so a position in a row's list is not a column number. A row without
// cards still adds an empty list, which keeps the outer index equal to the grid row.
nlohmann::ordered_json gridRows(const FloorGrid& grid) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (int r = 0; r < FloorGrid::Rows; ++r) {
        nlohmann::ordered_json row = nlohmann::ordered_json::array();
        for (int c = 0; c < FloorGrid::StackDepth; ++c) {
            const Card& cell = grid.at(r, c);
            if (cell.isCard())
                row.push_back(cell.fileName);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

int runDealTool(const std::vector<std::string>& args) {
    std::uint64_t seed = engine::Random::runSeed();
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            std::fputs(DealUsage, stdout);
            return 0;
        }
        // A --seed in last place has no value to take, so it drops through to the unknown argument
        // error.
        if (args[i] == "--seed" && i + 1 < args.size()) {
            const std::string& text = args[++i];
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
            // Both tests are needed: "12x" converts to 12 without an error but stops before the
            // end of the text. A minus sign or a number beyond 64 bits fails in from_chars itself.
            if (ec != std::errc() || end != text.data() + text.size()) {
                std::fprintf(stderr, "error: --seed wants a whole number from 0, not '%s'\n",
                             text.c_str());
                return 2;
            }
            continue;
        }
        std::fprintf(stderr, "error: unknown argument '%s' (try gostop-tool deal --help)\n",
                     args[i].c_str());
        return 2;
    }
    engine::Random::setRunSeed(seed);
    CardInit::resetRunState();

    // A bare table: the card back, the landing effect and the deck component.
    engine::HeadlessWorld hw;
    hw.world().createObject("cover");
    hw.world().createObject("beat").setRendererEnabled(false);
    CardInit& cards = hw.world().createObject("GameObject").addComponent<CardInit>();
    cards.stageInit();
    for (const Card& c : cards.getFloorCard())
        cards.addfloorCard(c);

    nlohmann::ordered_json out;
    out["seed"] = seed;
    out["player"] = names(cards.getPlayerCard());
    out["npc"] = names(cards.getNpcCard());
    out["floor"] = names(cards.getFloorCard());
    out["pile"] = names(cards.getPileCard());
    out["grid"] = gridRows(cards.floorGrid());
    std::puts(out.dump().c_str());
    return 0;
}

}  // namespace tools
