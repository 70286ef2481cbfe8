// The save file on disk: read whole and decoded, replaced atomically, and kept aside
// under a new name when it turns out to be damaged, so that no save is ever lost to a
// crash, a full disk or a bad file.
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
    Loaded,   ///< the file was read; `records` holds its list
    Missing,  ///< there is no save file yet
    Damaged,  ///< the file exists but cannot be read or decoded; `error` says why
};

struct [[nodiscard]] SaveRead {
    SaveStatus status = SaveStatus::Missing;
    std::vector<DataEntry> records;
    std::string error;
    std::filesystem::path keptAs;  ///< after a load: the damaged file's new name, if it moved
};

/// Reads and decodes the save file without changing anything on disk.
SaveRead readSaveFile(const std::filesystem::path& path);

/// Reads the save file as the game does: a damaged file is moved aside under a new name
/// (never overwritten) and the load reports it as damaged; both are logged.
SaveRead loadSaveFile(const std::filesystem::path& path);

/// Replaces the save file with the records, atomically: on failure the old file stays.
/// More records than a save file may hold are refused.
engine::FileChange writeSaveFile(const std::filesystem::path& path,
                                 const std::vector<DataEntry>& records);

}  // namespace persistence
