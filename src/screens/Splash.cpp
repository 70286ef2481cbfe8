/*
 * Starts one timer that loads the menu scene after ShowFor seconds.
 */
#include "screens/Splash.h"

#include "engine/World.h"

void Splash::start() {
    invokeAfter(ShowFor, [this] { MoveMenu(); });
}

void Splash::MoveMenu() {
    world().loadScene("Scene_MainMenu");
}
