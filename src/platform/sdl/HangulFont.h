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
    bool hangul = true;          // false: a stand-in that draws digits and Latin only
};

/// The Hangul font files of this machine. When no installed font has Hangul letters,
/// `problem` says what to install and the answer is any other font (so that numbers
/// still show), or none when there is no font at all.
[[nodiscard]] std::optional<FontFiles> findHangulFont(std::string& problem);

}  // namespace platform
