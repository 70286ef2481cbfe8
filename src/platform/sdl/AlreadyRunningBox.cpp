#include "platform/sdl/AlreadyRunningBox.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace platform {

void showAlreadyRunning() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver != nullptr &&
        (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy"))
        return;
    // Fails quietly where there is no display: the line on standard error still says it.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Go-Stop",
                             "고스톱이 이미 실행 중이에요.\n열려 있는 창에서 계속해 주세요.",
                             nullptr);
}

}  // namespace platform
