#include "persistence/FileManager.h"

#include "engine/DataDirectory.h"
#include "engine/LocalTime.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "persistence/DailyGrant.h"
#include "persistence/SaveFile.h"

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
            break;
        case persistence::SaveStatus::Loaded:
            userdata = std::move(read.records);
            damagedFileInPlace_ = false;
            break;
        case persistence::SaveStatus::Damaged:
            // the game goes on with a new record; the damaged file is kept aside
            userdata.clear();
            damagedFileInPlace_ = read.keptAs.empty();
            break;
    }
}

void FileManager::SaveData() {
    lastSaveFailed_ = false;
    const std::filesystem::path path = saveFilePath();
    if (path.empty())
        return;
    // A damaged file that could not be moved aside on load gets one more try; it is
    // never written over.
    if (damagedFileInPlace_) {
        const engine::FileChange moved = engine::moveFileAside(path);
        if (!moved.ok()) {
            lastSaveFailed_ = true;
            engine::logLine("not saving over the damaged save file: " + moved.error);
            return;
        }
        damagedFileInPlace_ = false;
        engine::logLine("the damaged save file is kept as '" + moved.path.string() + "'");
    }
    std::string error;
    if (!engine::ensureDirectory(path.parent_path(), error)) {
        lastSaveFailed_ = true;
        engine::logLine("the game could not be saved: " + error);
        return;
    }
    const engine::FileChange written = persistence::writeSaveFile(path, userdata);
    if (!written.ok()) {
        lastSaveFailed_ = true;
        engine::logLine("the game could not be saved: " + written.error);
    }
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
