// The folders a desktop user named for their files, as xdg-user-dirs keeps them in
// user-dirs.dirs of the configuration folder: lines like XDG_PICTURES_DIR="$HOME/Pictures".
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

/// The PICTURES folder that a user-dirs.dirs text names: its first XDG_PICTURES_DIR line,
/// as "$HOME", "$HOME/..." (under `home`) or an absolute path; none when the text has no
/// such line or the line is not of that form.
[[nodiscard]] std::optional<std::filesystem::path> picturesInUserDirs(
    std::string_view text, const std::filesystem::path& home);

/// The same from the file `configFolder`/user-dirs.dirs: none when it is missing, or is
/// no regular file or too long for one (logged); it is read without waiting.
[[nodiscard]] std::optional<std::filesystem::path> readUserDirsPictures(
    const std::filesystem::path& configFolder, const std::filesystem::path& home);
