#include "platform/sdl/SoftwareGl.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {

bool isSoftwareRasteriser(std::string_view glRenderer) {
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    constexpr std::array<std::string_view, 5> names{"llvmpipe", "softpipe", "swrast",
                                                    "software rasterizer", "lavapipe"};
    return std::any_of(names.begin(), names.end(), [&](std::string_view name) {
        return lower.find(name) != std::string::npos;
    });
}

std::string glRendererName(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || info.name == nullptr)
        return {};
    const std::string_view name = info.name;
    if (name.substr(0, 6) != "opengl")
        return {};
    // The renderer's context is current once it is made; the call is looked up rather than
    // linked, so that the game needs no GL library of its own.
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int GlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr)
        return {};
    const unsigned char* text = getString(GlRenderer);
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

}  // namespace platform
