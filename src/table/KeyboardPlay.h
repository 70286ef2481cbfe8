// Playing with the keyboard on a desktop. A key never calls the game: it names the object
// a finger would touch and presses it through the input queue, so the hit test, the open
// popup and the object's own handlers decide, as for a touch. On the table the digits
// play the hand cards (1 the first of the top row, 0 the tenth) and choose between the
// two floor cards of a choice; the arrows move a selection over the hand (Left and Right
// name the left and the right card of a choice) and Enter plays the selected one; G and
// S answer Go and Stop, P and T count the September animal as double pi or keep it a
// ten, U takes back the last move and L lifts the pile's top card (and puts it back).
// In the menu Enter takes the normal game of the mode popup. On a popup the arrows
// select its buttons and Enter presses the selected one, else its main button, and
// Escape answers the exit question "no" (the engine does that: see `World`).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Math.h"

class GameManager;

class KeyboardPlay : public engine::Behaviour {
  public:
    void update() override;

    /// The card the arrows have selected (a hand card, or one of the two floor cards of a
    /// choice), or none: nothing was selected, the mouse has moved since, or no card is
    /// asked for.
    [[nodiscard]] engine::GameObject* selectedCard() const;

  private:
    /// What the table asks the player for, as far as keys go.
    enum class Ask { Nothing, HandCard, FloorChoice };

    void tableKey(engine::Key key);
    void menuKey(engine::Key key);
    /// The cards the digits and arrows go over, in their order on screen.
    void collectCards(Ask ask);
    [[nodiscard]] engine::GameObject* card(int index) const;
    [[nodiscard]] Ask asked() const;
    /// The mouse moved (not a press of ours): the selection gives way to it.
    void followPointer();
    bool press(const engine::GameObject* object);

    GameManager* controller();
    GameManager* controller_ = nullptr;
    std::uint64_t controllerScene_ = 0;

    Ask ask_ = Ask::Nothing;               // what was asked in this frame
    std::vector<engine::ObjectId> cards_;  // of `ask_`, made again when it changes
    int selected_ = -1;                    // index into `cards_`, -1 for none
    engine::Vec2 lastPointer_;
};
