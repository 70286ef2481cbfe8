// Where the game's assets are: the folder named by GOSTOP_ASSETS, else the one the
// build was made from, else the one installed beside the program.
#pragma once

#include <filesystem>
#include <optional>

namespace content {

/// The first of: $GOSTOP_ASSETS, the build's asset folder, ../share/gostop/assets and
/// ../../assets beside the running program, that holds an art manifest. None when no
/// folder does.
[[nodiscard]] std::optional<std::filesystem::path> findAssetDirectory();

/// The asset folder the tools and tests read: the one found, else the build's own (where
/// loading then says what is missing).
[[nodiscard]] std::filesystem::path defaultAssetDir();

}  // namespace content
