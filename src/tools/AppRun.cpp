/*
 * Plays the steps of a document against a headless world and gathers the outcome as one JSON
 * object. The constructor clears the run-wide state, wires clock, native side and preferences into
 * the world and boots the first scene; play() then hands the steps to runStep one by one. Time
 * advances through frame(), which also looks at music and watched objects, or through
 * ScriptedHand, which drives the same world. A step that cannot be done throws Stop, and play()
 * turns that into the "stopped" entry, then still adds the events and a final snapshot.
 */
#include "tools/AppRun.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "persistence/FileManager.h"
#include "persistence/SaveFile.h"
#include "presentation/CardInit.h"
#include "presentation/PopUpManager.h"
#include "screens/Gallery.h"
#include "screens/MainMenu.h"
#include "table/AutoPlayer.h"
#include "table/GameManager.h"
#include "tools/AppSnapshot.h"
#include "tools/EventJson.h"
#include "tools/ScriptedHand.h"

namespace tools {
namespace {

constexpr const char* ResultPopup = "Pop_Result(Clone)";
constexpr const char* AutoPlayerName = "AutoPlayer";
/// How long a game scene may take to come up for a hand, and a hand to end.
constexpr double SceneLimitSec = 30;
// The Stop messages in playHand and playAutoHand spell out 30 s and 600 s as text, so a change to
// either limit has to be made there too.
constexpr double HandLimitSec = 600;

struct ResultButton {
    const char* word;
    const char* object;
};
// playAutoHand uses the row it finds without testing for the end of the table, so every word a
// step can carry in hand.result needs a row here.
constexpr std::array<ResultButton, 4> ResultButtons{{
    {"more", "Btn_more"},
    {"out", "Btn_exit"},
    {"push", "Btn_push"},
    {"confirm", "Btn_confirm"},
}};

// Null counts as not shown, so the result of a find can be passed in directly.
bool shown(const engine::GameObject* o) {
    return o != nullptr && o->activeInHierarchy() && o->rendererEnabled();
}

bool touchable(const engine::GameObject* o) {
    return shown(o) && o->colliderEnabled();
}

// An object without components counts as started. Only the object's own components are asked, not
// those of its children.
bool allStarted(const engine::GameObject& o) {
    return std::all_of(o.components().begin(), o.components().end(),
                       [](const auto& c) { return c->started(); });
}

}  // namespace

// The document is kept by reference and must outlive the run. prefs_ holds a reference to
// fileStore_, so fileStore_ has to stay declared before it in the class.
AppRun::AppRun(const AppDocument& doc, const content::GameContent& content,
               const std::filesystem::path& dataDir)
    : doc_(doc),
      dataDir_(dataDir),
      fileStore_(dataDir / "preferences.txt"),
      prefs_(fileStore_, readPreferenceFile((dataDir / "preferences.txt").string())) {
    // These values are static and outlive any one run in the process, so they are reset before the
    // first scene boots and can read them.
    engine::Random::setRunSeed(doc.seed);
    CardInit::resetRunState();
    GameManager::resetRunState();
    MainMenu::resetRunState();
    Gallery::resetRunState();

    hw_ = std::make_unique<engine::HeadlessWorld>(engine::VirtualFrameStep, &prefs_);
    // The clock reaches the world through this each time it is asked, so hw_ must exist before
    // anything reads the date or time.
    clock_ = std::make_unique<RunClock>(doc.date, doc.secondOfDay,
                                        [this] { return hw_->world().runTime(); });
    engine::Services& services = world().services();
    services.localClock = clock_.get();
    services.native = &native_;
    services.dataDir = dataDir_;
    world().setScreenSize(doc.screenWidth, doc.screenHeight);

    // Hooked up before boot, so that preferences written while the first scene comes up are
    // recorded as events too.
    prefs_.onWrite = [this](const std::string& key, int value) {
        world().recordEvent("pref", Json{{"key", key}, {"value", value}});
    };
    // The first-run settings are the main menu's to write when it starts, as in the game.
    currentStep_ = static_cast<std::size_t>(-1);
    // currentStep_ holds the largest std::size_t here, so adding one wraps to 0 and the search
    // takes in step 0. Starting from 0 instead would miss a hand that is the very first step.
    stackNextDeal();
    content.install(world());
    hw_->boot(content::firstScene());
    observe();
}

// Members are destroyed in reverse order, so the world goes before prefs_. Without this, a
// preference written during the world's teardown would record an event in a world that is already
// going away.
AppRun::~AppRun() {
    prefs_.onWrite = nullptr;
}

// The quit check comes before a step, so a quit requested during the last step still leaves
// "stopped" null. Only Stop is caught; any other exception leaves play() and no output is built.
Json AppRun::play() {
    Json stopped = nullptr;
    for (std::size_t i = 0; i < doc_.steps.size(); ++i) {
        currentStep_ = i;
        try {
            // The application quits when the native side says the player confirmed it.
            if (world().quitRequested())
                throw Stop{"the application has quit"};
            runStep(doc_.steps[i]);
        } catch (const Stop& stop) {
            stopped = Json{{"step", i}, {"reason", stop.reason}};
            break;
        }
    }
    Json out;
    out["stopped"] = std::move(stopped);
    out["snapshots"] = snapshots_;
    out["events"] = eventsJson(hw_->record());
    out["final"] = snapshot("final");
    // Each monkey step overwrites the report of the one before, so this is the latest one; the key
    // is absent when no monkey step finished.
    if (monkey_)
        out["monkey"] = *monkey_;
    return out;
}

void AppRun::runStep(const AppStep& step) {
    using Kind = AppStep::Kind;
    switch (step.kind) {
        case Kind::Wait:
            runFor(step.seconds);
            break;
        case Kind::Until:
            until(step.text, step.seconds);
            break;
        case Kind::Touch: {
            const engine::GameObject* object = world().find(step.text);
            if (object == nullptr)
                throw Stop{"no object named \"" + step.text + "\" in " + world().sceneName()};
            touchObject(*object);
            break;
        }
        case Kind::TouchTag: {
            const std::vector<engine::GameObject*> all = world().objects();
            // Several objects may carry the tag; the first in the world's order is touched.
            const auto tagged = std::find_if(all.begin(), all.end(),
                                             [&](const auto* o) { return o->tag() == step.text; });
            if (tagged == all.end())
                throw Stop{"no object tagged \"" + step.text + "\" in " + world().sceneName()};
            touchObject(**tagged);
            break;
        }
        case Kind::TouchAt:
            touchScreen(world().worldToScreen(engine::Vec3{step.x, step.y, 0}));
            break;
        case Kind::Back:
            back();
            break;
        case Kind::PlayHand:
            playHand(step);
            break;
        case Kind::Native:
            // Only the first argument is passed on, and a step without arguments sends an empty
            // text.
            if (!world().sendMessage("AndroidManager", step.text,
                                     step.args.empty() ? std::string() : step.args.front()))
                throw Stop{"no AndroidManager took " + step.text};
            break;
        case Kind::Snapshot:
            snapshots_.push_back(snapshot(step.text));
            break;
        case Kind::Monkey:
            monkey(step);
            break;
    }
}

void AppRun::until(const std::string& scene, double within) {
    // The name alone is not enough: a scene that has just loaded already has its name while its
    // objects still wait to start. If both hold at once, no frame is run.
    auto reached = [&] { return world().sceneName() == scene && !world().sceneAwaitsStart(); };
    if (!runUntil(reached, within))
        throw Stop{scene + " not reached within " + Json(within).dump() + " s (the scene is " +
                   world().sceneName() + ")"};
}

// Only the position is used, so the touch goes to whatever takes it at that point, and an object
// outside the screen gets none.
void AppRun::touchObject(const engine::GameObject& object) {
    touchScreen(world().worldToScreen(object.worldPosition()));
}

// Down and up go into separate frames, so a touch takes two frames, on the screen or off it.
void AppRun::touchScreen(engine::Vec2 screen) {
    // A point off the screen is a touch that reaches nothing; the frames go on all the same.
    const bool onScreen = screen.x >= 0 && screen.y >= 0 &&
                          screen.x < static_cast<float>(world().screenWidth()) &&
                          screen.y < static_cast<float>(world().screenHeight());
    if (onScreen)
        world().inputQueue().push({engine::InputEvent::Kind::PointerDown, screen});
    frame();
    if (onScreen)
        world().inputQueue().push({engine::InputEvent::Kind::PointerUp, screen});
    frame();
}

void AppRun::back() {
    world().inputQueue().push({engine::InputEvent::Kind::BackDown, {}});
    frame();
    world().inputQueue().push({engine::InputEvent::Kind::BackUp, {}});
    frame();
}

void AppRun::playHand(const AppStep& step) {
    auto tableUp = [&] {
        return world().findComponent<GameManager>() != nullptr && !world().sceneAwaitsStart();
    };
    if (!runUntil(tableUp, SceneLimitSec))
        throw Stop{"no game scene came up within 30 s for the hand (the scene is " +
                   world().sceneName() + ")"};
    if (step.autoHand)
        playAutoHand(step);
    else
        playScriptedHand(step);
}

void AppRun::playScriptedHand(const AppStep& step) {
    // The hand drives hw_ itself and not through frame(), so it is given observe() to keep the
    // watched state up to date.
    ScriptedHand hand(*hw_, step.hand, [this] { observe(); });
    ScriptedHand::End end = ScriptedHand::End::Result;
    try {
        end = hand.play([&] { stackNextDeal(); });
    } catch (const RunError& e) {
        // Turned into Stop so that play() still prints the events and the final snapshot.
        throw Stop{e.message};
    }
    switch (end) {
        case ScriptedHand::End::Card:
            throw Stop{"the hand waits for a card that the step does not give"};
        case ScriptedHand::End::Choice:
            throw Stop{"the hand waits for a choice that the step does not give"};
        case ScriptedHand::End::Answer:
            throw Stop{"the hand waits for an answer that the step does not give"};
        case ScriptedHand::End::Result:
            // Stacked even when the step names no button, since a later step may leave the result
            // screen and start the next game scene. If a button was named, ending here means it
            // was not pressed.
            stackNextDeal();
            if (step.hand.result)
                throw Stop{"the result screen shows no button to press"};
            break;
        case ScriptedHand::End::Pressed:
            break;
    }
}

void AppRun::playAutoHand(const AppStep& step) {
    // The built-in player plays the hand; the result screen's button is the document's.
    engine::GameObject& player = world().createObject(AutoPlayerName);
    player.addComponent<AutoPlayer>();
    world().markPersistent(player);
    // The id is kept, not the reference, because the object may be gone by the time the wait ends.
    const engine::ObjectId playerId = player.id();
    auto handEnded = [] { return GameManager::win != 0 && GameManager::turn == 0; };
    const bool ended = runUntil(handEnded, HandLimitSec);
    // The player is removed before the outcome of the wait is judged, so it does not play on into
    // later steps, and after a timeout it is not left behind either.
    if (engine::GameObject* still = world().findById(playerId))
        world().destroy(*still);
    frame();
    if (!ended)
        throw Stop{"the hand did not end within 600 s"};
    // This has to come before the result button is pressed, because the press can bring up the
    // scene that takes the deal.
    stackNextDeal();

    // The popup can be found before its components have started, so the wait goes on until they
    // have.
    auto resultActed = [&] {
        const engine::GameObject* popup = world().find(ResultPopup);
        return popup != nullptr && allStarted(*popup);
    };
    if (!runUntil(resultActed, SceneLimitSec))
        throw Stop{"the result screen did not open"};
    if (!step.hand.result)
        return;
    const std::string& word = *step.hand.result;
    const auto button = std::find_if(ResultButtons.begin(), ResultButtons.end(),
                                     [&](const ResultButton& b) { return word == b.word; });
    // No frame has run since resultActed held, so the popup is still there and needs no null test.
    engine::GameObject* popup = world().find(ResultPopup);
    const engine::GameObject* target = popup->findChild(button->object);
    if (!touchable(target))
        throw Stop{std::string("the result screen shows no ") + button->object};
    // The touch runs two frames, which may already destroy the popup, so it is followed by id. Its
    // disappearance is the sign that the press was taken.
    const engine::ObjectId popupId = popup->id();
    touchObject(*target);
    if (!runUntil([&] { return world().findById(popupId) == nullptr; }, SceneLimitSec))
        throw Stop{std::string("nothing followed the press of ") + button->object};
}

// Only the nearest hand counts. If step 3 is a hand without a deal and step 5 one with a deal,
// nothing is stacked before step 3; the deal of step 5 is stacked once the hand of step 3 is over.
void AppRun::stackNextDeal() {
    // The next hand of the document is dealt by the next game scene to start, so its deal
    // is stacked as soon as the hand before it is over (or before the first scene).
    for (std::size_t i = currentStep_ + 1; i < doc_.steps.size(); ++i) {
        if (doc_.steps[i].kind == AppStep::Kind::PlayHand) {
            if (doc_.steps[i].deal)
                CardInit::stackNextDeal(*doc_.steps[i].deal);
            return;
        }
    }
}

void AppRun::monkey(const AppStep& step) {
    // One generator feeds all the draws, so adding, removing or reordering a draw changes what a
    // given seed does.
    std::mt19937_64 random(step.seed);
    std::uniform_real_distribution<float> across(0, static_cast<float>(world().screenWidth()));
    std::uniform_real_distribution<float> down(0, static_cast<float>(world().screenHeight()));
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> pauseFrames(3, 30);
    int touches = 0;
    Json scenes = Json::array({world().sceneName()});
    // Events recorded before this step are skipped, so earlier questions are not answered now and
    // earlier scenes and hands are not counted.
    const std::size_t seen = hw_->record().events().size();
    std::size_t answered = seen;
    const double end = world().runTime() + step.seconds;
    // A table that neither plays a card by itself nor answers the touches is stuck: the
    // longest such wait of a hand in play is reported.
    double lastMove = world().time();
    double longestWait = 0;
    int hands = 0;
    while (world().runTime() + engine::TimeEpsilon < end) {
        const int roll = percent(random);
        // Rolls 0 to 7 press back (8%), 8 to 53 aim at a target (46%) and 54 to 99 land anywhere
        // (46%). With no target on the screen, the middle range lands anywhere as well.
        if (roll < 8) {
            back();
        } else {
            // Half the touches land anywhere; the other half on something that takes a
            // touch, as a player's do, so that small targets (the last card of a hand,
            // a popup's button) are found as quickly as a person finds them.
            const std::vector<const engine::GameObject*> targets = touchTargets();
            if (roll < 54 && !targets.empty()) {
                std::uniform_int_distribution<std::size_t> pick(0, targets.size() - 1);
                touchScreen(world().worldToScreen(targets[pick(random)]->worldPosition()));
            } else {
                touchScreen({across(random), down(random)});
            }
            ++touches;
        }
        // The pause is cut short at the end time, so the step overruns by no more than the frames
        // of its last press.
        for (int f = pauseFrames(random); f > 0 && world().runTime() < end; --f)
            frame();
        // The exit question is answered "no", so that the run goes on.
        const auto& events = hw_->record().events();
        for (; answered < events.size(); ++answered) {
            const engine::RecordedEvent& e = events[answered];
            if (e.kind == "native" && e.value.value("method", "") == "showDilog") {
                const auto& args = e.value.at("args");
                // The reply carries the third argument of the question, or an empty text when it
                // has fewer.
                world().sendMessage("AndroidManager", "RecvEndPgNo",
                                    args.size() > 2 ? args[2].get<std::string>() : "");
            }
            if (e.kind == "scene")
                scenes.push_back(Json(e.value));
            if (e.kind == "play" || e.kind == "scene")
                lastMove = world().time();
            // A hand counts when its result popup opens, so one still in play at the end is left
            // out.
            if (e.kind == "popup" && e.value == static_cast<int>(Popup::Result))
                ++hands;
        }
        const bool handInPlay =
            world().findComponent<GameManager>() != nullptr && GameManager::win == 0;
        // Outside a hand the mark moves along with the time, so menus and result screens add no
        // wait. In a hand last moved at 40 s, time 52.5 s gives a wait of 12.5 s.
        if (!handInPlay)
            lastMove = world().time();
        longestWait = std::max(longestWait, world().time() - lastMove);
    }
    monkey_ = Json{{"touches", touches},
                   {"scenes", std::move(scenes)},
                   {"hands", hands},
                   {"longestWaitSec", std::round(longestWait * 1000) / 1000}};
}

// The order is that of the world's objects, on which the monkey's pick by index depends. Overlaps
// and screen edges are not considered, so a target may lie under another object or off the screen.
std::vector<const engine::GameObject*> AppRun::touchTargets() const {
    std::vector<const engine::GameObject*> found;
    for (const engine::GameObject* o : hw_->world().objects()) {
        if (o->activeInHierarchy() && o->rendererEnabled() && o->colliderEnabled() && o->sprite())
            found.push_back(o);
    }
    return found;
}

void AppRun::frame() {
    world().step(engine::VirtualFrameStep);
    observe();
}

void AppRun::runFor(double seconds) {
    const double end = world().runTime() + seconds;
    // The epsilon keeps a run time that falls just short of the end by rounding from costing one
    // more frame.
    while (world().runTime() + engine::TimeEpsilon < end)
        frame();
}

bool AppRun::runUntil(const std::function<bool()>& done, double seconds) {
    const double end = world().runTime() + seconds;
    // The condition is tested before the deadline, so one that comes true in the last frame still
    // counts, and a limit of 0 tests it once without a frame.
    while (!done()) {
        if (world().runTime() + engine::TimeEpsilon >= end)
            return false;
        frame();
    }
    return true;
}

void AppRun::observe() {
    const bool music = !hw_->platform().audio.music().empty();
    if (music != music_) {
        music_ = music;
        world().recordEvent("music", music ? "start" : "stop");
    }
    // What the window shows: it draws after each frame but one that loaded a scene (whose
    // objects start only in the next), and nothing before the first frame.
    const bool drawn = world().frameCount() > 0 && !world().sceneAwaitsStart();
    // The remembered states stay as they were, so an object shown both before and after a scene
    // load causes no event in between.
    if (!drawn)
        return;
    for (const std::string& name : doc_.watch) {
        const bool now = shown(world().find(name));
        // A name seen for the first time starts as false, so an object hidden from the start
        // records nothing. A missing object counts as hidden, so its removal is recorded.
        bool& was = watched_[name];
        if (now != was) {
            was = now;
            world().recordEvent("visible", Json{{"name", name}, {"shown", now}});
        }
    }
}

Json AppRun::snapshot(const std::string& label) {
    return takeSnapshot(SnapshotSources{world(), hw_->platform().audio, prefs_.values(),
                                        dataDir_ / persistence::SaveFileName},
                        label);
}

}  // namespace tools
