/*
 * Checks the scripted part of a document and then plays it against the running game scene. The
 * readers turn JSON into card names, touch words and a stacked deal, and throw RunError at the
 * first thing that doesn't fit. ScriptedHand::play then loops: it steps the world until waitingNow
 * recognises a wait, takes the next entry of the list that belongs to that wait and presses the
 * matching object through the input queue. Frames advance through step() alone, so the afterFrame
 * callback sees each of them. A document that can't be followed ends with status 2, a game that
 * doesn't respond with status 1.
 */
#include "tools/ScriptedHand.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>
#include <utility>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "persistence/FileManager.h"
#include "table/GameManager.h"

namespace tools {
namespace {

constexpr int Failed = 1;
constexpr int BadInput = 2;

/// The longest the game may take to reach its next wait.
constexpr engine::Seconds WaitLimitSec = 600;
/// How long the result screen may take to act once it is open.
constexpr engine::Seconds ResultSettleSec = 5;

// --- the words of the document and the objects they touch --------------------------------

struct Touch {
    const char* word;
    // The exact object name. Names of the result touches are looked up below the popup, the others
    // in the whole world.
    const char* object;
};

constexpr std::array<Touch, 3> ItemTouches{{
    {"undo", "Btn_ItemTime"},
    {"seePile", "Btn_ItemSee"},
    {"closePeek", "PopUpCheating"},
}};
// One table serves turns 4 to 6: waitingNow takes any touchable button of it as an open question,
// and touchAnswer checks later that the scripted one is among them.
constexpr std::array<Touch, 5> AnswerTouches{{
    {"go", "Btn_Go"},
    {"stop", "Btn_Stop"},
    {"pi", "Btn_GoPi"},
    {"ten", "Btn_Ten"},
    {"confirm", "Btn_Confirm"},
}};
constexpr std::array<Touch, 4> ResultTouches{{
    {"more", "Btn_more"},
    {"out", "Btn_exit"},
    {"push", "Btn_push"},
    {"confirm", "Btn_confirm"},
}};
// Indexed by the document's choice, so 0 presses CHOOSE_1 and 1 presses CHOOSE_2.
constexpr std::array<const char*, 2> ChoiceObjects{"CHOOSE_1", "CHOOSE_2"};

constexpr const char* ResultPopup = "Pop_Result(Clone)";
/// The marks and buttons of the result popup, in the order the output lists them.
constexpr std::array<const char*, 9> ResultMarksAndButtons{
    "all_in",   "win",      "lose",         "nagari",     "Btn_more",
    "Btn_exit", "Btn_push", "Btn_push_off", "Btn_confirm"};

// Serves both as the check of a word and as its translation: null means the table doesn't have it.
// The comparison is exact, so "Go" is not "go".
const char* objectOf(std::span<const Touch> touches, const std::string& word) {
    for (const Touch& t : touches) {
        if (word == t.word)
            return t.object;
    }
    return nullptr;
}

/// "\"a\", \"b\" or \"c\"", for error lines.
std::string wordsOf(std::span<const Touch> touches) {
    std::string out;
    for (std::size_t i = 0; i < touches.size(); ++i) {
        // With the four result words, i = 1 and i = 2 add a comma and i = 3, the last, adds " or
        // ".
        if (i > 0)
            out += i + 1 == touches.size() ? " or " : ", ";
        out.append("\"").append(touches[i].word).append("\"");
    }
    return out;
}

// Checks only the form of an entry and that its word is known. Whether the player holds the card
// at that moment depends on the play, so touchForCard tests it. Messages count from 1: index 0 is
// "player entry 1".
PlayerAction readPlayerAction(const Json& entry, std::size_t index) {
    const std::string where = "player entry " + std::to_string(index + 1);
    if (entry.is_string()) {
        const std::string word = entry.get<std::string>();
        if (word == "bomb")
            return {PlayerAction::Kind::Bomb, word};
        if (!deckCard(word))
            badDocument(where + ": '" + shortText(word) + "' is neither a card name nor \"bomb\"");
        return {PlayerAction::Kind::Card, word};
    }
    // The size test refuses an object with further keys, which would otherwise be ignored
    // silently.
    if (entry.is_object() && entry.size() == 1 && entry.contains("item") &&
        entry.at("item").is_string()) {
        const std::string word = entry.at("item").get<std::string>();
        if (objectOf(ItemTouches, word) == nullptr)
            badDocument(where + ": unknown item \"" + shortText(word) + "\" (" +
                        wordsOf(ItemTouches) + ")");
        return {PlayerAction::Kind::Item, word};
    }
    badDocument(where + " must be a card name, \"bomb\" or {\"item\": ...}, not " +
                shortJson(entry));
}

bool shown(const engine::GameObject* o) {
    return o != nullptr && o->activeInHierarchy() && o->rendererEnabled();
}

// A button that is shown but has its collider off is dimmed: visible, yet not touchable.
bool touchable(const engine::GameObject* o) {
    return shown(o) && o->colliderEnabled();
}

}  // namespace

// Always throws, and the callers rely on it: they go on after a failed check as if the value were
// good.
void badDocument(const std::string& what) {
    throw RunError{BadInput, what};
}

void badIntegerField(const Json& value, const std::string& where, long long lo, long long hi) {
    std::string what = "\"";
    what += shortText(where);
    what += "\" must be a whole number from ";
    what += std::to_string(lo);
    what += " to ";
    what += std::to_string(hi);
    what += ", not ";
    what += shortJson(value);
    badDocument(what);
}

// The key must be present; the callers test that first, since at() throws the library's own
// exception otherwise. The result refers into `doc` and lives no longer than it.
const Json& arrayField(const Json& doc, const char* key) {
    const Json& value = doc.at(key);
    if (!value.is_array())
        badDocument("\"" + std::string(key) + "\" must be a list, not " + shortJson(value));
    return value;
}

// Returns the names in the document's order. Repeated cards pass here, because a card may also be
// repeated across two lists; readDeal checks the four lists together.
std::vector<std::string> cardNames(const Json& deal, const char* key) {
    if (!deal.contains(key))
        badDocument("the deal has no \"" + std::string(key) + "\" list");
    const Json& list = deal.at(key);
    if (!list.is_array())
        badDocument("\"deal." + std::string(key) + "\" must be a list of card names");
    std::vector<std::string> names;
    for (const Json& name : list) {
        if (!name.is_string())
            badDocument("\"deal." + std::string(key) + "\" holds " + shortJson(name) +
                        ", not a card name");
        const std::string& word = name.get_ref<const std::string&>();
        if (!deckCard(word))
            badDocument("\"deal." + std::string(key) + "\" holds '" + shortText(word) +
                        "', not a card of the deck");
        names.push_back(word);
    }
    return names;
}

CardInit::StackedDeal readDeal(const Json& deal) {
    if (!deal.is_object())
        badDocument("\"deal\" must be an object with the lists player, npc, floor and pile");
    // Unknown keys are refused before the lists are read, so a misspelt "plie" is named itself
    // instead of being reported as a missing "pile".
    for (const auto& [key, value] : deal.items()) {
        if (key != "player" && key != "npc" && key != "floor" && key != "pile")
            badDocument("the deal has no list \"" + shortText(key) +
                        "\" (player, npc, floor, pile)");
    }
    // Braced initialisers run from left to right, so the order here has to match the members of
    // StackedDeal, and it also decides which missing list is reported first.
    CardInit::StackedDeal stacked{cardNames(deal, "player"), cardNames(deal, "npc"),
                                  cardNames(deal, "floor"), cardNames(deal, "pile")};
    if (const std::string problem = CardInit::validateStackedDeal(stacked); !problem.empty())
        badDocument("the deal does not name the 50 cards once each: " + shortText(problem, 200));
    return stacked;
}

// Each key is optional: a missing one leaves that part of the script as it was, and the play then
// stops at the first wait that needs it.
void readHandKeys(const Json& doc, HandScript& script) {
    if (doc.contains("player")) {
        const Json& player = arrayField(doc, "player");
        for (std::size_t i = 0; i < player.size(); ++i)
            script.player.push_back(readPlayerAction(player[i], i));
    }
    if (doc.contains("choices")) {
        for (const Json& c : arrayField(doc, "choices"))
            script.choices.push_back(integerField<int>(c, "choices", 0, 1));
    }
    if (doc.contains("answers")) {
        for (const Json& a : arrayField(doc, "answers")) {
            // The type is tested first because get<std::string>() throws the library's own
            // exception, not a RunError, on anything but a string.
            if (!a.is_string() || objectOf(AnswerTouches, a.get<std::string>()) == nullptr)
                badDocument("\"answers\" holds " + shortJson(a) + ", not one of " +
                            wordsOf(AnswerTouches));
            script.answers.push_back(a.get<std::string>());
        }
    }
    if (doc.contains("result")) {
        const Json& r = doc.at("result");
        if (!r.is_string() || objectOf(ResultTouches, r.get<std::string>()) == nullptr)
            badDocument("\"result\" must be one of " + wordsOf(ResultTouches) + ", not " +
                        shortJson(r));
        script.result = r.get<std::string>();
    }
}

ScriptedHand::ScriptedHand(engine::HeadlessWorld& hw, const HandScript& script,
                           std::function<void()> afterFrame)
    : hw_(hw), script_(script), afterFrame_(std::move(afterFrame)) {}

// Each kind of wait has its own cursor, so the lists are used up independently. With one player
// entry and no choices, the first card wait consumes the entry, and a choice that opens next
// returns End::Choice. A cursor moves only after its touch went through.
ScriptedHand::End ScriptedHand::play(const std::function<void()>& beforePress) {
    for (;;) {
        switch (reachNextWait()) {
            case Wait::Card:
                if (nextPlayer_ == script_.player.size())
                    return End::Card;
                touchForCard(script_.player[nextPlayer_], nextPlayer_);
                ++nextPlayer_;
                break;
            case Wait::Choice:
                if (nextChoice_ == script_.choices.size())
                    return End::Choice;
                touchChoice(script_.choices[nextChoice_]);
                ++nextChoice_;
                break;
            case Wait::Answer:
                if (nextAnswer_ == script_.answers.size())
                    return End::Answer;
                touchAnswer(script_.answers[nextAnswer_], nextAnswer_);
                ++nextAnswer_;
                break;
            case Wait::Result:
                return finishAtResult(beforePress);
        }
    }
}

// Names the wait the game is in, or nothing while it is still busy. It only reads state, so
// runUntil can call it before each frame.
std::optional<ScriptedHand::Wait> ScriptedHand::waitingNow() {
    GameManager* g = world().findComponent<GameManager>();
    if (g == nullptr)
        return std::nullopt;
    // The popup has to exist as well, since win and turn can be settled before it opens.
    if (GameManager::win != 0 && GameManager::turn == 0 && world().find(ResultPopup) != nullptr)
        return Wait::Result;
    switch (GameManager::turn) {
        case 2:
            if (g->turn_ing == 2 && g->touchOn)
                return Wait::Card;
            break;
        case 3:
            // Both cards must be touchable, so that whichever one the document picks can be
            // pressed.
            if (touchable(world().find(ChoiceObjects[0])) &&
                touchable(world().find(ChoiceObjects[1])))
                return Wait::Choice;
            break;
        case 4:
        case 5:
        case 6:
            for (const Touch& t : AnswerTouches) {
                if (touchable(world().find(t.object)))
                    return Wait::Answer;
            }
            break;
        default:
            break;
    }
    return std::nullopt;
}

ScriptedHand::Wait ScriptedHand::reachNextWait() {
    // Declared outside the predicate so that the wait found by its last call is still there
    // afterwards; when runUntil returns true it holds a value.
    std::optional<Wait> wait;
    const bool reached = runUntil(
        [&] {
            wait = waitingNow();
            return wait.has_value();
        },
        WaitLimitSec);
    if (!reached)
        stalled("reach a touch the player could make");
    return *wait;
}

// Presses what one player entry asks for. Cards and bombs are checked against the present hand
// first, so an entry that doesn't fit is a fault of the document (status 2), while a touch the
// game doesn't take is a failure of the run (status 1).
void ScriptedHand::touchForCard(const PlayerAction& action, std::size_t index) {
    const std::string where = "player entry " + std::to_string(index + 1);
    const std::vector<Card>& hand = GameManager::hand.playerCard;
    std::string object;
    switch (action.kind) {
        case PlayerAction::Kind::Card: {
            const bool held = std::any_of(hand.begin(), hand.end(),
                                          [&](const Card& c) { return c.fileName == action.word; });
            if (!held) {
                std::string names;
                for (const Card& c : hand)
                    names += (names.empty() ? "" : " ") + c.fileName;
                badDocument(where + ": '" + shortText(action.word) +
                            "' is not in the player's hand (" + names + ")");
            }
            object = action.word + "(Clone)";
            break;
        }
        case PlayerAction::Kind::Bomb: {
            // Any card worth BombWorth will do, so the first one in the hand is pressed.
            const auto bomb = std::find_if(hand.begin(), hand.end(), [](const Card& c) {
                return c.values == Card::BombWorth;
            });
            if (bomb == hand.end())
                badDocument(where + ": \"bomb\", but the player holds no bomb card");
            object = bomb->fileName + "(Clone)";
            break;
        }
        case PlayerAction::Kind::Item: {
            object = objectOf(ItemTouches, action.word);
            if (touchable(world().find(object)))
                press(object);
            else
                pressRefusedItem(action.word, object);
            return;  // the next entry answers the next wait
        }
    }

    press(object);
    // The touch must have chosen that very card.
    GameManager& g = gm();
    // This is the very state waitingNow calls a card wait. If it still holds after the press, the
    // game ignored the touch.
    if (GameManager::turn == 2 && g.turn_ing == 2 && g.touchOn)
        stalled("take the touch on " + object);
    // An empty hitname is accepted; only a different name proves that another object took the
    // touch.
    if (!g.hitname.empty() && g.hitname != object)
        throw RunError{Failed, "the touch meant for " + object + " landed on " + g.hitname};
}

void ScriptedHand::pressRefusedItem(const std::string& word, const std::string& object) {
    // The reason is worked out before the press, so it describes the state in which the item was
    // refused. The event is recorded for a hidden button too.
    world().recordEvent("refused", Json{{"item", word}, {"reason", refusalOf(word)}});
    // A dimmed button is pressed as a player presses it, and the press must do nothing;
    // a hidden one (the lifted card's overlay with no card lifted) offers nothing to press.
    if (!shown(world().find(object)))
        return;
    const std::size_t played = playEvents();
    press(object);
    // The press must leave the card wait open and add no "play" event: a count of 12 that becomes
    // 13 fails the run.
    if (waitingNow() != Wait::Card || playEvents() != played)
        throw RunError{Failed, "the press on the dimmed " + object + " did something"};
}

// Only explains a refusal that touchForCard has already found. The first matching reason is given,
// so a record without undos says "no undo left" even if the exchange is also incomplete.
std::string ScriptedHand::refusalOf(const std::string& word) {
    const GameManager& g = gm();
    const FileManager* files = FileManager::existingInstance();
    const DataEntry* record =
        files != nullptr && !files->userdata.empty() ? &files->userdata.front() : nullptr;
    if (word == "undo") {
        if (record == nullptr || record->countRollback <= 0)
            return "no undo left";
        if (g.timeRollComplete)
            return "already used in this exchange";
        if (!g.playerTurnComplete || !g.npcTurnComplete)
            return "no whole exchange to take back yet";
    } else if (word == "seePile") {
        if (record == nullptr || record->countSeePile <= 0)
            return "no look at the pile left";
        // The flag is true while no card is lifted, which is why closePeek below tests it the
        // other way round.
        if (!g.itemCheat)
            return "the pile's top card is lifted already";
        if (GameManager::hand.pileCard.empty())
            return "the pile is empty";
    } else if (word == "closePeek" && g.itemCheat) {
        return "no card is lifted";
    }
    return "not at this moment";
}

std::size_t ScriptedHand::playEvents() {
    const engine::EventRecord* record = world().record();
    // Without an event record both counts are 0, and the comparison in pressRefusedItem rests on
    // the wait alone.
    return record == nullptr ? 0 : record->ofKind("play").size();
}

void ScriptedHand::touchChoice(int choice) {
    press(ChoiceObjects[static_cast<std::size_t>(choice)]);
}

void ScriptedHand::touchAnswer(const std::string& word, std::size_t index) {
    const char* object = objectOf(AnswerTouches, word);
    // The word is valid, but it may belong to another question: "go" fails here when only the
    // "ten" and "pi" buttons are open.
    if (!touchable(world().find(object))) {
        badDocument("answer " + std::to_string(index + 1) + " \"" + shortText(word) +
                    "\": the open question has no " + object + " to press");
    }
    press(object);
}

ScriptedHand::End ScriptedHand::finishAtResult(const std::function<void()>& beforePress) {
    // The result screen settles the hand once, as its components start.
    auto acted = [&] {
        const engine::GameObject* popup = world().find(ResultPopup);
        // A popup that has gone ends the waiting as well; it is looked up again below before use.
        if (popup == nullptr)
            return true;
        return std::all_of(popup->components().begin(), popup->components().end(),
                           [](const auto& c) { return c->started(); });
    };
    if (!runUntil(acted, ResultSettleSec))
        stalled("let the result screen act");
    const engine::GameObject* popup = world().find(ResultPopup);
    const bool offersButton =
        popup != nullptr &&
        std::any_of(ResultTouches.begin(), ResultTouches.end(),
                    [&](const Touch& t) { return touchable(popup->findChild(t.object)); });
    // A result word is left unused when no button can be touched. An error follows only if some
    // button is on offer but not the one asked for.
    if (!script_.result || !offersButton)
        return End::Result;

    const char* object = objectOf(ResultTouches, *script_.result);
    const engine::GameObject* button = popup->findChild(object);
    if (!touchable(button)) {
        badDocument("result \"" + shortText(*script_.result) + "\": the result screen shows no " +
                    object + " to press");
    }
    // The hand as it ended; only the statics, the record and the events are read after.
    beforePress();
    pressResultButton(*button);
    return End::Pressed;
}

void ScriptedHand::pressResultButton(const engine::GameObject& button) {
    // Pressed by hand so that the run stops in the very frame the next scene loads: the
    // popup goes with the scene it belongs to (also when the scene asked for is missing).
    const engine::ObjectId popup = world().find(ResultPopup)->id();
    auto sceneLeft = [&] { return world().findById(popup) == nullptr; };
    // Computed before the first step, after which `button` may refer to an object that no longer
    // exists.
    const engine::Vec2 at = world().worldToScreen(button.worldPosition());
    world().inputQueue().push({engine::InputEvent::Kind::PointerDown, at});
    step();
    // If the press alone changed the scene, no release is sent, so the new scene doesn't receive
    // half a touch.
    if (sceneLeft())
        return;
    world().inputQueue().push({engine::InputEvent::Kind::PointerUp, at});
    if (!runUntil(sceneLeft, WaitLimitSec))
        stalled("load a scene after the result button");
}

// Sends the press and the release in two separate frames, both at the point where the object was
// at the start. It asks only that the object is active, not touchable, so that pressRefusedItem
// can press a dimmed button.
void ScriptedHand::press(const std::string& objectName) {
    engine::GameObject* object = world().find(objectName);
    if (object == nullptr || !object->activeInHierarchy())
        throw RunError{Failed, "there is no " + objectName + " to touch"};
    const engine::Vec2 at = world().worldToScreen(object->worldPosition());
    world().inputQueue().push({engine::InputEvent::Kind::PointerDown, at});
    step();
    world().inputQueue().push({engine::InputEvent::Kind::PointerUp, at});
    step();
}

void ScriptedHand::step() {
    world().step(engine::VirtualFrameStep);
    if (afterFrame_)
        afterFrame_();
}

bool ScriptedHand::runUntil(const std::function<bool()>& done, engine::Seconds maxSeconds) {
    const engine::Seconds end = world().runTime() + maxSeconds;
    // The condition is tested before the limit and before any step: a wait that is already open
    // costs no frame, and one reached on the last allowed frame still counts.
    while (!done()) {
        // The epsilon absorbs rounding in the summed frame times, which could otherwise allow one
        // frame too many.
        if (world().runTime() + engine::TimeEpsilon >= end)
            return false;
        step();
    }
    return true;
}

GameManager& ScriptedHand::gm() {
    GameManager* g = world().findComponent<GameManager>();
    if (g == nullptr)
        throw RunError{Failed, "the scene " + world().sceneName() + " has no match controller"};
    return *g;
}

void ScriptedHand::stalled(const std::string& what) {
    // Looked up directly and not through gm(), which would throw its own error and hide the stall
    // when there is no controller.
    const GameManager* g = world().findComponent<GameManager>();
    std::string state =
        "turn " + std::to_string(GameManager::turn) + ", win " + std::to_string(GameManager::win);
    if (g != nullptr)
        state += ", turn_ing " + std::to_string(g->turn_ing) + ", touchOn " +
                 (g->touchOn ? "true" : "false");
    char at[32];
    std::snprintf(at, sizeof at, "%.3f", world().time());
    throw RunError{Failed,
                   "the game did not " + what + " (stalled at " + at + " s: " + state + ")"};
}

}  // namespace tools
