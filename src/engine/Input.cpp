/*
 * Turns the queued events into one input state per call. Held flags and pointer positions carry
 * over from the previous state, while the flags for going down or up start out false. Reading
 * stops after the first press, so the caller has to pass the last state back in for the rest to
 * fold correctly.
 */
#include "engine/Input.h"

namespace engine {

InputState InputQueue::snapshot(const InputState& previous, bool& quitRequested) {
    InputState s;
    s.pointerHeld = previous.pointerHeld;
    s.pointerScreen = previous.pointerScreen;
    s.pointerDownScreen = previous.pointerDownScreen;
    s.backHeld = previous.backHeld;
    std::size_t taken = 0;
    bool pressed = false;
    while (taken < pending_.size() && !pressed) {
        const InputEvent& e = pending_[taken++];
        switch (e.kind) {
            case InputEvent::Kind::PointerDown:
                s.pointerDown = true;
                s.pointerHeld = true;
                s.pointerScreen = e.screen;
                s.pointerDownScreen = e.screen;
                pressed = true;
                break;
            case InputEvent::Kind::PointerUp:
                s.pointerUp = true;
                s.pointerHeld = false;
                s.pointerScreen = e.screen;
                break;
            case InputEvent::Kind::PointerMove:
                s.pointerScreen = e.screen;
                break;
            case InputEvent::Kind::BackDown:
                // A repeated down event while the key is held is no new press and does not end the
                // reading.
                if (!s.backHeld) {
                    s.backPressed = true;
                    pressed = true;
                }
                s.backHeld = true;
                break;
            case InputEvent::Kind::BackUp:
                s.backHeld = false;
                break;
            case InputEvent::Kind::KeyDown:
                if (e.key != Key::None) {
                    s.keyPressed = e.key;
                    pressed = true;
                }
                break;
            case InputEvent::Kind::Quit:
                quitRequested = true;
                break;
        }
    }
    // Of down, up, down, the first call takes one event and the second call takes the other two.
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(taken));
    return s;
}

}  // namespace engine
