#include "table/KeyboardPlay.h"

#include <algorithm>

#include "engine/World.h"
#include "presentation/CardObject.h"
#include "screens/MainMenu.h"
#include "table/GameManager.h"

namespace {

constexpr const char* ChoiceNames[] = {"CHOOSE_1", "CHOOSE_2"};

bool touchable(const engine::GameObject* o) {
    return o != nullptr && o->activeInHierarchy() && o->rendererEnabled() && o->colliderEnabled();
}

/// The card a digit names: 1 the first, 9 the ninth, 0 the tenth.
int cardOfDigit(int digit) {
    return digit == 0 ? 9 : digit - 1;
}

}  // namespace

void KeyboardPlay::update() {
    followPointer();
    const bool onTable = controller() != nullptr;
    // This reads controller_ directly in asked(), so controller() has to run first: after a scene
    // load it replaces the pointer and resets ask_.
    if (const Ask ask = onTable ? asked() : Ask::Nothing; ask != ask_) {
        // A new question: the selection stays where it was (a turn later the same place of
        // the hand), as far as the new cards reach.
        ask_ = ask;
        collectCards(ask);
        // Index 6 with six cards left becomes 5, and an empty list gives -1, which is also the
        // mark for no selection.
        selected_ = std::min(selected_, static_cast<int>(cards_.size()) - 1);
    } else if (ask_ == Ask::FloorChoice && cards_.size() < 2) {
        collectCards(ask_);  // the two cards come a frame after the question
    }
    const engine::Key key = world().input().keyPressed;
    if (key == engine::Key::None)
        return;
    if (onTable)
        tableKey(key);
    else
        menuKey(key);
}

void KeyboardPlay::followPointer() {
    const engine::InputState& in = world().input();
    // Our own presses go down on the card and come back: only a move of the mouse counts.
    if (!in.pointerDown && !in.pointerUp && !(in.pointerScreen == lastPointer_))
        selected_ = -1;
    // Stored on press frames too, so that the jump to a pressed card is not taken for a mouse move
    // one frame later.
    lastPointer_ = in.pointerScreen;
}

KeyboardPlay::Ask KeyboardPlay::asked() const {
    const GameManager* gm = controller_;
    if (gm == nullptr)
        return Ask::Nothing;
    if (GameManager::turn == 2 && gm->turn_ing == 2 && gm->touchOn && world().topModal() == nullptr)
        return Ask::HandCard;
    // An open modal does not rule this question out, because the two offered cards lie on a modal
    // layer themselves.
    if (GameManager::turn == 3)
        return Ask::FloorChoice;
    return Ask::Nothing;
}

void KeyboardPlay::tableKey(engine::Key key) {
    switch (key) {
        case engine::Key::G:
            press(world().find("Btn_Go"));
            return;
        case engine::Key::S:
            press(world().find("Btn_Stop"));
            return;
        case engine::Key::P:
            press(world().find("Btn_GoPi"));
            return;
        case engine::Key::T:
            press(world().find("Btn_Ten"));
            return;
        case engine::Key::U:
            press(world().find("Btn_ItemTime"));
            return;
        case engine::Key::L:
            // The lifted card is put back as a touch on it would; else the look begins.
            if (!press(world().find("PopUpCheating")))
                press(world().find("Btn_ItemSee"));
            return;
        default:
            break;
    }
    if (ask_ == Ask::Nothing || cards_.empty())
        return;
    const int count = static_cast<int>(cards_.size());
    if (const int digit = engine::keyDigit(key); digit >= 0) {
        const int index = cardOfDigit(digit);
        if (index < count)
            press(card(index));
        return;
    }
    // The two cards of a choice lie left and right: each arrow names its own.
    if (ask_ == Ask::FloorChoice && (key == engine::Key::Left || key == engine::Key::Right)) {
        selected_ = key == engine::Key::Left ? 0 : count - 1;
        return;
    }
    switch (key) {
        case engine::Key::Left:
            selected_ = selected_ < 0 ? count - 1 : std::max(0, selected_ - 1);
            break;
        case engine::Key::Right:
            selected_ = selected_ < 0 ? 0 : std::min(count - 1, selected_ + 1);
            break;
        case engine::Key::Enter:
            if (selected_ >= 0)
                press(card(selected_));
            break;
        default:
            break;
    }
}

void KeyboardPlay::menuKey(engine::Key key) {
    if (key != engine::Key::Enter || world().topModal() != nullptr)
        return;
    const engine::GameObject* background = world().find(MainMenu::ObjectName);
    const MainMenu* menu = background != nullptr ? background->getComponent<MainMenu>() : nullptr;
    if (menu == nullptr || !menu->bOpenSelect)
        return;
    for (const engine::GameObject* mode : world().findWithTag("mode_normal")) {
        if (press(mode))
            return;
    }
}

void KeyboardPlay::collectCards(Ask ask) {
    cards_.clear();
    if (ask == Ask::FloorChoice) {
        for (const char* name : ChoiceNames) {
            if (const engine::GameObject* o = world().find(name))
                cards_.push_back(o->id());
        }
        return;
    }
    // The hand lies in its slots in hand order: the top row left to right, then the
    // bottom row.
    for (const Card& card : GameManager::hand.playerCard) {
        if (const engine::GameObject* o = cardObject(world(), card))
            cards_.push_back(o->id());
    }
}

engine::GameObject* KeyboardPlay::card(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= cards_.size())
        return nullptr;
    return world().findById(cards_[static_cast<std::size_t>(index)]);
}

engine::GameObject* KeyboardPlay::selectedCard() const {
    if (ask_ == Ask::Nothing)
        return nullptr;
    engine::GameObject* selected = card(selected_);
    return touchable(selected) ? selected : nullptr;
}

bool KeyboardPlay::press(const engine::GameObject* object) {
    return object != nullptr && world().pressObject(*object);
}

GameManager* KeyboardPlay::controller() {
    // The pointer is good for one scene load only. While no GameManager is found, the search and
    // the reset repeat on every call.
    if (controller_ == nullptr || controllerScene_ != world().sceneLoads()) {
        controller_ = world().findComponent<GameManager>();
        controllerScene_ = world().sceneLoads();
        cards_.clear();
        selected_ = -1;
        ask_ = Ask::Nothing;
    }
    return controller_;
}
