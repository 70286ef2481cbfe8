#include "screens/Gallery.h"

#include <algorithm>
#include <string>

#include "bridge/AndroidManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "persistence/FileManager.h"
#include "screens/BackToMenu.h"
#include "screens/RecordRanges.h"

namespace {

// The touch message blinks in rounds: shown, then three ticks a second apart of which
// the last shows it again; the first tick of a round comes 1.5 s after the showing.
constexpr engine::Seconds BlinkFirstTick = 1.5;
constexpr engine::Seconds BlinkTick = 1;
constexpr int BlinkTicksPerRound = 3;
constexpr int BlinkRounds = 3;

/// A page button at the end of the gallery is drawn grey and half faded and takes no touch.
constexpr engine::Color Lit{};
constexpr engine::Color Dimmed{0.55f, 0.55f, 0.55f, 0.7f};

void setUsable(engine::GameObject* button, bool usable) {
    if (button == nullptr)
        return;
    button->setTint(usable ? Lit : Dimmed);
    button->setColliderEnabled(usable);
}

/// Shows an object and lets it take touches, or hides it and makes it untouchable.
void showTouchable(engine::GameObject* object, bool on) {
    if (object == nullptr)
        return;
    object->setRendererEnabledRecursive(on);
    object->setColliderEnabled(on);
}

std::string numbered(const char* prefix, int number) {
    std::string name = prefix;
    name.append(std::to_string(number));
    return name;
}

/// "2 / 4" for page 1.
std::string pageLabel(int page) {
    std::string label = std::to_string(page + 1);
    label.append(" / ").append(std::to_string(Gallery::PageCount));
    return label;
}

}  // namespace

void Gallery::resetRunState() {
    paramPage = 0;
}

std::string Gallery::pictureName(int page) {
    return numbered("Gallery_", page + 1);
}

std::string Gallery::captionName(int page) {
    return numbered("Gallery_text_", page + 1);
}

std::string Gallery::tileResource(int page, int tile) {
    std::string key = numbered("G_", page + 1);
    key.append("_").append(std::to_string(tile));
    return key;
}

// --- lifecycle -------------------------------------------------------------------------

void Gallery::awake() {
    findSceneObjects();
    registerHandler("Recv_Next", [this](const std::string&) { Recv_Next(); });
    registerHandler("Recv_Prev", [this](const std::string&) { Recv_Prev(); });
    registerHandler("Recv_Back", [this](const std::string&) { Recv_Back(); });
    registerHandler("Recv_Vib", [this](const std::string&) { Recv_Vib(); });
    registerHandler("Recv_TouchPicture", [this](const std::string&) { Recv_TouchPicture(); });
    registerHandler("Save_Gallery", [this](const std::string&) { Save_Gallery(); });
    registerHandler("Wallpaper_Gallery", [this](const std::string&) { Wallpaper_Gallery(); });
}

void Gallery::findSceneObjects() {
    engine::World& w = world();
    frame = w.find(FrameObject);
    loading = w.find(LoadingPicture);
    touchMessage = w.find(TouchMessage);
    for (int page = 0; page < PageCount; ++page) {
        galleryImages[static_cast<std::size_t>(page)] = w.find(pictureName(page));
        galleryText[static_cast<std::size_t>(page)] = w.find(captionName(page));
    }
}

void Gallery::start() {
    bCallBack = false;
    nowPage = 0;
    currentPlaytime = 0;
    currentLevel = 0;

    // Every picture starts covered, every caption hidden.
    engine::show(frame, true);
    hidePicturesAndCaptions();
    showPictureButtons(false);
    engine::show(touchMessage, false);

    readRecord();
    showPage(std::clamp(paramPage, 0, PageCount - 1));

    // With at least one picture open, say what a touch on it does.
    if (currentPlaytime > 0) {
        engine::show(touchMessage, true);
        startBlinking();
    }
}

void Gallery::readRecord() {
    // The menus have loaded the record; a gallery opened straight away reads the save
    // file, and makes nothing when there is none.
    FileManager* files = FileManager::Instance();
    if (files == nullptr)
        return;
    if (files->userdata.empty())
        files->LoadData();
    if (files->userdata.empty())
        return;
    bringRecordIntoRange(files->userdata.front());
    currentPlaytime = files->userdata.front().playTime;
    currentLevel = files->userdata.front().level;
}

void Gallery::update() {
    if (world().input().backHeld && !bCallBack)
        Recv_Back();
}

// --- handlers --------------------------------------------------------------------------

void Gallery::Recv_Next() {
    if (nowPage > PageCount - 2)
        return;
    turnTo(nowPage + 1);
}

void Gallery::Recv_Prev() {
    if (nowPage <= 0)
        return;
    turnTo(nowPage - 1);
}

void Gallery::Recv_Back() {
    leaveForMenu();
}

void Gallery::Recv_Vib() {
    engine::VibrationService* vibration = world().services().vibration;
    engine::PreferenceStore* prefs = world().services().prefs;
    if (vibration != nullptr && prefs != nullptr && prefs->getInt("Vib") == 1)
        vibration->vibrate();
}

void Gallery::Recv_TouchPicture() {
    Recv_Vib();
    showPictureButtons(true);
}

void Gallery::Save_Gallery() {
    if (AndroidManager* bridge = AndroidManager::get_Instance())
        bridge->call("movePhoto", {});
}

void Gallery::Wallpaper_Gallery() {
    if (AndroidManager* bridge = AndroidManager::get_Instance())
        bridge->call("setWallpaper", {std::to_string(nowPage + 1)});
}

// --- pages -----------------------------------------------------------------------------

void Gallery::turnTo(int page) {
    hidePicturesAndCaptions();
    showPictureButtons(false);
    showPage(page);
}

void Gallery::showPage(int page) {
    nowPage = page;
    engine::show(galleryText[static_cast<std::size_t>(page)], true);
    engine::setText(world().find(PageLabel), pageLabel(page));
    setUsable(world().find(PrevButton), page > 0);
    setUsable(world().find(NextButton), page < PageCount - 1);
    Check_Lock(page);
}

void Gallery::hidePicturesAndCaptions() {
    for (engine::GameObject* picture : galleryImages)
        showTouchable(picture, false);
    for (engine::GameObject* caption : galleryText)
        engine::show(caption, false);
}

void Gallery::showPictureButtons(bool on) {
    showTouchable(world().find(SaveButton), on);
    showTouchable(world().find(WallpaperButton), on);
}

void Gallery::Check_Lock(int page) {
    destroyTiles();
    engine::GameObject* picture = galleryImages[static_cast<std::size_t>(page)];
    if (page < currentPlaytime) {
        // The stage is cleared: the whole picture, ready to be touched.
        engine::show(frame, false);
        showTouchable(picture, true);
        return;
    }
    // The picture stays behind its frame.
    engine::show(frame, true);
    showTouchable(picture, false);
    if (page > currentPlaytime)
        return;
    // The stage in play: one tile uncovered for each opponent beaten.
    makeTiles(page);
    const int uncovered = std::clamp(currentLevel, 0, TileCount);
    for (int tile = 0; tile < uncovered; ++tile)
        engine::show(objCharm[static_cast<std::size_t>(tile)], true);
}

void Gallery::destroyTiles() {
    engine::World& w = world();
    // At once: a page turned twice in one frame must not find the tiles of the first.
    for (engine::GameObject* tile : w.findWithTag(TileTag))
        w.destroyImmediate(*tile);
    objCharm.fill(nullptr);
}

void Gallery::makeTiles(int page) {
    engine::World& w = world();
    bool missing = false;
    for (int tile = 0; tile < TileCount; ++tile) {
        const std::string key = tileResource(page, tile);
        engine::GameObject* made = w.hasResource(key) ? w.instantiate(key) : nullptr;
        if (made == nullptr) {
            // A tile not drawn yet still takes its place, showing nothing.
            missing = true;
            made = &w.createObject(key + "(Clone)");
        }
        made->setTag(TileTag);
        made->setPosition(chramPosition[static_cast<std::size_t>(tile)]);
        // Tiles only cover the frame: a touch goes through them to nothing.
        made->setColliderEnabled(false);
        made->setRendererEnabledRecursive(false);
        objCharm[static_cast<std::size_t>(tile)] = made;
    }
    if (missing) {
        std::string line = "the tiles of the gallery picture ";
        line.append(std::to_string(page + 1)).append(" are not all drawn yet");
        engine::logLine(line);
    }
}

// --- the touch message -----------------------------------------------------------------

void Gallery::startBlinking() {
    blinkTimer_ = invokeRepeating(BlinkFirstTick, BlinkTick, [this] { CountDown(); });
}

void Gallery::CountDown() {
    // After the last round this tick still hides the message, and the timer ends.
    if (repeatCount == BlinkRounds)
        cancelTimer(blinkTimer_);
    const int was = second--;
    if (was != 1) {
        engine::show(touchMessage, false);
        return;
    }
    engine::show(touchMessage, true);
    cancelTimer(blinkTimer_);
    second = BlinkTicksPerRound;
    ++repeatCount;
    startBlinking();
}

// --- the way back ----------------------------------------------------------------------

void Gallery::leaveForMenu() {
    if (!bCallBack)
        destroyTiles();
    leaveForMenuOnce(*this, bCallBack);
}
