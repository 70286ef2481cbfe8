/*
 * Finds the user's pictures folder by scanning the lines of a small settings file. Reading and
 * parsing are kept apart: readUserDirsPictures deals with the disk and hands the bytes to
 * picturesInUserDirs, which works on any text. Absent or malformed input ends in an empty answer,
 * and only a read failure other than a missing file is logged.
 */
#include "bridge/UserDirs.h"

#include <string>

#include "engine/FileIo.h"
#include "engine/Log.h"

namespace {

// The file xdg-user-dirs writes holds a dozen short lines; a longer one is not that file.
constexpr std::size_t MaxUserDirsBytes = 64 * 1024;

}  // namespace

std::optional<std::filesystem::path> picturesInUserDirs(std::string_view text,
                                                        const std::filesystem::path& home) {
    constexpr std::string_view Key = "XDG_PICTURES_DIR=";
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view rest = text.substr(0, end);
        // A last line without a newline has `end` at npos: substr took all that was left, and
        // emptying `text` ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
            rest.remove_prefix(1);
        if (!rest.starts_with(Key))
            continue;
        rest.remove_prefix(Key.size());
        if (rest.size() < 2 || rest.front() != '"')
            return std::nullopt;
        const auto close = rest.find('"', 1);
        if (close == std::string_view::npos)
            return std::nullopt;
        const std::string_view value = rest.substr(1, close - 1);
        constexpr std::string_view Home = "$HOME";
        if (value == Home)
            return home;
        // The slash is cut off with the prefix, because joining an absolute path would replace
        // `home`: "$HOME/Pics" is cut at 6, leaving "Pics".
        if (value.starts_with("$HOME/"))
            return home / std::filesystem::path(std::string(value.substr(Home.size() + 1)));
        if (value.starts_with("/"))
            return std::filesystem::path(std::string(value));
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> readUserDirsPictures(const std::filesystem::path& configFolder,
                                                          const std::filesystem::path& home) {
    const engine::FileRead read =
        engine::readWholeFile(configFolder / "user-dirs.dirs", MaxUserDirsBytes);
    if (read.status == engine::ReadStatus::Missing)
        return std::nullopt;
    if (!read.ok()) {
        engine::logLine("the user's folders are not read: " + read.error);
        return std::nullopt;
    }
    return picturesInUserDirs(read.bytes, home);
}
