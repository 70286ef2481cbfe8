/*
 * Runs the main menu as a set of overlays guarded by flags. A start prepares preferences, sound
 * and the record, then either waits for a touch to close the intro or skips it when the menu has
 * already run. Update turns touches into closing the intro, closing the help or choosing a mode.
 * Button handlers act only while menuTakesInput holds, and scene changes to a hand, the gallery or
 * the statistics go through showLoadingThenLoad. The static flags outlive the scene, which is how
 * a later start knows what came before.
 */
#include "screens/MainMenu.h"

#include <string>

#include "bridge/AndroidManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "persistence/FileManager.h"
#include "persistence/FirstRun.h"
#include "screens/RecordRanges.h"
#include "screens/SelectUser.h"

namespace {

// The menu's starts are counted up to this; the help is offered while the count read at
// a start is at most one less, that is on the first seven starts.
constexpr int CountOpenCap = 7;
constexpr engine::Seconds OverlayFadeWait = 0.5;

// The cloud drifts right to left across the sky, and comes round again.
constexpr engine::Vec3 CloudFrom{9.9f, 0, -0.5f};
constexpr engine::Vec3 CloudTo{-4.48f, 0, -0.5f};
constexpr engine::Seconds CloudCrossing = 8;

constexpr engine::Vec3 StatsButtonAt{-1, 3.2f, -0.1f};
constexpr engine::Vec3 GalleryButtonAt{-1, 1.81f, -0.1f};
constexpr engine::Vec3 StartButtonAt{-0.6f, 0.22f, -0.1f};
constexpr engine::Seconds ButtonSlide = 3.5;

constexpr engine::Vec3 ModePopupAt{0, 1.05f, -0.1f};
constexpr engine::Vec3 SelectionPopupAt{0, -0.05f, -0.1f};

// The settings panel is its own component on "Group_Env"; the menu asks it by message.
constexpr const char* SettingsPanel = "Group_Env";

/// Asks the settings panel, once it has its component, to do something.
void askSettingsPanel(engine::World& world, const char* handler) {
    engine::GameObject* panel = world.find(SettingsPanel);
    if (panel != nullptr && !panel->components().empty())
        world.sendMessage(SettingsPanel, handler);
}

// The background music's clip (the sound object plays the same one).
constexpr const char* MusicClip = "bgm";

}  // namespace

// Only the static flags are reset; the fields of a living menu keep their values until its next
// start.
void MainMenu::resetRunState() {
    bPlayOnce = false;
    bCloseIntro = false;
    bCallExit = false;
    bCompleteGame = false;
    bNormalMode = false;
}

void MainMenu::awake() {
    findSceneObjects();
    // The person stays: the back key may ask again.
    registerHandler(AndroidManager::ExitDeclined, [](const std::string&) { bCallExit = false; });
    // Messages find a handler by this string, not by the method's name, so changing one means
    // changing its senders too.
    registerHandler("Recv_StartGame", [this](const std::string&) { Recv_StartGame(); });
    registerHandler("Recv_Gallery", [this](const std::string&) { Recv_Gallery(); });
    registerHandler("Recv_Stats", [this](const std::string&) { Recv_Stats(); });
    registerHandler("Recv_Exit", [this](const std::string&) { Recv_Exit(); });
    registerHandler("Recv_IntroHelp", [this](const std::string&) { Recv_IntroHelp(); });
    registerHandler("OpenSelectCharacterPop",
                    [this](const std::string&) { OpenSelectCharacterPop(); });
    registerHandler("ClosePop", [this](const std::string&) { ClosePop(); });
    registerHandler("ClearClosePop", [this](const std::string&) { ClearClosePop(); });
    registerHandler("Recv_AllClear", [this](const std::string&) { Recv_AllClear(); });
}

void MainMenu::findSceneObjects() {
    engine::World& w = world();
    objIntroHelp = w.find("Intro_help_Text");
    objBackground = w.find("Background");
    objBtnGameStart = w.find("Btn_GameStart");
    objBtnGallery = w.find("Btn_Gallery");
    objBtnStats = w.find("Btn_Stats");
    objIntroBackground = w.find("Intro_background");
    objIntroMessage = w.find("Intro_Message");
    objIntroTitle = w.find("Into_Title");
    objIntroHelpClose = w.find("Intro_help_close");
    objCloud = w.find("cloud");
    textInfo = w.find("Text_Info");
}

void MainMenu::start() {
    bOpenSelect = false;
    bOpenCharacter = false;
    bOpenIntroHelp = false;
    bCloseIntro = false;
    bCallExit = false;

    {
        // The count of starts and a fresh installation's first settings reach the disk
        // in one write.
        engine::PreferenceBatch batch(world().services().prefs);
        // This comes before anything can close the intro, because closeIntro decides from
        // iCountIntro whether to open the help.
        countThisStart();
        // The buttons stay untouchable while the intro covers them; skipIntro or closeIntro turns
        // them on again.
        enableMenuButtons(false);
        driftCloud();
        setFirstRunPreferences();
    }
    // The volume is read from the preferences, so it must follow the first-run settings written
    // just above.
    applySoundVolume();
    // The flag is tested before this start sets it below, so the first start of a run keeps the
    // intro and later ones skip it.
    if (bPlayOnce)
        skipIntro();
    if (FileManager* files = FileManager::Instance())
        files->loadOrMakeRecord();
    askSettingsPanel(world(), "Resetting");
    bPlayOnce = true;
}

void MainMenu::countThisStart() {
    engine::PreferenceStore* prefs = world().services().prefs;
    if (prefs == nullptr)
        return;
    // Example: a start that reads 6 stores 7 and still offers the help; the next reads 7, hides
    // the help text and writes nothing more. Without a store the field stays 0, so the help is
    // offered.
    iCountIntro = prefs->getInt("COUNT_OPEN");
    if (iCountIntro >= CountOpenCap) {
        engine::show(objIntroHelp, false);
    } else {
        prefs->setInt("COUNT_OPEN", iCountIntro + 1);
    }
}

void MainMenu::setFirstRunPreferences() {
    engine::PreferenceStore* prefs = world().services().prefs;
    // ISSET marks that the settings were made; any value but 0 leaves the player's own choices
    // alone.
    if (prefs != nullptr && prefs->getInt("ISSET") == 0)
        applyFirstRunPreferences(*prefs);
}

void MainMenu::applySoundVolume() {
    engine::AudioService* audio = world().services().audio;
    engine::PreferenceStore* prefs = world().services().prefs;
    // Sound is all or nothing: only a stored 1 gives full volume, and a missing store means
    // silence.
    if (audio != nullptr)
        audio->setVolume(prefs != nullptr && prefs->getInt("Sound") == 1 ? 1.0f : 0.0f);
}

void MainMenu::startMusic() {
    if (engine::AudioService* audio = world().services().audio)
        audio->playMusic(MusicClip);
}

void MainMenu::skipIntro() {
    // Back in the menu later in the run: no intro, straight to the buttons.
    startMusic();
    engine::show(objIntroBackground, false);
    engine::show(objIntroMessage, false);
    engine::show(objIntroTitle, false);
    bCloseIntro = true;
    enableMenuButtons(true);
    DrawMenuButton();
}

void MainMenu::driftCloud() {
    if (objCloud == nullptr)
        return;
    // The first leg starts wherever the scene placed the cloud. Each later leg covers 14.38 units,
    // from 9.9 to -4.48, in 8 seconds, and its completion puts the cloud back and starts the next,
    // so the drift goes on until the cloud is destroyed and objCloud is null.
    engine::TweenSpec across;
    across.target = CloudTo;
    across.duration = CloudCrossing;
    across.easing = engine::Easing::Linear;
    across.onComplete = [this] {
        if (objCloud == nullptr)
            return;
        objCloud->setPosition(CloudFrom);
        driftCloud();
    };
    world().moveTo(*objCloud, std::move(across), this);
}

void MainMenu::enableMenuButtons(bool on) {
    for (engine::GameObject* button : {objBtnGameStart, objBtnGallery, objBtnStats}) {
        if (button != nullptr)
            button->setColliderEnabled(on);
    }
}

void MainMenu::update() {
    const engine::InputState& input = world().input();
    // bCallExit keeps a second press from asking again while the question is open; the declined
    // handler or a new start clears it.
    if (input.backPressed && !bCallExit) {
        bCallExit = true;
        if (AndroidManager* bridge = AndroidManager::get_Instance())
            bridge->call("showDilog", {"", "", "1"});
    }
    const bool touched = input.pointerDown;
    // bCloseIntro turns true only after the fade wait, so closingIntro_ is what stops a second
    // touch in that half second from starting the routine again.
    if (!bCloseIntro && touched && !closingIntro_) {
        closingIntro_ = true;
        startRoutine(closeIntro());
    }
    // A press that opened an overlay in this frame is not also a touch on it.
    if (bOpenSelect && touched && world().frameCount() != selectOpenedFrame_)
        chooseModeAt(input.pointerDownScreen);
    // closingHelp_ does the same for the help, whose open flag also stays set through the wait.
    if (bOpenIntroHelp && touched && world().frameCount() != helpOpenedFrame_ && !closingHelp_) {
        closingHelp_ = true;
        startRoutine(closeHelp());
    }
    // The request is cleared before it is acted on, so it opens the popup once and not on every
    // frame.
    if (bCompleteGame) {
        bCompleteGame = false;
        OpenSelectCharacterPop();
    }
}

engine::Routine MainMenu::closeIntro() {
    for (engine::GameObject* part : {objIntroBackground, objIntroMessage, objIntroTitle}) {
        if (part != nullptr)
            world().destroy(*part);
    }
    // The destroyed parts must not be reached through these pointers afterwards.
    objIntroBackground = objIntroMessage = objIntroTitle = nullptr;
    co_await engine::seconds(OverlayFadeWait);
    bCloseIntro = true;
    closingIntro_ = false;
    startMusic();
    // The help opens after bCloseIntro is set, and while it is open menuTakesInput is false, so
    // the buttons enabled below still do nothing until closeHelp has finished.
    if (iCountIntro < CountOpenCap)
        Recv_IntroHelp();
    enableMenuButtons(true);
    DrawMenuButton();
}

engine::Routine MainMenu::closeHelp() {
    // The help is hidden rather than destroyed, so Recv_IntroHelp can show it again.
    engine::show(objIntroHelp, false);
    engine::show(objIntroHelpClose, false);
    co_await engine::seconds(OverlayFadeWait);
    bOpenIntroHelp = false;
    closingHelp_ = false;
    enableMenuButtons(true);
    DrawMenuButton();
}

void MainMenu::chooseModeAt(engine::Vec2 screen) {
    hitPostion = screen;
    const std::optional<engine::RayHit> hit = world().raycast(screen);
    if (!hit)
        return;
    // A touch that hits nothing, or something with another tag, leaves the popup waiting. Clearing
    // bOpenSelect first means that later touches no longer choose a mode.
    if (hit->tag == "mode_normal" || hit->tag == "mode_lumet") {
        bOpenSelect = false;
        // The mode is set before the next call because that call may go straight on to loading a
        // hand.
        bNormalMode = hit->tag == "mode_normal";
        OpenSelectCharacterPop();
    }
}

void MainMenu::Recv_StartGame() {
    if (!menuTakesInput())
        return;
    // Clearing the pointer along with the object matters: driftCloud and OpenSelectCharacterPop
    // both test it.
    if (objCloud != nullptr) {
        world().destroy(*objCloud);
        objCloud = nullptr;
    }
    askSettingsPanel(world(), "ClearButtons");
    bOpenSelect = true;
    // The press that got here may still read as pointerDown in this frame's update; the stored
    // frame number keeps it from also choosing a mode.
    selectOpenedFrame_ = world().frameCount();
    ClearBtn();
    FileManager* files = FileManager::existingInstance();
    if (files != nullptr && !files->userdata.empty() && textInfo != nullptr) {
        // This is a reference, so values brought into range stay corrected in the loaded record as
        // well as in the text. With 3 and 2 left, the text reads "되돌리기: 3회  뒷패보기: 2회".
        DataEntry& record = files->userdata.front();
        bringRecordIntoRange(record);
        std::string info = "되돌리기: ";
        info.append(std::to_string(record.countRollback))
            .append("회  뒷패보기: ")
            .append(std::to_string(record.countSeePile))
            .append("회");
        textInfo->setText(std::move(info));
        engine::show(textInfo);
    }
    if (engine::GameObject* popup = world().instantiate(ModePopupResource)) {
        popup->setPosition(ModePopupAt);
        // The popup's close button is pointed at the menu's own object, where the closing handlers
        // are registered.
        if (engine::GameObject* close = popup->findChild("btn_close"); close && close->button())
            close->button()->target = ObjectName;
    }
}

void MainMenu::OpenSelectCharacterPop() {
    if (!menuTakesInput())
        return;
    engine::show(textInfo, false);
    if (objCloud != nullptr) {
        world().destroy(*objCloud);
        objCloud = nullptr;
    }
    askSettingsPanel(world(), "ClearButtons");
    bOpenCharacter = true;
    ClearBtn();
    // This goes by tag and removes every object tagged POP, so it has to run before the selection
    // popup is made, or it could take that one too.
    destroyModePopup();
    if (!world().hasResource(SelectionPopupResource)) {
        // Until the opponent selection popup is built, a chosen mode goes straight to a
        // hand at the record's current opponent.
        engine::logLine("main menu: no opponent selection popup yet; starting a hand");
        startRoutine(showLoadingThenLoad("Scene_Main"));
        return;
    }
    if (engine::GameObject* popup = world().instantiate(SelectionPopupResource))
        popup->setPosition(SelectionPopupAt);
}

void MainMenu::destroyModePopup() {
    for (engine::GameObject* popup : world().findWithTag("POP"))
        world().destroy(*popup);
}

void MainMenu::Recv_Gallery() {
    if (!menuTakesInput())
        return;
    // Checked before the loading picture appears, so a missing scene leaves the menu usable.
    if (!world().hasScene("Scene_Gallery")) {
        engine::logLine("main menu: there is no gallery to show yet");
        return;
    }
    startRoutine(showLoadingThenLoad("Scene_Gallery"));
}

void MainMenu::Recv_Stats() {
    if (!menuTakesInput())
        return;
    startRoutine(showLoadingThenLoad("Scene_Stats"));
}

void MainMenu::Recv_Exit() {
    // Loading the menu's own scene again rebuilds it from the start; bPlayOnce is set by then, so
    // the intro is skipped.
    world().loadScene("Scene_MainMenu");
}

void MainMenu::Recv_IntroHelp() {
    // One overlay at a time: the help does not open over itself or either popup.
    if (bOpenIntroHelp || bOpenSelect || bOpenCharacter)
        return;
    engine::show(objIntroHelp);
    engine::show(objIntroHelpClose);
    bOpenIntroHelp = true;
    helpOpenedFrame_ = world().frameCount();
}

void MainMenu::ClosePop() {
    // The selection popup's own text goes with it; it hides it when asked by name.
    if (world().find(SelectionPopupObject) != nullptr)
        world().sendMessage(SelectionPopupObject, "HideTextInfo");
    destroyTopPopup(world());
}

void MainMenu::ClearClosePop() {
    if (world().find(SelectionPopupObject) != nullptr)
        world().sendMessage(SelectionPopupObject, "ClearEffect");
    destroyTopPopup(world());
}

void MainMenu::Recv_AllClear() {
    // Resources are released by the scene load itself.
    startRoutine(showLoadingThenLoad("Scene_Gallery"));
}

void MainMenu::ClearBtn() {
    for (engine::GameObject* button : {objBtnGameStart, objBtnGallery, objBtnStats}) {
        if (button != nullptr) {
            // The buttons are only hidden and made untouchable; the objects and their pointers
            // remain valid.
            button->setRendererEnabledRecursive(false);
            button->setColliderEnabled(false);
        }
    }
}

void MainMenu::DrawMenuButton() {
    const auto slideIn = [this](engine::GameObject* button, engine::Vec3 to) {
        if (button == nullptr)
            return;
        // The slide starts from wherever the button is now, so calling this again when the help
        // closes sends a button on to the same resting place.
        engine::TweenSpec spec;
        spec.target = to;
        spec.duration = ButtonSlide;
        spec.easing = engine::Easing::EaseOutElastic;
        world().moveTo(*button, std::move(spec), this);
    };
    slideIn(objBtnStats, StatsButtonAt);
    slideIn(objBtnGallery, GalleryButtonAt);
    slideIn(objBtnGameStart, StartButtonAt);
}

// The scene name is taken by value because the routine outlives its caller's argument: it is still
// needed after the wait for the next frame.
engine::Routine MainMenu::showLoadingThenLoad(std::string scene) {
    // The frame that loads a scene is not drawn: the picture needs one of its own.
    engine::show(world().find("Loading"));
    co_await engine::nextFrame();
    world().loadScene(scene);
}
