/*
 * Finds the popup's numbered text pairs, empties them, and writes the lines into as few rows as
 * two columns allow. The pairs are collected in number order and then read as one column after the
 * other, so an index gives both column and row. Only heights are moved.
 */
#include "table/ScoreLinesText.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"

namespace {

struct Slot {
    engine::GameObject* label = nullptr;
    engine::GameObject* points = nullptr;
};

// Counts up from 0 and stops at the first number that lacks either text, so a gap hides the slots
// after it.
std::vector<Slot> slotsOf(const engine::GameObject& popup) {
    std::vector<Slot> slots;
    for (int i = 0;; ++i) {
        std::string label = "textScoreLine";
        std::string points = "textScorePoints";
        Slot slot{popup.findChild(label.append(std::to_string(i))),
                  popup.findChild(points.append(std::to_string(i)))};
        if (slot.label == nullptr || slot.points == nullptr)
            return slots;
        slots.push_back(slot);
    }
}

/// The text a line's points are written as: "3점", or "+2" for the Go bonus.
std::string pointsText(const ScoreLine& line) {
    std::string text = line.goBonus ? "+" : "";
    text.append(std::to_string(line.points));
    return line.goBonus ? text : text.append("점");
}

}  // namespace

int showScoreLines(engine::GameObject& popup, const std::vector<ScoreLine>& lines) {
    const std::vector<Slot> slots = slotsOf(popup);
    const std::size_t rows = slots.size() / 2;  // the left column, then the right
    // The row step is measured between slots 0 and 1, so a column needs two rows. Returning here
    // leaves the old texts as they were.
    if (rows < 2) {
        return 0;
    }
    // The slots as the popup lays them out: rows evenly spaced, columns side by side.
    const engine::Vec3 topLeft = slots[0].label->position();
    const float rowStep = topLeft.y - slots[1].label->position().y;
    const float boxMiddle = topLeft.y - rowStep * static_cast<float>(rows - 1) / 2.0f;

    const std::size_t shown = std::min(lines.size(), rows * 2);
    const std::size_t rowsUsed = (shown + 1) / 2;
    for (const Slot& slot : slots) {
        slot.label->setText(std::string());
        slot.points->setText(std::string());
    }
    for (std::size_t index = 0; index < shown; ++index) {
        const std::size_t column = index / rowsUsed;
        const std::size_t row = index % rowsUsed;
        const Slot& slot = slots[column * rows + row];
        engine::GameObject* points = slot.points;
        slot.label->setText(lines[index].label);
        points->setText(pointsText(lines[index]));
        // The rows used are centred in the box.
        const float y = boxMiddle + rowStep * (static_cast<float>(rowsUsed - 1) / 2.0f -
                                               static_cast<float>(row));
        for (engine::GameObject* text : {slot.label, points}) {
            engine::Vec3 at = text->position();
            at.y = y;
            text->setPosition(at);
        }
    }
    return static_cast<int>(shown);
}
