// Where the window was and how big, kept between runs in a small text file of the data
// folder (window.txt), one "key value" line each:
//
//     width 540
//     height 960
//     x 312
//     y 40
//
// The size comes back as it was; the position only while the window still lies on one of
// the displays there are now (a screen unplugged since would hide it), and moved on to
// that display where part of it would lie off it.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct WindowPlace {
    int width = 0;
    int height = 0;
    std::optional<SDL_Point> position;  // of the window's drawing area, in screen points
};

/// The smallest and largest side a remembered window may have, as on the command line.
inline constexpr int MinRememberedSide = 16;
inline constexpr int MaxRememberedSide = 16384;

/// Reads the text of window.txt: none when it names no good size. A position without
/// both coordinates is left out.
[[nodiscard]] std::optional<WindowPlace> parseWindowPlace(const std::string& text);
[[nodiscard]] std::string formatWindowPlace(const WindowPlace& place);

/// Where a window kept at `window` (its frame, in screen points) opens: on the display
/// that holds most of it, moved the least way that puts all of it there (the top-left
/// corner on the display when the window is the larger). None when no display holds any
/// of it: the screen it was on is gone.
[[nodiscard]] std::optional<SDL_Point> placeOnDisplays(const SDL_Rect& window,
                                                       const std::vector<SDL_Rect>& displays);

/// The place kept in `file`; none when there is none or it cannot be read (a file too
/// long for one, or no regular file, is logged and left alone).
[[nodiscard]] std::optional<WindowPlace> readWindowPlace(const std::filesystem::path& file);
/// Keeps the place in `file`, replacing it atomically (never through a link at its name).
/// False with the reason.
[[nodiscard]] bool writeWindowPlace(const std::filesystem::path& file, const WindowPlace& place,
                                    std::string& error);

/// The part of every display SDL knows now that windows may use (without the desktop's
/// panels). Precondition: SDL's video is started.
[[nodiscard]] std::vector<SDL_Rect> currentDisplays();
/// The window's size and position as a player left them; none while it is full screen,
/// minimised or maximised, whose size says nothing of the window the player chose.
[[nodiscard]] std::optional<WindowPlace> placeOf(SDL_Window* window);

}  // namespace platform
