/*
 * Compares a screen's shape with a layout's, then shrinks one side of a rectangle to suit and
 * centres it.
 */
#include "screens/ScreenFit.h"

float screenOverLayout(int screenWidth, int screenHeight, float layoutAspect) {
    if (screenHeight <= 0 || layoutAspect <= 0)
        return 1;
    const float screen = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    return screen / layoutAspect;
}

engine::Rect fitRect(engine::Rect keep, float r) {
    // For r 0.8 the height is 0.8 and y 0.1; for r 1.25 the width is 0.8 and x 0.1.
    if (r < 1) {
        keep.height = r;
        keep.y = (1 - r) / 2;
    } else {
        keep.width = 1 / r;
        keep.x = (1 - 1 / r) / 2;
    }
    return keep;
}
