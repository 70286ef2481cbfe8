// Fitting a layout made for one shape (width over height) to any screen: the part of the
// screen, in fractions of it (0 to 1), that keeps the layout's shape, bars on the sides
// or above and below.
#pragma once

#include "engine/Math.h"

/// The screen's shape over the layout's, in single precision: below 1 the screen is
/// relatively taller, from 1 relatively wider.
[[nodiscard]] float screenOverLayout(int screenWidth, int screenHeight, float layoutAspect);

/// Letterboxes (r < 1) or pillarboxes (r >= 1) the rectangle `keep`, changing only the
/// side that must shrink.
[[nodiscard]] engine::Rect fitRect(engine::Rect keep, float r);
