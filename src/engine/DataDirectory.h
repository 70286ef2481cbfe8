// Where the save file and the preferences live.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/DataFolderLock.h"

namespace engine {

/// $XDG_DATA_HOME/gostop, else ~/.local/share/gostop, else ./gostop-data.
[[nodiscard]] std::filesystem::path defaultDataDirectory();

/// Creates the folder (and its parents) when missing; false with a reason otherwise,
/// which calls the folder `what` and names the one along its path that could not be made.
[[nodiscard]] bool ensureDirectory(const std::filesystem::path& dir, std::string& error,
                                   std::string_view what = "data folder");

/// A data folder made ready for a run, and held by it while this lives.
struct [[nodiscard]] OpenedDataFolder {
    DataFolderLock lock;
    std::string error;           ///< empty when the folder is ready; otherwise why not
    bool heldElsewhere = false;  ///< another copy of the game runs on it: nothing was touched

    [[nodiscard]] bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
};

/// Makes the data folder ready for a run: creates it when missing, takes its lock, and
/// then removes what the writes of a run that was killed halfway left in it. A folder
/// that another copy of the game holds is left as it is. A folder that takes no lock
/// (read-only, say) is used without one, logged.
OpenedDataFolder openDataDirectory(const std::filesystem::path& dir);

}  // namespace engine
