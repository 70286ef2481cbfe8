/*
 * Counts timer ticks, then loads the next scene if there is one, or else the menu.
 */
#include "screens/Notice.h"

#include "engine/Log.h"
#include "engine/World.h"

void Notice::start() {
    invokeRepeating(0.5, 1, [this] { CountDown(); });
}

void Notice::CountDown() {
    // The old value decides: 2 waits, 1 leaves, later ones do nothing.
    const int was = second--;
    if (was != 1)
        return;
    // The second tick, 1.5 s after the notice came up.
    if (world().hasScene(NextScene)) {
        world().loadScene(NextScene);
    } else {
        engine::logLine("notice: no scene 'MainMenu'; going to the main menu scene");
        world().loadScene(MenuScene);
    }
}
