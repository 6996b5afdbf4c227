#pragma once

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Color32.hpp"
#include "engine/render/DrawBatcher.hpp"
#include "engine/scene/Rect.hpp"

namespace engine {

// Flat shapes with an anti-aliased edge: solid up to half an output pixel inside the outline, fading to
// transparent half a pixel outside, at every scale. Shapes are given in a local plane and a local-to-screen
// map, so scaled and turned shapes keep a one-pixel edge.
//
// Shapes are never filled as triangles: each is painted, white with its coverage as alpha, into a picture
// of the device's picture cache at the output pixels it covers (sizes and the fraction of a pixel where it
// lies taken to a quarter of a pixel), and drawn as a copy tinted by the colour, which a software renderer
// blits. A rounded rectangle is its four corners as pictures and the rest as plain rectangles, so its size
// costs nothing to paint. A shape turned on the output is painted upright once and drawn as a textured quad.
// On the null device a shape is one plain quad over its rectangle, and nothing is painted.
class ShapeBuilder {
public:
    // The map of the local z = 0 plane onto the screen, from a full local-to-screen matrix.
    static glm::mat3 PlaneToScreen(const glm::mat4& localToScreen);

    // With wholePixels the centre goes to the nearest pixel corner and the size to whole pixels: for small,
    // fast shapes such as sparks, whose place within a pixel nobody sees, and which then need one picture
    // per size only.
    static void Ellipse(DrawBatcher& batcher, const glm::mat3& localToScreen, const Rect& rect, Color32 color,
                        bool wholePixels = false);
    // thickness in local units, measured inwards from the rectangle's edge.
    static void EllipseRing(DrawBatcher& batcher, const glm::mat3& localToScreen, const Rect& rect,
                            float thickness, Color32 color, bool wholePixels = false);
    // Corner radii in local units: x bottom-left, y bottom-right, z top-right, w top-left; each corner is
    // elliptical when its horizontal and vertical radii differ (radiiX and radiiY). Radii are clamped to fit.
    static void RoundedRectangle(DrawBatcher& batcher, const glm::mat3& localToScreen, const Rect& rect,
                                 const glm::vec4& radiiX, const glm::vec4& radiiY, Color32 color);
    static void RoundedRectangle(DrawBatcher& batcher, const glm::mat3& localToScreen, const Rect& rect,
                                 float radius, Color32 color);
};

}  // namespace engine
