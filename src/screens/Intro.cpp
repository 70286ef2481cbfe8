#include "screens/Intro.h"

#include "engine/GameObject.h"
#include "screens/MainMenu.h"

void Intro::start() {
    if (MainMenu::bCloseIntro)
        return;
    second = 2;
    startTicking();
}

void Intro::startTicking() {
    timer_ = invokeRepeating(0.5, 1, [this] { CountDown(); });
}

void Intro::CountDown() {
    const int was = second--;
    if (was != 1) {
        gameObject().setRendererEnabledRecursive(false);
        return;
    }
    gameObject().setRendererEnabledRecursive(true);
    // A new round: the line stays up for the half second until its first tick.
    cancelTimer(timer_);
    second = 2;
    startTicking();
}
