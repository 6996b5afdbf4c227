#pragma once

#include <span>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Color32.hpp"
#include "engine/render/DrawBatcher.hpp"
#include "engine/scene/Rect.hpp"

namespace engine {

// Flat shapes as triangles with an anti-aliased edge: each outline is drawn solid up to half a screen pixel
// inside its edge and fades to transparent half a pixel outside, so edges look smooth on every back end
// (the software renderer does not filter textures) and at every scale. Shapes are given in a local plane and
// a local-to-screen map, so rotated, scaled and tilted shapes keep a one-pixel edge.
class ShapeBuilder {
public:
    // The map of the local z = 0 plane onto the screen, from a full local-to-screen matrix.
    static glm::mat3 PlaneToScreen(const glm::mat4& localToScreen);

    static void Ellipse(DrawBatcher& batcher, const glm::mat3& localToScreen, const Rect& rect,
                        Color32 color);
    // thickness in local units, measured inwards from the rectangle's edge.
    static void EllipseRing(DrawBatcher& batcher, const glm::mat3& localToScreen, const Rect& rect,
                            float thickness, Color32 color);
    // Corner radii in local units: x bottom-left, y bottom-right, z top-right, w top-left; each corner is
    // elliptical when its horizontal and vertical radii differ (radiiX and radiiY). Radii are clamped to fit.
    static void RoundedRectangle(DrawBatcher& batcher, const glm::mat3& localToScreen, const Rect& rect,
                                 const glm::vec4& radiiX, const glm::vec4& radiiY, Color32 color);
    static void RoundedRectangle(DrawBatcher& batcher, const glm::mat3& localToScreen, const Rect& rect,
                                 float radius, Color32 color);

    // A convex outline in screen pixels, either winding.
    static void FillConvex(DrawBatcher& batcher, std::span<const glm::vec2> outline, Color32 color);
    // The band between two closed outlines of the same point count and winding, outer first.
    static void FillBand(DrawBatcher& batcher, std::span<const glm::vec2> outer,
                         std::span<const glm::vec2> inner, Color32 color);

    // Segments for a full circle whose radius appears as radiusPixels on screen: enough that the chord
    // strays less than a fifth of a pixel from the arc.
    static int CircleSegments(float radiusPixels);
};

}  // namespace engine
