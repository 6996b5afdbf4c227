#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class Bitmap;

// Pictures painted in code from signed distances (negative inside), on a y-down square of pixels, so
// that small sprites ship without image files. Shapes and colours may be given on a square of another
// size (the size the picture was designed at): the painter maps them onto its pixels, so one design
// paints at the size it is shown.
class ShapePainter {
public:
    using Shape = std::function<float(glm::vec2)>;

    struct Rgba {
        float r, g, b, a;
    };

    explicit ShapePainter(int size) : ShapePainter(size, static_cast<float>(size)) {}
    ShapePainter(int size, float designSize);

    // Paints colour(p) wherever the shape covers, with one pixel of smoothing at its edge.
    void Paint(const Shape& shape, const std::function<Rgba(glm::vec2)>& colour);
    void Paint(const Shape& shape, Rgba colour);
    std::shared_ptr<Bitmap> ToBitmap() const;
    // Into a bitmap of the painter's size (a painted bitmap's painter, for one).
    void WriteTo(Bitmap& bitmap) const;
    int size() const { return _size; }

    static Rgba Hex(unsigned rgb, float alpha = 1.0f);

    static Shape Circle(glm::vec2 centre, float radius);
    static Shape Ellipse(glm::vec2 centre, glm::vec2 radii);
    // A band of the given half width along a circle, between two angles (radians, y down, 0 along +x).
    static Shape Arc(glm::vec2 centre, float radius, float from, float to, float halfWidth);
    static Shape Segment(glm::vec2 a, glm::vec2 b, float halfWidth);
    static Shape RoundedBox(glm::vec2 centre, glm::vec2 half, float radius);
    static Shape Star(glm::vec2 centre, float outer, float inner);
    static Shape Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c);
    static Shape Intersect(Shape a, Shape b);
    static Shape Union(Shape a, Shape b);
    // The shape grown outwards by `by` pixels (an outline when painted below the shape).
    static Shape Grow(Shape shape, float by);
    static Shape Below(float y);

private:
    int _size;
    // Design units per pixel.
    float _toDesign;
    std::vector<Rgba> _pixels;
};

}  // namespace engine
