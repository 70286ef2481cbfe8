// The player's two item buttons beside his hand: the undo and the look at the pile. Each
// shows how many items are left on its badge, and stands dimmed and deaf to touches
// whenever a press would do nothing (no item left, or not the moment for it). It stands
// on the controller's object, after the controller, so that a turn the controller hands
// out in its update shows on the buttons in that same frame.
#pragma once

#include <array>
#include <functional>

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}
class GameManager;

class ItemButtons : public engine::Behaviour {
  public:
    static constexpr const char* UndoButton = "Btn_ItemTime";
    static constexpr const char* UndoCount = "ItemTimeCount";
    static constexpr const char* SeePileButton = "Btn_ItemSee";
    static constexpr const char* SeePileCount = "ItemSeeCount";

    /// Whether a press would act now; the table's controller answers by default.
    std::function<bool()> undoUsable, seePileUsable;

    void awake() override;   // finds the buttons and their badges
    void start() override;   // finds the table's controller
    void update() override;  // follows the record and the guards

  private:
    struct Item {
        engine::GameObject* button = nullptr;
        engine::GameObject* count = nullptr;
        // What the button shows now; a value none can have, so that the first frame draws.
        int shownCount = -1;
        int shownUsable = -1;
    };
    enum { Undo, SeePile };

    void show(Item& item, int count, bool usable);

    std::array<Item, 2> items_{};
    const GameManager* table_ = nullptr;
};
