/*
 * Keeps two item buttons in step with the save record and the table's guards. Waking finds the
 * scene objects and installs the default guards, starting finds the controller they ask, and each
 * update hands count and usability to show, which changes the objects only when a value differs
 * from the one last shown.
 */
#include "table/ItemButtons.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "persistence/FileManager.h"
#include "table/GameManager.h"

namespace {

/// A button that cannot act is drawn in grey and half faded, its badge with it.
constexpr engine::Color Lit{};
constexpr engine::Color Dimmed{0.55f, 0.55f, 0.55f, 0.7f};

}  // namespace

void ItemButtons::awake() {
    engine::World& w = world();
    items_[Undo] = Item{w.find(UndoButton), w.find(UndoCount)};
    items_[SeePile] = Item{w.find(SeePileButton), w.find(SeePileCount)};
    // The guards capture this and read table_ when called, so they can be installed before start()
    // sets it; until then they answer false.
    undoUsable = [this] { return table_ != nullptr && table_->canUndo(); };
    seePileUsable = [this] { return table_ != nullptr && table_->canSeePile(); };
}

void ItemButtons::start() {
    table_ = world().findComponent<GameManager>();
}

void ItemButtons::update() {
    // The record exists once the table has read it; until then no item is counted.
    const FileManager* files = FileManager::existingInstance();
    const DataEntry* record =
        files != nullptr && !files->userdata.empty() ? &files->userdata.front() : nullptr;
    // Calling an empty std::function throws, so a cleared guard is tested first and counts as not
    // usable.
    show(items_[Undo], record != nullptr ? record->countRollback : 0, undoUsable && undoUsable());
    show(items_[SeePile], record != nullptr ? record->countSeePile : 0,
         seePileUsable && seePileUsable());
}

void ItemButtons::show(Item& item, int count, bool usable) {
    if (item.button == nullptr)
        return;
    if (count != item.shownCount && item.count != nullptr) {
        item.count->setText(std::to_string(count));
        item.shownCount = count;
    }
    if (static_cast<int>(usable) != item.shownUsable) {
        item.button->setTint(usable ? Lit : Dimmed);
        item.button->setColliderEnabled(usable);
        if (item.count != nullptr)
            item.count->setTint(usable ? Lit : Dimmed);
        item.shownUsable = static_cast<int>(usable);
    }
}
