/*
 * Sets the caller's latch before anything else, then swaps the page for its loading picture and
 * loads the menu scene.
 */
#include "screens/BackToMenu.h"

#include "engine/GameObject.h"
#include "engine/World.h"

void leaveForMenuOnce(engine::World& world, bool& latch) {
    if (latch)
        return;
    latch = true;
    if (engine::GameObject* group = world.find("Group"))
        world.destroy(*group);
    if (engine::GameObject* loading = world.find("Loading"))
        loading->setRendererEnabled(true);
    world.loadScene("Scene_MainMenu");
}
