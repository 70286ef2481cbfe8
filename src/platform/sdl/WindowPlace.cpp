/*
 * Turns the window's place into text and back, keeps that text in a file, and fits a remembered
 * position to the displays present now. Reading goes from a size-limited file read to the parser;
 * writing formats the place and replaces the file. The parser and the reading of the live window
 * apply the same side limits, so a place taken from the window parses back unchanged.
 */
#include "platform/sdl/WindowPlace.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <sstream>
#include <system_error>

#include "engine/FileIo.h"
#include "engine/Log.h"

namespace platform {
namespace {

// The file holds four short lines; anything longer is not one the game wrote.
constexpr std::size_t MaxPlaceFileBytes = 4096;
// What an earlier version of the game wrote the file through; never read, only removed.
constexpr const char* OldPartialSuffix = ".partial";

// Takes the number only when the whole text is used up: "-40" passes, while "540px", "+5", an
// empty text and a value beyond an int give none.
std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || at != end || text.empty())
        return std::nullopt;
    return value;
}

bool goodSide(std::optional<int> side) {
    return side && *side >= MinRememberedSide && *side <= MaxRememberedSide;
}

}  // namespace

// The last line for a key wins, even when its value is bad: "width 540" followed by "width abc"
// leaves no width, and so no place. Unknown keys are skipped.
std::optional<WindowPlace> parseWindowPlace(const std::string& text) {
    std::optional<int> width, height, x, y;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string key, value, extra;
        // Only lines of exactly two words count; "width 540 7" sets nothing.
        if (!(words >> key >> value) || (words >> extra))
            continue;
        const std::optional<int> number = wholeNumber(value);
        if (key == "width")
            width = number;
        else if (key == "height")
            height = number;
        else if (key == "x")
            x = number;
        else if (key == "y")
            y = number;
    }
    if (!goodSide(width) || !goodSide(height))
        return std::nullopt;
    WindowPlace place{.width = *width, .height = *height};
    if (x && y)
        place.position = SDL_Point{*x, *y};
    return place;
}

std::string formatWindowPlace(const WindowPlace& place) {
    std::string text;
    text.append("width ").append(std::to_string(place.width)).append("\n");
    text.append("height ").append(std::to_string(place.height)).append("\n");
    if (place.position) {
        text.append("x ").append(std::to_string(place.position->x)).append("\n");
        text.append("y ").append(std::to_string(place.position->y)).append("\n");
    }
    return text;
}

std::optional<SDL_Point> placeOnDisplays(const SDL_Rect& window,
                                         const std::vector<SDL_Rect>& displays) {
    // The display that holds the most of the window; of equal shares the first. Counted
    // wide: a kept position may lie anywhere an int reaches.
    using Wide = std::int64_t;
    const SDL_Rect* home = nullptr;
    Wide most = 0;
    for (const SDL_Rect& d : displays) {
        // The overlap on one axis is the nearer end minus the farther start, zero or negative when
        // the two are apart. Both must be positive before multiplying, since two negatives would
        // give a positive area. A window at x 1800, 540 wide, shares 120 with a display spanning 0
        // to 1920 and 420 with the next one.
        const Wide across = std::min(Wide{window.x} + window.w, Wide{d.x} + d.w) -
                            std::max(Wide{window.x}, Wide{d.x});
        const Wide down = std::min(Wide{window.y} + window.h, Wide{d.y} + d.h) -
                          std::max(Wide{window.y}, Wide{d.y});
        if (across > 0 && down > 0 && across * down > most) {
            most = across * down;
            home = &d;
        }
    }
    if (home == nullptr)
        return std::nullopt;
    // Back inside along each axis; a window larger than the display keeps its top-left
    // corner (and so its title bar) on it.
    auto inside = [](int at, int length, int start, int room) {
        // The maximum is taken last so that the display's start wins: a length of 1200 in a room
        // of 1080 from 0 gives -120, then 0. The result is the start itself or lies between it and
        // the old position, so it fits an int.
        return static_cast<int>(
            std::max(Wide{start}, std::min(Wide{at}, Wide{start} + room - length)));
    };
    return SDL_Point{inside(window.x, window.w, home->x, home->w),
                     inside(window.y, window.h, home->y, home->h)};
}

std::optional<WindowPlace> readWindowPlace(const std::filesystem::path& file) {
    // What an older version left halfway is of no use; a link there is removed, not
    // followed.
    std::filesystem::path partial = file;
    // Appends to the file's name, giving "window.txt.partial" beside it.
    partial += OldPartialSuffix;
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);

    const engine::FileRead read = engine::readWholeFile(file, MaxPlaceFileBytes);
    // No file yet is an ordinary case, so it is not logged.
    if (read.status == engine::ReadStatus::Missing)
        return std::nullopt;
    if (!read.ok()) {
        engine::logLine("the window's place is not read: " + read.error);
        return std::nullopt;
    }
    return parseWindowPlace(read.bytes);
}

bool writeWindowPlace(const std::filesystem::path& file, const WindowPlace& place,
                      std::string& error) {
    const engine::FileChange written = engine::writeFileAtomically(file, formatWindowPlace(place));
    if (!written.ok()) {
        error = "the window's place is not kept: " + written.error;
        return false;
    }
    return true;
}

std::vector<SDL_Rect> currentDisplays() {
    std::vector<SDL_Rect> displays;
    // A failure gives a negative count, so the loop does not run and the list stays empty.
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect bounds{};
        // The full bounds stand in when the usable ones cannot be had; a display that gives
        // neither is left out.
        if (SDL_GetDisplayUsableBounds(i, &bounds) == 0 || SDL_GetDisplayBounds(i, &bounds) == 0)
            displays.push_back(bounds);
    }
    return displays;
}

std::optional<WindowPlace> placeOf(SDL_Window* window) {
    if (window == nullptr)
        return std::nullopt;
    const Uint32 flags = SDL_GetWindowFlags(window);
    if ((flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED |
                  SDL_WINDOW_MAXIMIZED)) != 0)
        return std::nullopt;
    WindowPlace place;
    SDL_GetWindowSize(window, &place.width, &place.height);
    SDL_Point at{};
    SDL_GetWindowPosition(window, &at.x, &at.y);
    place.position = at;
    // A size the parser would refuse is not handed out for keeping.
    if (!goodSide(place.width) || !goodSide(place.height))
        return std::nullopt;
    return place;
}

}  // namespace platform
