// The save file on disk: read whole and decoded, replaced atomically, and kept aside
// under a new name when it turns out to be damaged, so that no save is ever lost to a
// crash, a full disk or a bad file. A save file that is a symbolic link stays one: the
// file it points at is read, replaced and kept aside.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/FileIo.h"
#include "persistence/DataEntry.h"

namespace persistence {

/// The save file's name in the data directory.
constexpr const char* SaveFileName = "gudt.bin";
/// Far above any real save (a record takes about 80 bytes); a larger file is damaged.
constexpr std::size_t MaxSaveFileBytes = std::size_t{1} << 20;

enum class SaveStatus {
    Loaded,      ///< the file was read; `records` holds its list
    Missing,     ///< there is no save file yet
    Damaged,     ///< the file was read and is not a save file (or holds more records than
                 ///< a save file may, so that it could never be saved again); `error` says why
    Unreadable,  ///< the file could not be opened or read (denied, an I/O error, a link
                 ///< loop, no regular file); `error` says why. It may well be a good save.
};

struct [[nodiscard]] SaveRead {
    SaveStatus status = SaveStatus::Missing;
    std::vector<DataEntry> records;
    std::string error;
    std::string note;              ///< when loaded: what was read past and ignored, if any
    std::filesystem::path keptAs;  ///< after a load: the damaged file's new name, if it moved
};

/// Reads and decodes the save file without changing anything on disk.
SaveRead readSaveFile(const std::filesystem::path& path);

/// Reads the save file as the game does: a damaged file is moved aside under a new name
/// (never overwritten) and the load reports it as damaged; both are logged, and so is
/// anything read past. An unreadable file is left where it is, and not logged here.
SaveRead loadSaveFile(const std::filesystem::path& path);

/// Moves a damaged save file aside (the file a link points at, not the link).
engine::FileChange moveDamagedAside(const std::filesystem::path& path);

/// Replaces the save file with the records, atomically: on failure the old file stays.
/// Through a symbolic link, the file it points at is replaced and the link kept.
/// More records than a save file may hold are refused.
engine::FileChange writeSaveFile(const std::filesystem::path& path,
                                 const std::vector<DataEntry>& records);

}  // namespace persistence
