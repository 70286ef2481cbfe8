#include "platform/sdl/WindowPlace.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {
namespace {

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

std::optional<WindowPlace> parseWindowPlace(const std::string& text) {
    std::optional<int> width, height, x, y;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string key, value, extra;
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
    // The display that holds the most of the window; of equal shares the first.
    const SDL_Rect* home = nullptr;
    long long most = 0;
    for (const SDL_Rect& d : displays) {
        const long long across = std::min(window.x + window.w, d.x + d.w) - std::max(window.x, d.x);
        const long long down = std::min(window.y + window.h, d.y + d.h) - std::max(window.y, d.y);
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
        return std::max(start, std::min(at, start + room - length));
    };
    return SDL_Point{inside(window.x, window.w, home->x, home->w),
                     inside(window.y, window.h, home->y, home->h)};
}

std::optional<WindowPlace> readWindowPlace(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return parseWindowPlace(text.str());
}

bool writeWindowPlace(const std::filesystem::path& file, const WindowPlace& place,
                      std::string& error) {
    std::filesystem::path partial = file;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::trunc);
        out << formatWindowPlace(place);
        out.close();
        if (!out) {
            error = "cannot write " + partial.string();
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        error = "cannot replace " + file.string() + ": " + ec.message();
        std::filesystem::remove(partial, ec);
        return false;
    }
    return true;
}

std::vector<SDL_Rect> currentDisplays() {
    std::vector<SDL_Rect> displays;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect bounds{};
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
    if (!goodSide(place.width) || !goodSide(place.height))
        return std::nullopt;
    return place;
}

}  // namespace platform
