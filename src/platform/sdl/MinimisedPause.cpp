/*
 * Turns SDL's minimise and restore events into a flag to poll, and silences the sound for the
 * length of a scope.
 */
#include "platform/sdl/MinimisedPause.h"

namespace platform {

MinimiseWatch::MinimiseWatch() {
    SDL_AddEventWatch(&MinimiseWatch::onEvent, this);
}

MinimiseWatch::~MinimiseWatch() {
    // SDL finds the watch by the same function and pointer it was added with; left registered, it
    // would write to a destroyed object.
    SDL_DelEventWatch(&MinimiseWatch::onEvent, this);
}

int MinimiseWatch::onEvent(void* self, SDL_Event* event) {
    if (event->type != SDL_WINDOWEVENT)
        return 0;
    auto* watch = static_cast<MinimiseWatch*>(self);
    switch (event->window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            watch->minimised_ = true;
            break;
        // A window comes back from the task bar restored, or maximised when it was.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            watch->minimised_ = false;
            break;
        default:
            break;
    }
    // SDL ignores what an event watch returns, so 0 drops no event.
    return 0;
}

SoundHold::SoundHold(engine::AudioService* audio) : audio_(audio) {
    if (audio_ == nullptr)
        return;
    // Read before muting, or the destructor would give back 0. A volume set during the hold is
    // overwritten at its end.
    volume_ = audio_->volume();
    audio_->setVolume(0);
}

SoundHold::~SoundHold() {
    if (audio_ != nullptr)
        audio_->setVolume(volume_);
}

}  // namespace platform
