// Whether this build may start threads of its own. A web page cannot (its threads need
// headers that a plain static server does not send), so there the sounds open, the
// pictures rasterise and the opponent thinks on the frame loop.
#pragma once

namespace platform {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool ThreadsAvailable = false;
#else
inline constexpr bool ThreadsAvailable = true;
#endif

}  // namespace platform
