// The small questions laid over the table during a hand (go or stop, four of a month,
// the September animal) and the result popup that closes it: created from their
// resources, their buttons pointed at the match controller, and removed again.
#pragma once

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}

class PopUpManager : public engine::Behaviour {
  public:
    /// Every in-game popup carries this tag; so do the cards of a four-of-a-month notice.
    static constexpr const char* Tag = "Player";
    /// The object whose handlers answer the popups' buttons: the match controller's.
    static constexpr const char* HandlerObject = "GameObject";

    /// Creates the popup of kind `sel`: 1 go or stop, 2 four of a month, 3 the September
    /// animal, 5 the result of the hand. Returns its root, or none for any other kind
    /// (or a popup missing from the resources). A button the popup lacks is skipped.
    engine::GameObject* draw(int sel);
    /// Removes one popup, if there is any.
    void destroy();
    /// Removes every object tagged "Player".
    void destroyAll();
};
