// Input as small event values from the backend (or a test), turned into one snapshot per
// frame: the pointer (mouse or touch) and the device's back key (Escape on a desktop).
#pragma once

#include <vector>

#include "engine/Math.h"

namespace engine {

struct InputEvent {
    enum class Kind { PointerDown, PointerUp, PointerMove, BackDown, BackUp, Quit };
    Kind kind;
    Vec2 screen;  // pixels from the window's top-left corner, for pointer events
};

/// What the game reads in a frame. A press is always seen held in its own frame, however
/// quickly it was let go.
struct InputState {
    bool pointerHeld = false;
    bool pointerDown = false;  // went down during the frame (and so is held in it)
    bool pointerUp = false;    // went up during the frame
    Vec2 pointerScreen;        // the pointer's last position, pixels from the top-left
    Vec2 pointerDownScreen;    // where it last went down
    bool backHeld = false;
    bool backPressed = false;  // went down during the frame

    friend bool operator==(const InputState&, const InputState&) = default;
};

/// Events gathered between frames; `snapshot` takes them into the frame's state.
class InputQueue {
  public:
    void push(InputEvent e) { pending_.push_back(e); }
    [[nodiscard]] bool empty() const { return pending_.empty(); }
    /// Folds the pending events into a new state, up to and including the first press
    /// (of the pointer or the back key); what came after it waits for the next frame.
    /// So a tap that went down and up between two frames is a press held for one frame
    /// and let go in the next, and two taps of one frame are two presses, a frame apart:
    /// no press is lost at any frame rate.
    InputState snapshot(const InputState& previous, bool& quitRequested);

  private:
    std::vector<InputEvent> pending_;
};

}  // namespace engine
