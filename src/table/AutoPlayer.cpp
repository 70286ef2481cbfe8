/*
 * Plays by pushing pointer events into the input queue, one press or one release at most per
 * update. A press sets pointerDown_ and the time of the next action; the following update releases
 * it, and later ones wait for that time. Then, if the scene has a GameManager, its turn picks what
 * to touch, with the built-in player choosing cards and answers from the human side's view.
 * Without one, the menus and the result screen are led on.
 */
#include "table/AutoPlayer.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "match/BuiltInPlayer.h"
#include "presentation/CardObject.h"
#include "screens/MainMenu.h"
#include "table/GameManager.h"

namespace {

// Accepts null, so the result of a lookup can be passed straight in.
bool touchable(const engine::GameObject* o) {
    return o != nullptr && o->activeInHierarchy() && o->rendererEnabled() && o->colliderEnabled();
}

}  // namespace

void AutoPlayer::update() {
    engine::World& w = world();
    // The release comes before the pause is checked; otherwise the pointer would stay down for the
    // whole pause.
    if (pointerDown_) {
        releasePointer();
        return;
    }
    if (w.time() + engine::TimeEpsilon < nextActionAt_) {
        // A window that sleeps while nothing happens wakes for the next touch.
        w.requestFrameAt(nextActionAt_);
        return;
    }
    GameManager* gm = controller();
    if (gm == nullptr) {
        leadOnOutsideTheTable();
        return;
    }
    switch (GameManager::turn) {
        case 2:
            // When nothing can be touched yet, nextActionAt_ stays as it was, so the next update
            // tries again without a new pause.
            if (gm->turn_ing == 2 && gm->touchOn) {
                const std::string card = chooseHandCard(*gm);
                if (!card.empty())
                    touch(card);
            }
            break;
        case 3: {
            // Of two floor cards, the one worth more (their pictures name them).
            const engine::GameObject* one = w.find("CHOOSE_1");
            const engine::GameObject* two = w.find("CHOOSE_2");
            // Both pictures are needed to compare the cards; until they are there, no choice is
            // made.
            if (one == nullptr || two == nullptr || !one->sprite() || !two->sprite())
                break;
            const auto first = deckCard(one->sprite()->key);
            const auto second = deckCard(two->sprite()->key);
            // An answer of 1 means the second card. If either sprite key names no card, the first
            // one is taken.
            const bool secondChosen =
                first && second &&
                builtin::chooseFloorCard(viewOf(GameManager::hand, Side::Player), *first,
                                         *second) == 1;
            touch(secondChosen ? "CHOOSE_2" : "CHOOSE_1");
            break;
        }
        case 4: {
            const bool go = builtin::answerGoStop(viewOf(GameManager::hand, Side::Player)) == 1;
            // The other button is the fallback, so the question is still answered when the
            // preferred one cannot be touched.
            touchFirstOf(go ? std::initializer_list<const char*>{"Btn_Go", "Btn_Stop"}
                            : std::initializer_list<const char*>{"Btn_Stop", "Btn_Go"});
            break;
        }
        case 5:
            touchFirstOf({"Btn_Stop", "Btn_Confirm", "Btn_Go"});
            break;
        case 6:
            touchFirstOf({"Btn_GoPi", "Btn_Ten"});
            break;
        default:
            // The hand has ended: the button that leads on.
            if (GameManager::win != 0)
                touchFirstOf({"Btn_more", "Btn_confirm"});
            break;
    }
}

void AutoPlayer::leadOnOutsideTheTable() {
    engine::World& w = world();
    // A "Background" without a MainMenu is not the menu, and control falls through to the buttons
    // at the end.
    if (const engine::GameObject* background = w.find("Background")) {
        if (const MainMenu* menu = background->getComponent<MainMenu>()) {
            // The intro and the first-run help close at any touch; then a normal game.
            if (!MainMenu::bCloseIntro || menu->bOpenIntroHelp) {
                touchAt(w.worldToScreen({0, 0, 0}));
                return;
            }
            if (menu->bOpenCharacter) {
                chooseOpponent();
                return;
            }
            // Like a player, it lets the buttons settle before it starts.
            const engine::GameObject* start = w.find("Btn_GameStart");
            if (start != nullptr && w.tweens().isRunning(start->id()))
                return;
            // The mode button goes first: Btn_GameStart is pressed only while mode_normal cannot
            // be touched.
            touchFirstOf({"mode_normal", "Btn_GameStart"});
            return;
        }
    }
    // The result screen: the buttons that lead on; the gallery: the way back.
    touchFirstOf({"Btn_more", "Btn_confirm", "Btn_Back"});
}

void AutoPlayer::chooseOpponent() {
    engine::World& w = world();
    // A popup on top is confirmed first: the newest one takes the touch.
    const engine::GameObject* top = nullptr;
    for (const engine::GameObject* popup : w.findWithTag("POP")) {
        if (top == nullptr || popup->id() > top->id())
            top = popup;
    }
    if (top != nullptr) {
        // Returns even when the confirm button is not touchable yet, so that an opponent beneath
        // the popup is not touched instead.
        if (const engine::GameObject* confirm = top->findChild("Btn_Confirm"); touchable(confirm))
            touchAt(w.worldToScreen(confirm->worldPosition()));
        return;
    }
    // Then the one opponent on offer (once the ladder has stopped moving).
    for (int rung = 0; rung < 12; ++rung) {
        const engine::GameObject* o = w.find(std::to_string(rung) + "_crt_active");
        // An opponent still being tweened is passed over, as its position may change between the
        // press and the release.
        if (touchable(o) && !w.tweens().isRunning(o->id())) {
            touchAt(w.worldToScreen(o->worldPosition()));
            return;
        }
    }
}

GameManager* AutoPlayer::controller() {
    // The pointer is good only for the scene it was found in, so a changed load count forces a new
    // search. A null result is not kept: a scene without a controller is searched at each call.
    if (controller_ == nullptr || controllerScene_ != world().sceneLoads()) {
        controller_ = world().findComponent<GameManager>();
        controllerScene_ = world().sceneLoads();
    }
    return controller_;
}

std::string AutoPlayer::chooseHandCard(const GameManager&) const {
    const PlayerView view = viewOf(GameManager::hand, Side::Player);
    // The built-in choice is used as an index into the hand, so an empty hand has to leave first.
    if (view.hand.empty())
        return {};
    return cardObjectName(view.hand[builtin::chooseHandCard(view)]);
}

bool AutoPlayer::touch(const std::string& objectName) {
    const engine::GameObject* o = world().find(objectName);
    // False means that no event was pushed, which lets touchFirstOf go on to its next name.
    if (!touchable(o))
        return false;
    touchAt(world().worldToScreen(o->worldPosition()));
    return true;
}

void AutoPlayer::touchAt(engine::Vec2 screen) {
    engine::World& w = world();
    w.inputQueue().push({engine::InputEvent::Kind::PointerDown, screen});
    pointerDown_ = true;
    // The pause runs from the press, not the release: with 0.35, a press at 10.0 allows the next
    // action at 10.35.
    nextActionAt_ = w.time() + pauseSec;
}

bool AutoPlayer::touchFirstOf(std::initializer_list<const char*> names) {
    for (const char* n : names) {
        if (touch(n))
            return true;
    }
    return false;
}

void AutoPlayer::releasePointer() {
    engine::World& w = world();
    // The release goes where the input currently has the pointer, so the pressed point need not be
    // remembered here.
    w.inputQueue().push({engine::InputEvent::Kind::PointerUp, w.input().pointerScreen});
    pointerDown_ = false;
}
