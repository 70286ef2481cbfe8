// Whether the GPU renderer SDL gave is OpenGL drawn by the processor (Mesa's llvmpipe,
// softpipe or swrast on a machine without a GPU driver). Such a renderer spends far more
// of a core on each frame than the game's own surface drawing does.
#pragma once

#include <SDL.h>

#include <string>
#include <string_view>

namespace platform {

/// True for the GL_RENDERER text of a software rasteriser.
[[nodiscard]] bool isSoftwareRasteriser(std::string_view glRenderer);

/// The GL_RENDERER text of the renderer's context, empty when it draws with no OpenGL.
/// Precondition: `renderer` is the last renderer made, whose context is current.
[[nodiscard]] std::string glRendererName(SDL_Renderer& renderer);

}  // namespace platform
