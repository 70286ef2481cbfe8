// Where the save file and the preferences live.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// $XDG_DATA_HOME/gostop, else ~/.local/share/gostop, else ./gostop-data.
[[nodiscard]] std::filesystem::path defaultDataDirectory();

/// Creates the folder (and its parents) when missing; false with a reason otherwise.
[[nodiscard]] bool ensureDirectory(const std::filesystem::path& dir, std::string& error);

}  // namespace engine
