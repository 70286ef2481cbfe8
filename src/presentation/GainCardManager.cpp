#include "presentation/GainCardManager.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/World.h"

namespace {

enum Row : std::size_t { GwangRow = 0, TenRow = 1, FiveRow = 2, PiRow = 4 };

// The gap between neighbours in a row: the more cards, the closer they lie.
float rowStep(Row row, std::size_t n) {
    switch (row) {
        case GwangRow:
            return n < 4 ? 0.15f : 0.08f;
        case TenRow:
            return n < 6 ? 0.15f : 0.08f;
        case FiveRow:
            if (n < 6)
                return 0.15f;
            return n < 8 ? 0.12f : 0.08f;
        case PiRow:
            // Fifteen pi close up further than sixteen: they lie as tight as twenty.
            if (n < 11)
                return 0.2f;
            if (n < 15)
                return 0.16f;
            if (n == 15)
                return 0.073f;
            return n < 20 ? 0.095f : 0.073f;
    }
    return 0.2f;
}

}  // namespace

void GainCardManager::reDraw(const std::vector<Card>& cardList, int who) {
    // Sort the captured cards into their rows; any other worth stays out of the layout.
    Gwang.clear();
    TenGGeok.clear();
    FiveGGeok.clear();
    Pi.clear();
    for (const Card& card : cardList) {
        if (card.values == 4) {
            FiveGGeok.push_back(card);
        } else if (card.values == 8) {
            TenGGeok.push_back(card);
        } else if (card.values == 16) {
            Gwang.push_back(card);
        } else if (card.values <= 3) {
            Pi.push_back(card);
        }
    }

    // Triple pi head the pi row, then double pi, then single pi.
    std::stable_sort(Pi.begin(), Pi.end(), Desc{});

    const bool moves = who == 1 || who == 2;
    const auto& anchors = who == 2 ? playerDeck : npcDeck;
    auto layRow = [&](const std::vector<Card>& cards, Row row) {
        const float step = rowStep(row, cards.size());
        for (std::size_t i = 0; i < cards.size(); ++i) {
            engine::GameObject* object = world().find(cards[i].fileName + "(Clone)");
            if (object == nullptr)
                continue;
            // Captured cards are shown and can no longer be touched.
            object->setRendererEnabled(true);
            object->setColliderEnabled(false);
            if (!moves)
                continue;
            // Each later card lies further right and nearer, over the one before it.
            const float offset = step * static_cast<float>(i);
            object->setScale(CapturedScale);
            world().moveTo(*object,
                           {.target = anchors[row] + engine::Vec3{offset, 0.0f, -offset},
                            .duration = SlideTime,
                            .easing = engine::Easing::EaseOutExpo},
                           this);
        }
    };
    layRow(Gwang, GwangRow);
    layRow(TenGGeok, TenRow);
    layRow(FiveGGeok, FiveRow);
    layRow(Pi, PiRow);
}
