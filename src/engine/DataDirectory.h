// Where the save file and the preferences live.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// $XDG_DATA_HOME/gostop, else ~/.local/share/gostop, else ./gostop-data.
[[nodiscard]] std::filesystem::path defaultDataDirectory();

/// Creates the folder (and its parents) when missing; false with a reason otherwise,
/// which calls the folder `what` and names the one along its path that could not be made.
[[nodiscard]] bool ensureDirectory(const std::filesystem::path& dir, std::string& error,
                                   std::string_view what = "data folder");

/// Makes the data folder ready for a run: creates it when missing and removes what the
/// writes of a run that was killed halfway left in it.
[[nodiscard]] bool openDataDirectory(const std::filesystem::path& dir, std::string& error);

}  // namespace engine
