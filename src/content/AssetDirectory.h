// Where the game's assets are: the folder named by GOSTOP_ASSETS, else share/gostop
// beside the program's bin/ folder, where an installation puts them and where the build
// links its source tree's assets. No path of the build is kept in the program.
#pragma once

#include <filesystem>
#include <optional>

namespace content {

/// The first of: $GOSTOP_ASSETS and ../share/gostop beside the running program, that
/// holds an art manifest. None when neither does.
[[nodiscard]] std::optional<std::filesystem::path> findAssetDirectory();

/// The asset folder the tools and tests read: the one found, else ../share/gostop beside
/// the program (where loading then says what is missing).
[[nodiscard]] std::filesystem::path defaultAssetDir();

}  // namespace content
