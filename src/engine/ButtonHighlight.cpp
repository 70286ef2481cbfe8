// The buttons a player reaches without touching them: the one under the mouse lights up,
// the arrows move a selection over the buttons of the popup on top (lit the same way),
// Enter presses the selected one and the back key the popup's cancelling one.
#include <algorithm>
#include <cmath>

#include "engine/World.h"

namespace engine {
namespace {

bool pressable(const GameObject& o) {
    return o.button().has_value() && o.activeInHierarchy() && o.rendererEnabled() &&
           o.colliderEnabled() && !o.destroyPending();
}

void collectButtons(GameObject& object, std::vector<GameObject*>& out) {
    for (GameObject* child : object.children()) {
        if (pressable(*child))
            out.push_back(child);
        collectButtons(*child, out);
    }
}

/// The first shown of the modal's Enter buttons, or none.
const GameObject* mainButton(const GameObject& modal) {
    for (const std::string& name : modal.enterButtons()) {
        const GameObject* button = modal.findChild(name);
        if (button != nullptr && pressable(*button))
            return button;
    }
    return nullptr;
}

}  // namespace

std::vector<GameObject*> World::pressableButtons(const GameObject& modal) const {
    std::vector<GameObject*> buttons;
    collectButtons(const_cast<GameObject&>(modal), buttons);
    // As they stand on the screen: a row left to right; rows from the top down.
    std::stable_sort(buttons.begin(), buttons.end(), [](const GameObject* a, const GameObject* b) {
        const Vec3 pa = a->worldPosition();
        const Vec3 pb = b->worldPosition();
        if (std::abs(pa.y - pb.y) > 0.2f)
            return pa.y > pb.y;
        return pa.x < pb.x;
    });
    return buttons;
}

void World::updateButtonHighlight(const InputState& previous) {
    // A move of the mouse hands the light back to it; a press of ours goes down on a
    // button and comes back, which is no move.
    const bool moved = !(input_.pointerScreen == previous.pointerScreen) && !input_.pointerDown &&
                       !input_.pointerUp;
    const GameObject* modal = topModal();
    std::vector<GameObject*> buttons;
    if (modal != nullptr)
        buttons = pressableButtons(*modal);
    auto at = std::find_if(buttons.begin(), buttons.end(),
                           [this](const GameObject* b) { return b->id() == selectedButton_; });
    // The selection lives on its popup only, while its button can be pressed.
    if (moved || at == buttons.end())
        selectedButton_ = 0;
    if (!buttons.empty() && (input_.keyPressed == Key::Left || input_.keyPressed == Key::Right)) {
        const auto count = static_cast<std::ptrdiff_t>(buttons.size());
        std::ptrdiff_t index = -1;
        if (selectedButton_ != 0) {
            index = at - buttons.begin();
            index += input_.keyPressed == Key::Right ? 1 : -1;
        } else if (const GameObject* main = mainButton(*modal)) {
            // The first arrow lands on the popup's main answer (for the exit question,
            // staying), so that a key pressed by habit never picks the other one.
            index = std::find(buttons.begin(), buttons.end(), main) - buttons.begin();
        } else {
            index = input_.keyPressed == Key::Right ? 0 : count - 1;
        }
        index = std::clamp<std::ptrdiff_t>(index, 0, count - 1);
        selectedButton_ = buttons[static_cast<std::size_t>(index)]->id();
    }

    ObjectId lit = selectedButton_;
    if (lit == 0) {
        const std::optional<RayHit> hit = raycast(input_.pointerScreen);
        if (hit && hit->object->lightsUp() && hit->object->rendererEnabled())
            lit = hit->object->id();
    }
    if (lit != highlighted_) {
        highlighted_ = lit;
        noteChange();
    }
}

void World::pressBackButton() {
    if (!input_.backPressed)
        return;
    const GameObject* modal = topModal();
    if (modal == nullptr || modal->backButton().empty())
        return;
    if (const GameObject* button = modal->findChild(modal->backButton()))
        pressObject(*button);
}

}  // namespace engine
