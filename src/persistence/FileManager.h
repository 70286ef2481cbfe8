// The keeper of the player's saved record for the whole run: it loads the record from
// the save file, writes it back at the game's save points, makes a new one on the first
// start, and applies the daily item grant. Every screen reads and changes the record in
// memory through `FileManager::Instance()`; only `SaveData` reaches the disk.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Singleton.h"
#include "persistence/DataEntry.h"

class FileManager : public engine::Singleton<FileManager> {
  public:
    static constexpr const char* ObjectName = "FileManager";

    /// Tells the player on the screen that saving has stopped working (`failing`), or
    /// works again after it had; set by the game's content. Called once for each change,
    /// at the first update after the save, on the screen that is up then.
    static inline std::function<void(engine::World&, bool failing)> tellSaveTrouble;

    /// The live instance (found or created); none outside a running world.
    static FileManager* Instance() { return Singleton::Instance(); }

    /// Replaces `userdata` with the list in the save file, dropping unsaved changes.
    /// Without a file nothing changes. A file that is not a save file is kept aside under
    /// a new name (logged) and leaves the list empty, so that a new record is made. A file
    /// that cannot be opened or read stays where it is (logged once) and `userdata` is
    /// kept: the game plays on with a record that is not saved over that file.
    void LoadData();
    /// Writes all of `userdata` to the save file, replacing it atomically. A write that
    /// fails keeps the previous file and is logged; the record stays in memory. While the
    /// file cannot be read, each save reads it again first: once it can, its record
    /// takes the place of the one in play and nothing is written over it.
    void SaveData();
    /// Appends a new record with the starting values and today's date, and saves.
    void MakeNewData();

    /// The load of the screens that start a visit to the menus: afterwards `userdata`
    /// holds record 0, read from the file or new (and then saved).
    void loadOrMakeRecord();
    /// The daily grant on record 0: one more undo and two more see-pile items on the
    /// first call of a later day than the record's date, then saved. Returns whether it
    /// granted, so that the selection screen shows its event popup with
    /// `persistence::DailyGrantMessage`. Precondition: `loadOrMakeRecord` has run.
    bool grantDailyItems();

    /// Where the save file lives; empty when the run has no data directory (headless
    /// runs), in which case the record lives in memory only.
    [[nodiscard]] std::filesystem::path saveFilePath() const;
    /// Whether the last `SaveData` failed to reach the disk.
    [[nodiscard]] bool lastSaveFailed() const { return lastSaveFailed_; }

    /// Tells the player when saving has failed or works again.
    void update() override;
    /// Whether the save file could not be read, so that the record in play is a stand-in
    /// that is not saved over it.
    [[nodiscard]] bool saveFileUnreadable() const { return !unreadableReason_.empty(); }

    /// The loaded records; only element 0 is used. Empty until the first load.
    std::vector<DataEntry> userdata;

  private:
    /// Today as "yyyyMMdd" from the run's local clock.
    [[nodiscard]] std::string today() const;
    /// Remembers that the save file cannot be read, and says so once for each reason.
    void keepUnreadableFile(const std::string& reason);
    /// At a save point while the file could not be read: reads it again. Returns whether
    /// the record in play may now be written.
    bool mayWriteAfterUnreadable(const std::filesystem::path& path);

    /// Notes the outcome of a save; a change is told in the next frame.
    void noteSaveOutcome(bool failed);

    bool lastSaveFailed_ = false;
    /// Whether the player was last told that saving fails.
    bool toldFailing_ = false;
    /// Why the save file could not be read at the last try; empty when it could.
    std::string unreadableReason_;
    /// The list as this run last read it from the file or wrote it; none before that.
    std::optional<std::vector<DataEntry>> onDisk_;
    /// A damaged file that could not be moved aside: it must not be overwritten.
    bool damagedFileInPlace_ = false;
};
