// The statistics file in the data directory: JSON, replaced atomically, and kept aside
// under a new name when it turns out to be damaged so that a new count can begin. It
// lives beside the save file and never touches it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/FileIo.h"
#include "persistence/PlayStats.h"

namespace persistence {

/// The statistics file's name in the data directory.
constexpr const char* StatsFileName = "stats.json";
/// Far above any real statistics file (about 3 KB); a larger one is damaged.
constexpr std::size_t MaxStatsFileBytes = std::size_t{1} << 20;

/// The statistics as the file holds them: an object with "version", "total" and the
/// four "stages", each tally an object of counts.
[[nodiscard]] std::string encodeStats(const PlayStats& stats);
/// The statistics of a file's text; none, with the reason in `error`, when the text is no
/// statistics file (not JSON, a count missing, negative or not a whole number).
[[nodiscard]] std::optional<PlayStats> decodeStats(std::string_view text, std::string& error);

enum class StatsStatus {
    Loaded,      ///< `stats` holds the file's counts
    Missing,     ///< there is no file yet
    Damaged,     ///< the file was read and is no statistics file; `error` says why
    Unreadable,  ///< the file could not be opened or read; `error` says why
};

struct [[nodiscard]] StatsRead {
    StatsStatus status = StatsStatus::Missing;
    PlayStats stats;
    std::string error;
    std::filesystem::path keptAs;  ///< after a load: the damaged file's new name, if it moved
};

/// Reads the statistics file without changing anything on disk.
StatsRead readStatsFile(const std::filesystem::path& path);

/// Reads the file as the game does: a damaged file is moved aside under a new name and
/// the count begins again; a missing one begins a new count. Each is logged.
StatsRead loadStatsFile(const std::filesystem::path& path);

/// Replaces the statistics file atomically: on failure the old file stays.
engine::FileChange writeStatsFile(const std::filesystem::path& path, const PlayStats& stats);

}  // namespace persistence
