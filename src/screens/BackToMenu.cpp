/*
 * Swaps the page for its loading picture in a coroutine that loads the menu a frame later, started
 * only while the caller's latch is unset.
 */
#include "screens/BackToMenu.h"

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/World.h"

namespace {

engine::Routine showLoadingThenLoadMenu(engine::World& world) {
    // A missing object is skipped, so the menu still loads.
    if (engine::GameObject* group = world.find("Group"))
        world.destroy(*group);
    if (engine::GameObject* loading = world.find("Loading"))
        loading->setRendererEnabled(true);
    // The picture needs a drawn frame of its own before the load.
    co_await engine::nextFrame();
    world.loadScene("Scene_MainMenu");
}

}  // namespace

void leaveForMenuOnce(engine::Behaviour& page, bool& latch) {
    if (latch)
        return;
    // Nothing here clears the latch; the page resets it before it can leave again.
    latch = true;
    page.startRoutine(showLoadingThenLoadMenu(page.world()));
}
