// Input as small event values from the backend (or a test), turned into one snapshot per
// frame: the pointer (mouse or touch), the device's back key (Escape on a desktop) and
// the few keys of a keyboard the game can be played with.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

/// The keyboard keys the engine passes on: the digits, the arrows across, Enter and the
/// letters of the table's answers and items. A backend maps its own key codes onto these.
enum class Key : std::uint8_t {
    None,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Left,
    Right,
    Enter,
    G,  // Go
    S,  // Stop
    P,  // the September animal as double pi
    T,  // the September animal kept a ten
    U,  // take back the last move
    L,  // look at the pile's top card, and put it back
};

/// The key of a digit ('0' to '9'), or `Key::None`.
[[nodiscard]] constexpr Key digitKey(int digit) {
    return digit >= 0 && digit <= 9 ? static_cast<Key>(static_cast<int>(Key::Digit0) + digit)
                                    : Key::None;
}
/// The digit of a digit key, or -1.
[[nodiscard]] constexpr int keyDigit(Key key) {
    const int d = static_cast<int>(key) - static_cast<int>(Key::Digit0);
    return key >= Key::Digit0 && key <= Key::Digit9 ? d : -1;
}

struct InputEvent {
    enum class Kind { PointerDown, PointerUp, PointerMove, BackDown, BackUp, KeyDown, Quit };
    Kind kind;
    Vec2 screen;          // pixels from the window's top-left corner, for pointer events
    Key key = Key::None;  // for KeyDown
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
    bool backPressed = false;    // went down during the frame
    Key keyPressed = Key::None;  // a key that went down during the frame (one a frame)

    friend bool operator==(const InputState&, const InputState&) = default;
};

/// Events gathered between frames; `snapshot` takes them into the frame's state.
class InputQueue {
  public:
    void push(InputEvent e) { pending_.push_back(e); }
    [[nodiscard]] bool empty() const { return pending_.empty(); }
    /// Folds the pending events into a new state, up to and including the first press
    /// (of the pointer, the back key or another key); what came after it waits for the next frame.
    /// So a tap that went down and up between two frames is a press held for one frame
    /// and let go in the next, and two taps of one frame are two presses, a frame apart:
    /// no press is lost at any frame rate.
    InputState snapshot(const InputState& previous, bool& quitRequested);

  private:
    std::vector<InputEvent> pending_;
};

}  // namespace engine
