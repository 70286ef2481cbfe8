#include "platform/sdl/SdlVibration.h"

#include <cmath>
#include <numbers>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {
namespace {

constexpr double ShakeSec = 0.2;
constexpr double AmplitudePx = 6;
constexpr double SwingsPerSec = 25;

#ifdef __EMSCRIPTEN__
// A desktop browser has the call too, with nothing to buzz: only a device whose main
// pointer is a finger is taken to vibrate. False when the call is missing or refused
// (a browser vibrates only after the player has touched the page).
EM_JS(int, vibrateInPage, (int ms), {
    try {
        if (typeof navigator.vibrate != 'function' || !matchMedia('(pointer: coarse)').matches)
            return 0;
        return navigator.vibrate(ms) ? 1 : 0;
    } catch (e) {
        return 0;
    }
});
#endif

}  // namespace

void SdlVibration::vibrate() {
#ifdef __EMSCRIPTEN__
    if (vibrateInPage(static_cast<int>(ShakeSec * 1000)) != 0)
        return;
#endif
    startedAt_ = Clock::now();
}

bool SdlVibration::shaking() const {
    if (!startedAt_)
        return false;
    const double t = std::chrono::duration<double>(Clock::now() - *startedAt_).count();
    return t >= 0 && t < ShakeSec;
}

engine::Vec2 SdlVibration::offset(float pixelScale) const {
    if (!startedAt_)
        return {};
    const double t = std::chrono::duration<double>(Clock::now() - *startedAt_).count();
    if (t < 0 || t >= ShakeSec)
        return {};
    // A swing that dies away, with a smaller one across it.
    const double fade = 1 - t / ShakeSec;
    // At t = 0.05 and scale 1, fade is 0.75 and phase 2.5 pi, giving x = 4.5 and y = about 1.3
    // pixels.
    const double phase = 2 * std::numbers::pi * SwingsPerSec * t;
    const double a = AmplitudePx * fade * pixelScale;
    return engine::Vec2{static_cast<float>(a * std::sin(phase)),
                        static_cast<float>(0.4 * a * std::sin(1.7 * phase))};
}

}  // namespace platform
