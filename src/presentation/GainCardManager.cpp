#include "presentation/GainCardManager.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "presentation/CardObject.h"

namespace {

enum Row : std::size_t { GwangRow = 0, TenRow = 1, FiveRow = 2, PiRow = 4 };

// The usual gap between neighbours in a row: the more cards, the closer they lie.
float usualStep(Row row, std::size_t n) {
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

// A row's place among the count labels: the pi row's label comes fourth.
std::size_t labelIndex(Row row) {
    return row == PiRow ? 3 : static_cast<std::size_t>(row);
}

// Where an object's picture begins on the left; a plain text counts from its position.
float leftEdge(const engine::GameObject& object) {
    const float x = object.worldPosition().x;
    if (!object.sprite())
        return x;
    return x - object.sprite()->size.x * std::abs(object.worldScale().x) / 2.0f;
}

}  // namespace

float GainCardManager::rowEnd(std::size_t row, const std::array<engine::Vec3, 5>& anchors,
                              const std::array<const char*, 4>& labels, float cardHalfWidth) const {
    // The pi row may reach the edge of what the camera shows.
    if (row == PiRow) {
        if (world().mainCamera() == nullptr)
            return std::numeric_limits<float>::infinity();
        const engine::Rect view = world().cameraView();
        return view.x + view.width - RowGap;
    }
    // Any other row stops before the next row's first card and its count label.
    const std::size_t next = row == FiveRow ? PiRow : row + 1;
    float end = anchors[next].x - cardHalfWidth;
    if (const engine::GameObject* label = world().find(labels[labelIndex(static_cast<Row>(next))]))
        end = std::min(end, leftEdge(*label));
    return end - RowGap;
}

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
    const auto& anchors = who == 2 ? playerRowAnchors : npcRowAnchors;
    const auto& labels = who == 2 ? playerCountLabels : npcCountLabels;
    auto layRow = [&](const std::vector<Card>& cards, Row row) {
        std::vector<engine::GameObject*> objects;
        float halfWidth = 0;
        for (const Card& card : cards) {
            engine::GameObject* object = cardObject(world(), card);
            objects.push_back(object);
            if (object != nullptr && object->sprite())
                halfWidth = std::max(halfWidth, object->sprite()->size.x * CapturedScale.x / 2);
        }
        // The usual spacing, closed up where the last card would reach past the row's end.
        // A full row whose usual spacing would leave little more than the month corners
        // showing opens up into the room it has, as far as a readable spacing.
        float step = usualStep(row, cards.size());
        if (cards.size() > 1) {
            const float room = rowEnd(row, anchors, labels, halfWidth) - halfWidth - anchors[row].x;
            const float fits = room / static_cast<float>(cards.size() - 1);
            step = std::clamp(fits, 0.0f, std::max(step, ReadableStep));
        }
        for (std::size_t i = 0; i < cards.size(); ++i) {
            engine::GameObject* object = objects[i];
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
