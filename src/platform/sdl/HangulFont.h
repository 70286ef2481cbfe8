// Finds the font files the game's Korean text is drawn with, through fontconfig: the
// Nanum faces by preference, else any installed font that covers Hangul.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

struct FontFiles {
    std::filesystem::path regular;
    std::filesystem::path bold;  // the regular face when there is no bold one
};

/// The Hangul font files of this machine. None, with what to install in `problem`, when
/// no installed font has Hangul letters.
[[nodiscard]] std::optional<FontFiles> findHangulFont(std::string& problem);

}  // namespace platform
