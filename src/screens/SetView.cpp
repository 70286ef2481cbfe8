#include "screens/SetView.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "screens/ScreenFit.h"

void SetView::awake() {
    const float r = screenOverLayout(world().screenWidth(), world().screenHeight(), LayoutAspect);
    rect = fitRect(rect, r);
    // The engine draws the camera into the largest rectangle of its shape centred on the
    // screen, which is this one; the bars around it are the camera's clear colour.
    if (auto& camera = gameObject().camera()) {
        camera->aspect = LayoutAspect;
        camera->clear = engine::Color{0, 0, 0, 1};
    }
}
