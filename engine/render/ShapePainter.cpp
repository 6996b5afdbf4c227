/*
 * Rasterises pictures on the CPU from functions that return a signed distance, negative inside.
 * The static builders return closures holding copies of their arguments, so shapes can be nested
 * and outlive the call that made them. Painting evaluates such a closure at each pixel centre,
 * turns the distance into coverage and blends the colour over a float buffer, so later paints lie
 * on top of earlier ones. Rounding to bytes happens only when the buffer is written to a bitmap,
 * which leaves it unchanged for further painting.
 */
#include "engine/render/ShapePainter.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/render/Bitmap.hpp"

namespace engine {

namespace {
constexpr float kPi = 3.14159265f;
}

// _size must be initialised first, since the other two read it. A size of 32 with a design size of
// 64 gives 2 design units per pixel.
ShapePainter::ShapePainter(int size, float designSize)
    : _size(std::max(size, 1)),
      _toDesign(designSize > 0.0f ? designSize / static_cast<float>(_size) : 1.0f),
      _pixels(static_cast<std::size_t>(_size * _size), Rgba{0, 0, 0, 0}) {}

void ShapePainter::Paint(const Shape& shape, const std::function<Rgba(glm::vec2)>& colour) {
    for (int y = 0; y < _size; ++y) {
        for (int x = 0; x < _size; ++x) {
            const glm::vec2 p = glm::vec2(x + 0.5f, y + 0.5f) * _toDesign;
            // Distances come in design units; the edge is smoothed over one pixel.
            const float coverage = std::clamp(0.5f - shape(p) / _toDesign, 0.0f, 1.0f);
            // Distance 0 gives coverage 0.5. At 2 design units per pixel, a distance of 0.5 is a
            // quarter pixel outside and gives 0.25.
            if (coverage <= 0.0f) {
                continue;
            }
            Rgba source = colour(p);
            source.a *= coverage;
            Rgba& target = _pixels[static_cast<std::size_t>(y * _size + x)];
            // Source-over with colours not premultiplied by alpha, hence the division by outA,
            // which must not be zero.
            const float outA = source.a + target.a * (1.0f - source.a);
            if (outA > 0.0f) {
                const auto mix = [&](float s, float t) {
                    return (s * source.a + t * target.a * (1.0f - source.a)) / outA;
                };
                target = {mix(source.r, target.r), mix(source.g, target.g), mix(source.b, target.b), outA};
            }
        }
    }
}

void ShapePainter::Paint(const Shape& shape, Rgba colour) {
    Paint(shape, [colour](glm::vec2) { return colour; });
}

std::shared_ptr<Bitmap> ShapePainter::ToBitmap() const {
    auto bitmap = std::make_shared<Bitmap>(_size, _size);
    WriteTo(*bitmap);
    return bitmap;
}

void ShapePainter::WriteTo(Bitmap& bitmap) const {
    const auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    for (int y = 0; y < _size; ++y) {
        for (int x = 0; x < _size; ++x) {
            const Rgba& c = _pixels[static_cast<std::size_t>(y * _size + x)];
            bitmap.SetPixel(x, y, Color32(byte(c.r), byte(c.g), byte(c.b), byte(c.a)));
        }
    }
}

ShapePainter::Rgba ShapePainter::Hex(unsigned rgb, float alpha) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

ShapePainter::Shape ShapePainter::Circle(glm::vec2 centre, float radius) {
    return [=](glm::vec2 p) { return glm::distance(p, centre) - radius; };
}

// k is 1 on the outline. Scaling by the smaller radius is exact only along the short axis: with
// radii 10 and 5, a point 2 beyond the long end reports 1, so the edge is softer there. Both radii
// must be non-zero.
ShapePainter::Shape ShapePainter::Ellipse(glm::vec2 centre, glm::vec2 radii) {
    return [=](glm::vec2 p) {
        const float k = glm::length((p - centre) / radii);
        return (k - 1.0f) * std::min(radii.x, radii.y);
    };
}

ShapePainter::Shape ShapePainter::Arc(glm::vec2 centre, float radius, float from, float to, float halfWidth) {
    const glm::vec2 a = centre + radius * glm::vec2(std::cos(from), std::sin(from));
    const glm::vec2 b = centre + radius * glm::vec2(std::cos(to), std::sin(to));
    return [=](glm::vec2 p) {
        const glm::vec2 d = p - centre;
        const float angle = std::atan2(d.y, d.x);
        // atan2 yields -pi to pi, so from and to must lie in that range, in ascending order.
        if (angle >= from && angle <= to) {
            return std::abs(glm::length(d) - radius) - halfWidth;
        }
        // Past either end the nearer end point counts, which rounds the caps.
        return std::min(glm::distance(p, a), glm::distance(p, b)) - halfWidth;
    };
}

ShapePainter::Shape ShapePainter::Segment(glm::vec2 a, glm::vec2 b, float halfWidth) {
    return [=](glm::vec2 p) {
        const glm::vec2 ab = b - a;
        // Clamping t rounds the ends; a and b must differ, as their squared distance is the
        // divisor.
        const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        return glm::distance(p, a + t * ab) - halfWidth;
    };
}

ShapePainter::Shape ShapePainter::RoundedBox(glm::vec2 centre, glm::vec2 half, float radius) {
    return [=](glm::vec2 p) {
        // q is measured from the box shrunk by radius, so half includes the rounded corners. With
        // half (10, 6) and radius 2, an offset of (12, 0) gives q (4, -4) and distance 2.
        const glm::vec2 q = glm::abs(p - centre) - half + glm::vec2(radius);
        return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}

ShapePainter::Shape ShapePainter::Star(glm::vec2 centre, float outer, float inner) {
    return [=](glm::vec2 p) {
        const glm::vec2 d = p - centre;
        const float angle = std::atan2(d.y, d.x) + kPi / 2.0f;
        const float sector = 2.0f * kPi / 5.0f;
        // fmod keeps the sign, so the second pass brings negative angles into 0 to 1. Values 0 and
        // 1 are tips, 0.5 a notch; the quarter turn above puts one tip at the top.
        const float local = std::fmod(std::fmod(angle, sector) + sector, sector) / sector;
        const float radius = inner + (outer - inner) * std::abs(1.0f - 2.0f * local);
        return (glm::length(d) - radius) * 0.8f;
    };
}

// Inside is where all three edges agree with the inside of the triangle, whichever way it winds.
ShapePainter::Shape ShapePainter::Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    const auto edge = [](glm::vec2 p, glm::vec2 from, glm::vec2 to) {
        const glm::vec2 n = glm::normalize(glm::vec2(to.y - from.y, from.x - to.x));
        return glm::dot(p - from, n);
    };
    const glm::vec2 centre = (a + b + c) / 3.0f;
    // The centroid is always inside, so its side of the first edge tells which sign makes the
    // inside negative.
    const float winding = edge(centre, a, b) < 0.0f ? 1.0f : -1.0f;
    return [=](glm::vec2 p) {
        return std::max({winding * edge(p, a, b), winding * edge(p, b, c), winding * edge(p, c, a)});
    };
}

ShapePainter::Shape ShapePainter::Intersect(Shape a, Shape b) {
    return [=](glm::vec2 p) { return std::max(a(p), b(p)); };
}

ShapePainter::Shape ShapePainter::Union(Shape a, Shape b) {
    return [=](glm::vec2 p) { return std::min(a(p), b(p)); };
}

// The distance is still in design units here, so by is too; a negative value shrinks the shape.
ShapePainter::Shape ShapePainter::Grow(Shape shape, float by) {
    return [=](glm::vec2 p) { return shape(p) - by; };
}

// Negative where p.y exceeds y, the lower part of a y-down picture; intersecting with it cuts off
// a shape's top.
ShapePainter::Shape ShapePainter::Below(float y) {
    return [=](glm::vec2 p) { return y - p.y; };
}

}  // namespace engine
