// The game stops while its window is minimised: the frame loop steps no world, so the
// game clock, the opponent and every animation stand still, and the sound is muted.
//
// `MinimiseWatch` follows the window's minimised state from SDL's window events as they
// are queued (an event watch), so that the input pump needs to know nothing of it.
// `SoundHold` mutes the audio for as long as it lives and gives back the volume there was.
#pragma once

#include <SDL.h>

#include <atomic>

#include "engine/Services.h"

namespace platform {

class MinimiseWatch {
  public:
    MinimiseWatch();
    MinimiseWatch(const MinimiseWatch&) = delete;
    MinimiseWatch& operator=(const MinimiseWatch&) = delete;
    ~MinimiseWatch();

    /// True from a MINIMIZED event of the window until it is restored (or maximised).
    [[nodiscard]] bool minimised() const { return minimised_; }

  private:
    static int onEvent(void* self, SDL_Event* event);

    std::atomic<bool> minimised_{false};  // events may be queued from any thread
};

class SoundHold {
  public:
    /// Mutes `audio` (none: nothing to mute).
    explicit SoundHold(engine::AudioService* audio);
    SoundHold(const SoundHold&) = delete;
    SoundHold& operator=(const SoundHold&) = delete;
    /// Gives back the volume it had.
    ~SoundHold();

  private:
    engine::AudioService* audio_;
    float volume_ = 0;
};

}  // namespace platform
