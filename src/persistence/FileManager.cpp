#include "persistence/FileManager.h"

#include <nlohmann/json.hpp>

#include "engine/DataDirectory.h"
#include "engine/LocalTime.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "persistence/DailyGrant.h"
#include "persistence/SaveFile.h"

namespace {

/// What a run's record of events says of a write: the first record's fields (an empty
/// list when none was written).
nlohmann::json writtenRecord(const std::vector<DataEntry>& records) {
    if (records.empty())
        return nlohmann::json::array();
    const DataEntry& r = records.front();
    return nlohmann::json{{"level", r.level},
                          {"npcMoney", r.npcMoney},
                          {"playerMoney", r.playerMoney},
                          {"pandon", r.pandon},
                          {"countRollback", r.countRollback},
                          {"countSeePile", r.countSeePile},
                          {"playTime", r.playTime},
                          {"countWin", r.countWin},
                          {"countLose", r.countLose},
                          {"countDraw", r.countDraw},
                          {"DateValue", r.DateValue ? nlohmann::json(*r.DateValue) : nullptr}};
}

}  // namespace

std::filesystem::path FileManager::saveFilePath() const {
    const std::filesystem::path& dir = world().services().dataDir;
    return dir.empty() ? std::filesystem::path() : dir / persistence::SaveFileName;
}

std::string FileManager::today() const {
    if (const engine::LocalClock* clock = world().services().localClock)
        return clock->dateText();
    return engine::SystemClock().dateText();
}

void FileManager::LoadData() {
    const std::filesystem::path path = saveFilePath();
    if (path.empty())
        return;
    persistence::SaveRead read = persistence::loadSaveFile(path);
    switch (read.status) {
        case persistence::SaveStatus::Missing:
            unreadableReason_.clear();
            onDisk_.reset();
            break;
        case persistence::SaveStatus::Loaded:
            userdata = std::move(read.records);
            onDisk_ = userdata;
            damagedFileInPlace_ = false;
            unreadableReason_.clear();
            break;
        case persistence::SaveStatus::Damaged:
            // the game goes on with a new record; the damaged file is kept aside
            userdata.clear();
            onDisk_.reset();
            damagedFileInPlace_ = read.keptAs.empty();
            unreadableReason_.clear();
            break;
        case persistence::SaveStatus::Unreadable:
            // It may be a good save out of reach just now: it stays as it is, and the
            // record in memory (or a new one) plays on without being saved over it.
            keepUnreadableFile(read.error);
            break;
    }
}

void FileManager::keepUnreadableFile(const std::string& reason) {
    if (reason == unreadableReason_)
        return;
    unreadableReason_ = reason;
    engine::logLine("the save file is left as it is and not saved over: " + reason);
}

bool FileManager::mayWriteAfterUnreadable(const std::filesystem::path& path) {
    persistence::SaveRead read = persistence::loadSaveFile(path);
    switch (read.status) {
        case persistence::SaveStatus::Unreadable:
            keepUnreadableFile(read.error);
            return false;
        case persistence::SaveStatus::Loaded:
            unreadableReason_.clear();
            // The file as this run left it: the record in play goes on from it. An empty
            // list holds no progress either.
            if (read.records.empty() || read.records == onDisk_)
                return true;
            // Otherwise it holds the player's real progress, which wins over a record
            // that stood in for it; nothing is written over it.
            userdata = std::move(read.records);
            onDisk_ = userdata;
            engine::logLine("the save file '" + path.string() +
                            "' can be read again; the game goes on with its record");
            return false;
        case persistence::SaveStatus::Damaged:
            // kept aside (or, if that failed, tried again below): the record in play is saved
            unreadableReason_.clear();
            onDisk_.reset();
            damagedFileInPlace_ = read.keptAs.empty();
            return true;
        case persistence::SaveStatus::Missing:
            unreadableReason_.clear();
            onDisk_.reset();
            return true;
    }
    return false;
}

void FileManager::SaveData() {
    const std::filesystem::path path = saveFilePath();
    if (path.empty()) {
        noteSaveOutcome(false);
        return;
    }
    // A file that could not be read is never written over while it cannot.
    if (saveFileUnreadable() && !mayWriteAfterUnreadable(path)) {
        noteSaveOutcome(saveFileUnreadable());
        return;
    }
    // A damaged file that could not be moved aside on load gets one more try; it is
    // never written over.
    if (damagedFileInPlace_) {
        const engine::FileChange moved = persistence::moveDamagedAside(path);
        if (!moved.ok()) {
            noteSaveOutcome(true);
            engine::logLine("not saving over the damaged save file: " + moved.error);
            return;
        }
        damagedFileInPlace_ = false;
        engine::logLine("the damaged save file is kept as '" + moved.path.string() + "'");
    }
    std::string error;
    if (!engine::ensureDirectory(path.parent_path(), error)) {
        noteSaveOutcome(true);
        engine::logLine("the game could not be saved: " + error);
        return;
    }
    const engine::FileChange written = persistence::writeSaveFile(path, userdata);
    if (!written.ok()) {
        noteSaveOutcome(true);
        engine::logLine("the game could not be saved: " + written.error);
        return;
    }
    onDisk_ = userdata;
    // Each write is its own event, two in one frame included.
    world().recordEvent("save", writtenRecord(userdata));
    noteSaveOutcome(false);
}

void FileManager::noteSaveOutcome(bool failed) {
    lastSaveFailed_ = failed;
    // The save may come in a frame after which the world would sleep: the news is told
    // in the next one.
    if (failed != toldFailing_)
        world().requestFrameAt(world().time());
}

void FileManager::update() {
    // Told on a screen that stays: a save just before a scene load is told on the new one.
    if (lastSaveFailed_ == toldFailing_ || world().sceneLoadPending())
        return;
    toldFailing_ = lastSaveFailed_;
    if (tellSaveTrouble)
        tellSaveTrouble(world(), toldFailing_);
}

void FileManager::MakeNewData() {
    userdata.push_back(makeNewRecord(today()));
    SaveData();
}

void FileManager::loadOrMakeRecord() {
    LoadData();
    if (!userdata.empty())
        return;
    // The new record is saved at once and stays in memory; reading it back would only
    // lose it if the save had failed.
    MakeNewData();
}

bool FileManager::grantDailyItems() {
    if (userdata.empty())
        return false;
    if (!persistence::applyDailyGrant(userdata.front(), today()))
        return false;
    SaveData();
    return true;
}
