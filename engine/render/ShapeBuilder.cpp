/*
 * Builds smooth-edged shapes as untextured triangle lists and hands them to a DrawBatcher. Each
 * outline is mapped to screen pixels first, so the soft edge is one pixel wide at any scale. The
 * edge is then split along its normals into a solid and a transparent ring, and interpolated alpha
 * does the smoothing. Ellipses and rounded rectangles end in FillConvex, rings in FillBand. All of
 * them work in the same scratch buffers.
 */
#include "engine/render/ShapeBuilder.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

namespace engine {

namespace {
// Half a pixel on either side of the true edge, so a shape keeps its apparent size.
constexpr float kHalfFeather = 0.5f;
// Limits how far a sharp corner is pushed out. A right angle needs 1.41; the limit takes hold at
// corners sharper than 60 degrees, which would otherwise grow long spikes.
constexpr float kMaxMiter = 2.0f;

// The 1 makes the third column act as the translation. There is no division afterwards, so the map
// has to be affine.
glm::vec2 Apply(const glm::mat3& map, glm::vec2 point) {
    const glm::vec3 mapped = map * glm::vec3(point, 1.0f);
    return {mapped.x, mapped.y};
}

// Only the sign matters to VertexNormals: positive for counter-clockwise with y up. The square
// (0,0), (2,0), (2,2), (0,2) sums to 8 and gives 4.
float SignedArea(std::span<const glm::vec2> outline) {
    float area = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i];
        const glm::vec2 b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// The buffers of the shapes being built, reused from shape to shape so that drawing allocates nothing
// once they have grown. Building a shape calls nobody but the batcher, so one set serves.
struct Scratch {
    // The outline and inner buffers are passed as spans into the fill functions, so those must not
    // write to them; they use the buffers below.
    std::vector<glm::vec2> outline;
    std::vector<glm::vec2> inner;
    std::vector<glm::vec2> edgeNormals;
    std::vector<glm::vec2> normals;
    std::vector<glm::vec2> innerNormals;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};
thread_local Scratch scratch;

// Outward unit normals at each vertex, scaled by the miter so that offset edges stay parallel.
void VertexNormals(std::span<const glm::vec2> outline, std::vector<glm::vec2>& normals) {
    const std::size_t count = outline.size();
    // Turns the normals outwards whichever way the outline runs, so a map that mirrors the shape
    // needs no special care.
    const float outward = SignedArea(outline) >= 0.0f ? 1.0f : -1.0f;
    std::vector<glm::vec2>& edgeNormals = scratch.edgeNormals;
    edgeNormals.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const glm::vec2 edge = outline[(i + 1) % count] - outline[i];
        const float length = glm::length(edge);
        // On a counter-clockwise outline the edge (2, 0) gives (0, -1), pointing away from the
        // inside. Two coinciding points have no direction and get a zero normal, filled in below
        // from the neighbouring edge.
        edgeNormals[i] = length > 1e-6f ? glm::vec2(edge.y, -edge.x) * (outward / length) : glm::vec2(0.0f);
    }
    normals.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        glm::vec2 previous = edgeNormals[(i + count - 1) % count];
        glm::vec2 next = edgeNormals[i];
        if (previous == glm::vec2(0.0f)) {
            previous = next;
        }
        if (next == glm::vec2(0.0f)) {
            next = previous;
        }
        const glm::vec2 sum = previous + next;
        const float length = glm::length(sum);
        // The two normals cancel out where the outline doubles back on itself, so their sum has no
        // direction to normalise.
        if (length < 1e-6f) {
            normals[i] = next;
            continue;
        }
        // At a square corner with normals (-1, 0) and (0, -1) the direction is (-0.71, -0.71) and
        // the cosine 0.71. Scaling by 1.41 gives (-1, -1), which is one unit away from both edges.
        const glm::vec2 direction = sum / length;
        const float cosine = glm::dot(direction, next);
        normals[i] = direction * std::min(kMaxMiter, cosine > 1e-3f ? 1.0f / cosine : kMaxMiter);
    }
}

// Red, green and blue stay as they are, so the edge fades out without darkening.
Color32 Transparent(Color32 color) {
    color.a = 0;
    return color;
}

Vertex At(glm::vec2 position, Color32 color) {
    return {position, color, {0.0f, 0.0f}};
}

void EllipseOutline(const glm::mat3& map, const Rect& rect, std::vector<glm::vec2>& outline) {
    const glm::vec2 center = rect.center();
    const glm::vec2 radii = rect.size() * 0.5f;
    // The longer half-axis as it appears on screen decides the detail: radii of 50 and 20 at a
    // scale of 2 give 100 pixels, hence 50 segments.
    const float pixels =
        std::max(glm::length(glm::vec2(map[0]) * radii.x), glm::length(glm::vec2(map[1]) * radii.y));
    const int segments = ShapeBuilder::CircleSegments(pixels);
    outline.resize(static_cast<std::size_t>(segments));
    // The first point is not repeated at the end, because the code that uses the outline wraps
    // around by itself.
    for (int i = 0; i < segments; ++i) {
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        outline[static_cast<std::size_t>(i)] =
            Apply(map, center + glm::vec2(std::cos(angle) * radii.x, std::sin(angle) * radii.y));
    }
}
}  // namespace

// Keeps what the matrix does to points with z = 0: the x and y axes and the translation. The z
// axis and any perspective row are dropped.
glm::mat3 ShapeBuilder::PlaneToScreen(const glm::mat4& localToScreen) {
    return glm::mat3(glm::vec3(localToScreen[0].x, localToScreen[0].y, 0.0f),
                     glm::vec3(localToScreen[1].x, localToScreen[1].y, 0.0f),
                     glm::vec3(localToScreen[3].x, localToScreen[3].y, 1.0f));
}

int ShapeBuilder::CircleSegments(float radiusPixels) {
    constexpr float kTolerance = 0.2f;
    // Written as a negation so that NaN also ends here. Tiny radii must not go on, as the argument
    // of acos would fall below -1.
    if (!(radiusPixels > kTolerance)) {
        return 8;
    }
    // This is half the angle of a segment whose chord strays 0.2 pixels from the arc, which is why
    // pi and not two pi is divided by it. A radius of 10 gives 0.2003 and so 16 segments.
    const float step = std::acos(1.0f - kTolerance / radiusPixels);
    const int segments = static_cast<int>(std::ceil(std::numbers::pi_v<float> / step));
    // Above a radius of about 1500 pixels the upper limit wins and the chords stray further than
    // the tolerance.
    return std::clamp(segments, 12, 192);
}

// The outline must be convex and in screen pixels, since the inside is a fan from its first point.
// It may run either way round.
void ShapeBuilder::FillConvex(DrawBatcher& batcher, std::span<const glm::vec2> outline, Color32 color) {
    const std::size_t count = outline.size();
    if (count < 3 || color.a == 0) {
        return;
    }
    std::vector<glm::vec2>& normals = scratch.normals;
    VertexNormals(outline, normals);
    std::vector<Vertex>& vertices = scratch.vertices;
    std::vector<int>& indices = scratch.indices;
    vertices.clear();
    indices.clear();
    vertices.reserve(count * 2);
    // Enough for the fan's 3 * (count - 2) indices and the border's 6 * count. A square takes 6 +
    // 24 = 30.
    indices.reserve(count * 9);
    // Even indices: the solid inner ring; odd: the transparent outer ring.
    for (std::size_t i = 0; i < count; ++i) {
        vertices.push_back(At(outline[i] - normals[i] * kHalfFeather, color));
        vertices.push_back(At(outline[i] + normals[i] * kHalfFeather, Transparent(color)));
    }
    // Only even indices are used: for four points the triangles are 0, 2, 4 and 0, 4, 6.
    for (std::size_t i = 1; i + 1 < count; ++i) {
        indices.insert(indices.end(), {0, static_cast<int>(2 * i), static_cast<int>(2 * (i + 1))});
    }
    // One quad per edge joins the solid ring to the transparent one; the modulo closes the last
    // edge to the first point.
    for (std::size_t i = 0; i < count; ++i) {
        const int inner = static_cast<int>(2 * i);
        const int nextInner = static_cast<int>(2 * ((i + 1) % count));
        indices.insert(indices.end(), {inner, inner + 1, nextInner + 1, inner, nextInner + 1, nextInner});
    }
    batcher.Add(nullptr, vertices, indices);
}

// Point i of one outline must lie opposite point i of the other, as they are joined by index;
// differing counts draw nothing.
void ShapeBuilder::FillBand(DrawBatcher& batcher, std::span<const glm::vec2> outer,
                            std::span<const glm::vec2> inner, Color32 color) {
    const std::size_t count = outer.size();
    if (count < 3 || inner.size() != count || color.a == 0) {
        return;
    }
    std::vector<glm::vec2>& outerNormals = scratch.normals;
    std::vector<glm::vec2>& innerNormals = scratch.innerNormals;
    VertexNormals(outer, outerNormals);
    // These point out of the hole and so into the band, which is why the signs for the inner edge
    // below are the reverse of the outer edge's.
    VertexNormals(inner, innerNormals);
    std::vector<Vertex>& vertices = scratch.vertices;
    std::vector<int>& indices = scratch.indices;
    vertices.clear();
    indices.clear();
    vertices.reserve(count * 4);
    indices.reserve(count * 18);
    // Per point: 0 fade outside the outer edge, 1 solid outer, 2 solid inner, 3 fade into the hole.
    for (std::size_t i = 0; i < count; ++i) {
        vertices.push_back(At(outer[i] + outerNormals[i] * kHalfFeather, Transparent(color)));
        vertices.push_back(At(outer[i] - outerNormals[i] * kHalfFeather, color));
        vertices.push_back(At(inner[i] + innerNormals[i] * kHalfFeather, color));
        vertices.push_back(At(inner[i] - innerNormals[i] * kHalfFeather, Transparent(color)));
    }
    for (std::size_t i = 0; i < count; ++i) {
        const int a = static_cast<int>(4 * i);
        const int b = static_cast<int>(4 * ((i + 1) % count));
        // The strips are the outer fade, the solid band and the inner fade. Between the first two
        // points, the middle one is 1, 2, 6 and 1, 6, 5.
        for (int strip = 0; strip < 3; ++strip) {
            indices.insert(indices.end(),
                           {a + strip, a + strip + 1, b + strip + 1, a + strip, b + strip + 1, b + strip});
        }
    }
    batcher.Add(nullptr, vertices, indices);
}

void ShapeBuilder::Ellipse(DrawBatcher& batcher, const glm::mat3& localToScreen, const Rect& rect,
                           Color32 color) {
    if (rect.width <= 0.0f || rect.height <= 0.0f) {
        return;
    }
    EllipseOutline(localToScreen, rect, scratch.outline);
    FillConvex(batcher, scratch.outline, color);
}

void ShapeBuilder::EllipseRing(DrawBatcher& batcher, const glm::mat3& localToScreen, const Rect& rect,
                               float thickness, Color32 color) {
    if (rect.width <= 0.0f || rect.height <= 0.0f) {
        return;
    }
    const float halfMin = std::min(rect.width, rect.height) * 0.5f;
    thickness = std::clamp(thickness, 0.0f, halfMin);
    // With no hole left, a plain ellipse is drawn. For a 40x20 rectangle that happens from a
    // thickness of 10.
    if (thickness >= halfMin) {
        Ellipse(batcher, localToScreen, rect, color);
        return;
    }
    std::vector<glm::vec2>& outer = scratch.outline;
    EllipseOutline(localToScreen, rect, outer);
    const Rect hole(rect.x + thickness, rect.y + thickness, rect.width - 2.0f * thickness,
                    rect.height - 2.0f * thickness);
    // The hole uses the outer ring's point count so the band pairs points one to one.
    const glm::vec2 center = hole.center();
    const glm::vec2 radii = hole.size() * 0.5f;
    std::vector<glm::vec2>& inner = scratch.inner;
    inner.resize(outer.size());
    // The same starting angle and steps as EllipseOutline put each inner point opposite its outer
    // partner.
    for (std::size_t i = 0; i < inner.size(); ++i) {
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(inner.size());
        inner[i] =
            Apply(localToScreen, center + glm::vec2(std::cos(angle) * radii.x, std::sin(angle) * radii.y));
    }
    FillBand(batcher, outer, inner, color);
}

void ShapeBuilder::RoundedRectangle(DrawBatcher& batcher, const glm::mat3& localToScreen, const Rect& rect,
                                    float radius, Color32 color) {
    RoundedRectangle(batcher, localToScreen, rect, glm::vec4(radius), glm::vec4(radius), color);
}

void ShapeBuilder::RoundedRectangle(DrawBatcher& batcher, const glm::mat3& localToScreen, const Rect& rect,
                                    const glm::vec4& radiiX, const glm::vec4& radiiY, Color32 color) {
    if (rect.width <= 0.0f || rect.height <= 0.0f || color.a == 0) {
        return;
    }
    // Half the side is the most a corner can take before it overlaps its neighbour. A radius of 30
    // on a 100x40 rectangle becomes 30 across and 20 up, an elliptical corner.
    glm::vec4 rx = glm::clamp(radiiX, glm::vec4(0.0f), glm::vec4(rect.width * 0.5f));
    glm::vec4 ry = glm::clamp(radiiY, glm::vec4(0.0f), glm::vec4(rect.height * 0.5f));
    const float pixelScale =
        std::max(glm::length(glm::vec2(localToScreen[0])), glm::length(glm::vec2(localToScreen[1])));
    // Corners in counter-clockwise order from the bottom-left, each with its centre and sweep start.
    const glm::vec2 centers[4] = {{rect.xMin() + rx.x, rect.yMin() + ry.x},
                                  {rect.xMax() - rx.y, rect.yMin() + ry.y},
                                  {rect.xMax() - rx.z, rect.yMax() - ry.z},
                                  {rect.xMin() + rx.w, rect.yMax() - ry.w}};
    // Each sweep is a quarter turn that ends in the direction where the next one starts: the
    // bottom-left corner goes from pointing left to pointing down.
    const float starts[4] = {std::numbers::pi_v<float>, 1.5f * std::numbers::pi_v<float>, 0.0f,
                             0.5f * std::numbers::pi_v<float>};
    std::vector<glm::vec2>& outline = scratch.outline;
    outline.clear();
    for (int corner = 0; corner < 4; ++corner) {
        const float cornerX = rx[corner];
        const float cornerY = ry[corner];
        const float pixels = std::max(cornerX, cornerY) * pixelScale;
        // A rounding this small cannot be seen, so one point does; with a zero radius the centre
        // is the corner itself.
        if (pixels < 0.25f) {
            outline.push_back(Apply(localToScreen, centers[corner]));
            continue;
        }
        // A quarter of the full circle's segments: a radius of 10 pixels has 16, so 4 steps and
        // five points. Both ends are included, so neighbouring corners at full radius can meet in
        // one place, which VertexNormals copes with.
        const int steps = std::max(2, ShapeBuilder::CircleSegments(pixels) / 4);
        for (int step = 0; step <= steps; ++step) {
            const float angle = starts[corner] + 0.5f * std::numbers::pi_v<float> * static_cast<float>(step) /
                                                     static_cast<float>(steps);
            outline.push_back(Apply(localToScreen, centers[corner] + glm::vec2(std::cos(angle) * cornerX,
                                                                               std::sin(angle) * cornerY)));
        }
    }
    FillConvex(batcher, outline, color);
}

}  // namespace engine
