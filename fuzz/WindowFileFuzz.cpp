// Feeds arbitrary bytes to the reader of window.txt. It must answer every input with a
// place or none, within the sanitizers' limits; a place it reads has sides the window may
// have, reads back the same from what the game would write, and can be tried against
// displays anywhere an int reaches without overflow.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/WindowPlace.h"

namespace {

std::string textOf(const platform::WindowPlace& place) {
    return platform::formatWindowPlace(place);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<platform::WindowPlace> place = platform::parseWindowPlace(text);
    if (!place)
        return 0;
    if (place->width < platform::MinRememberedSide || place->width > platform::MaxRememberedSide ||
        place->height < platform::MinRememberedSide || place->height > platform::MaxRememberedSide)
        __builtin_trap();
    const std::optional<platform::WindowPlace> again = platform::parseWindowPlace(textOf(*place));
    if (!again || textOf(*again) != textOf(*place))
        __builtin_trap();
    if (place->position) {
        const std::vector<SDL_Rect> displays = {{0, 0, 1920, 1080},
                                                {-2560, -400, 2560, 1440},
                                                {INT_MAX - 100, INT_MAX - 100, 100, 100},
                                                {INT_MIN, INT_MIN, INT_MAX, INT_MAX}};
        const SDL_Rect window{place->position->x, place->position->y, place->width, place->height};
        (void)platform::placeOnDisplays(window, displays);
    }
    return 0;
}
