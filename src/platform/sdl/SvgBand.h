// Cuts an SVG picture into horizontal bands that rasterise on their own, so that a
// large picture (a table, a popup) is drawn by several threads at once. A band is the
// same document with its root's viewBox and height narrowed to the band's rows. A tile
// of a picture is cut the same way, on both axes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The root size of an SVG document in its own units (its width and height).
struct SvgSize {
    double width = 0;
    double height = 0;
};

/// The width and height of the root element, when both are plain numbers (or pixels).
[[nodiscard]] std::optional<SvgSize> svgSize(std::string_view svg);

/// The document that, rasterised `pixelsPerUnit` times its size, gives rows `y0` to `y1`
/// of the whole picture rasterised at that scale. None when the root is not simple
/// enough to cut (no numeric width and height, or a viewBox of another shape).
[[nodiscard]] std::optional<std::string> svgBand(std::string_view svg, double pixelsPerUnit, int y0,
                                                 int y1);

/// The document that shows only the rectangle (`x`, `y`, `width`, `height`) of the
/// picture, in the units of its view box, as a picture of `width` x `height`: a tile cut
/// from a larger picture without another file. None when the root is not simple enough
/// (no numeric width and height, a stretched view box, or preserveAspectRatio).
[[nodiscard]] std::optional<std::string> svgView(std::string_view svg, double x, double y,
                                                 double width, double height);

}  // namespace platform
