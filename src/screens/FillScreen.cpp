/*
 * Works out the fitted view once, at start, and gives the camera the layout's aspect, not the
 * screen's.
 */
#include "screens/FillScreen.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "screens/ScreenFit.h"

void FillScreen::start() {
    const float r = screenOverLayout(world().screenWidth(), world().screenHeight(), LayoutAspect);
    rect = fitRect(engine::Rect{0, 0, 1, 1}, r);
    if (auto& camera = gameObject().camera())
        camera->aspect = LayoutAspect;
}
