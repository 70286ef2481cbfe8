// The small questions laid over the table during a hand (go or stop, four of a month,
// the September animal) and the result popup that closes it: created from their
// resources, their buttons pointed at the match controller, and removed again.
#pragma once

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}

/// The in-game popups, by the number the hand records when it opens one.
enum class Popup {
    GoStop = 1,
    FourOfAMonth = 2,
    SeptemberAnimal = 3,  // counting the September animal as double pi or as a ten
    Result = 5,           // the result of the hand
};

class PopUpManager : public engine::Behaviour {
  public:
    /// Every in-game popup carries this tag; so do the cards of a four-of-a-month notice.
    static constexpr const char* Tag = "Player";
    /// The object whose handlers answer the popups' buttons: the match controller's.
    static constexpr const char* HandlerObject = "GameObject";

    /// Creates the popup of kind `sel`. Returns its root, or none for any other value (or
    /// a popup missing from the resources). A button the popup lacks is skipped.
    engine::GameObject* draw(Popup sel);
    /// Removes one popup, if there is any.
    void destroy();
    /// Removes every object tagged "Player".
    void destroyAll();
};
