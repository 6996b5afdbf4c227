#include "engine/render/ShapeBuilder.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/render/PictureCache.hpp"
#include "engine/render/PictureKind.hpp"

namespace engine {

namespace {
// Sizes, radii and where a shape lies within a pixel are taken to this fraction of an output pixel: edges
// move by an eighth of a pixel at most, and a shape that animates needs a new picture only every quarter
// pixel it grows.
constexpr int kSub = 4;
// Axes at right angles to within this share of their lengths: a turned circle stays a circle.
constexpr float kRightAngle = 1e-4f;

int Quarters(float value) {
    return static_cast<int>(std::lround(value * static_cast<float>(kSub)));
}
float FromQuarters(int quarters) {
    return static_cast<float>(quarters) / static_cast<float>(kSub);
}
int FloorQuarters(int quarters) {
    return quarters >= 0 ? quarters / kSub : -((-quarters + kSub - 1) / kSub);
}
int CeilQuarters(int quarters) {
    return -FloorQuarters(-quarters);
}

float Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// Signed distance in pixels (positive outside) from an ellipse around the origin; exact for circles, the
// first-order estimate elsewhere, which is what a one-pixel edge needs.
float EllipseDistance(glm::vec2 p, glm::vec2 radii) {
    if (radii.x == radii.y) {
        return glm::length(p) - radii.x;
    }
    if (radii.x <= 0.0f || radii.y <= 0.0f) {
        return std::max(std::abs(p.x) - radii.x, std::abs(p.y) - radii.y);
    }
    const glm::vec2 inverse = 1.0f / (radii * radii);
    const float f = glm::dot(p * p, inverse) - 1.0f;
    const float gradient = 2.0f * glm::length(p * inverse);
    return gradient > 1e-6f ? f / gradient : -std::min(radii.x, radii.y);
}

// Distance from a rounded rectangle's corner, in that corner's outward frame: q is the point measured from
// the corner's centre, positive away from the rectangle.
float CornerDistance(glm::vec2 q, glm::vec2 radii) {
    if (q.x > 0.0f && q.y > 0.0f) {
        return EllipseDistance(q, radii);
    }
    return std::max(q.x - radii.x, q.y - radii.y);
}

Color32 White(float coverage) {
    return Color32(255, 255, 255, static_cast<std::uint8_t>(std::lround(coverage * 255.0f)));
}

// Writes coverage(x, y) into rect as white's alpha, (x, y) being each pixel's centre in the picture's own
// frame: origin at its bottom-left, y up, as the output.
template <class CoverageAt>
void Paint(Bitmap& cell, const PixelRect& rect, CoverageAt coverage) {
    std::vector<Color32>& pixels = cell.pixels();
    const int height = rect.y1 - rect.y0;
    for (int row = rect.y0; row < rect.y1; ++row) {
        const float y = static_cast<float>(height - 1 - (row - rect.y0)) + 0.5f;
        Color32* out = &pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(cell.width())];
        for (int column = rect.x0; column < rect.x1; ++column) {
            out[column] = White(coverage(static_cast<float>(column - rect.x0) + 0.5f, y));
        }
    }
}

glm::vec2 UvOf(const PictureCache::Picture& picture) {
    const auto side = static_cast<float>(picture.cell->width());
    return glm::vec2(static_cast<float>(picture.rect.x1), static_cast<float>(picture.rect.y1)) / side;
}

void Draw(DrawBatcher& batcher, const PictureCache::Picture& picture, const PixelRect& output,
          Color32 color) {
    if (picture) {
        batcher.AddPixelRect(picture.cell, output, glm::vec2(0.0f), UvOf(picture), color);
    }
}

void Fill(DrawBatcher& batcher, int x0, int y0, int x1, int y1, Color32 color, float coverage = 1.0f) {
    color.a = static_cast<std::uint8_t>(std::lround(color.a * coverage));
    batcher.AddPixelRect(nullptr, {x0, y0, x1, y1}, glm::vec2(0.0f), glm::vec2(0.0f), color);
}

// The local plane in output pixels, and whether a rectangle of it lies square on the output (local x along
// output x or along output y): turned or sheared by less than this over the rectangle, in output pixels.
constexpr float kSquarePixels = 0.125f;

struct OutputPlane {
    glm::mat3 map{1.0f};
    bool square = false;
    bool swapped = false;
};

OutputPlane ToOutput(const DrawBatcher& batcher, const glm::mat3& localToScreen, const Rect& rect) {
    OutputPlane plane;
    const glm::vec2 scale = batcher.outputScale();
    plane.map = glm::mat3(glm::vec3(scale.x, 0.0f, 0.0f), glm::vec3(0.0f, scale.y, 0.0f),
                          glm::vec3(0.0f, 0.0f, 1.0f)) *
                localToScreen;
    const glm::vec2 x = glm::vec2(plane.map[0]) * rect.width;
    const glm::vec2 y = glm::vec2(plane.map[1]) * rect.height;
    const bool upright = std::abs(x.y) + std::abs(y.x) <= kSquarePixels;
    const bool sideways = std::abs(x.x) + std::abs(y.y) <= kSquarePixels;
    plane.square = (upright || sideways) && glm::length(x) > 0.0f && glm::length(y) > 0.0f;
    plane.swapped = sideways && !upright;
    return plane;
}

// The 1 makes the third column act as the translation. There is no division afterwards, so the map
// has to be affine.
glm::vec2 Apply(const glm::mat3& map, glm::vec2 point) {
    const glm::vec3 mapped = map * glm::vec3(point, 1.0f);
    return {mapped.x, mapped.y};
}

// Output pixels per local unit along the local x and y.
glm::vec2 PixelsPerUnit(const OutputPlane& plane) {
    return {glm::length(glm::vec2(plane.map[0])), glm::length(glm::vec2(plane.map[1]))};
}

// A local extent (along local x and y) along the output's x and y.
glm::vec2 OnOutput(const OutputPlane& plane, glm::vec2 local) {
    return plane.swapped ? glm::vec2(local.y, local.x) : local;
}

// The output rectangle of a local one.
void OutputBounds(const OutputPlane& plane, const Rect& rect, glm::vec2& lo, glm::vec2& hi) {
    const glm::vec2 a = Apply(plane.map, {rect.xMin(), rect.yMin()});
    const glm::vec2 b = Apply(plane.map, {rect.xMax(), rect.yMax()});
    lo = glm::min(a, b);
    hi = glm::max(a, b);
}

void DrawPlain(DrawBatcher& batcher, const glm::mat3& localToScreen, const Rect& rect, Color32 color) {
    const auto corner = [&](float x, float y) { return Vertex{Apply(localToScreen, {x, y}), color, {}}; };
    batcher.AddQuad(nullptr, corner(rect.xMin(), rect.yMin()), corner(rect.xMax(), rect.yMin()),
                    corner(rect.xMax(), rect.yMax()), corner(rect.xMin(), rect.yMax()));
}

bool Headless(const DrawBatcher& batcher) {
    return batcher.device().backend() == RenderDevice::Backend::Null;
}

// An ellipse given by its output bounds, with a hole inside the inner bounds when they are not empty.
void DrawEllipse(DrawBatcher& batcher, glm::vec2 lo, glm::vec2 hi, glm::vec2 innerLo, glm::vec2 innerHi,
                 Color32 color) {
    const glm::vec2 middle = (lo + hi) * 0.5f;
    const glm::ivec2 centre(Quarters(middle.x), Quarters(middle.y));
    const glm::ivec2 whole(FloorQuarters(centre.x), FloorQuarters(centre.y));
    const glm::ivec2 phase = centre - whole * kSub;
    const glm::ivec2 outer(Quarters((hi.x - lo.x) * 0.5f), Quarters((hi.y - lo.y) * 0.5f));
    if (outer.x <= 0 || outer.y <= 0) {
        return;
    }
    glm::ivec2 inner(Quarters((innerHi.x - innerLo.x) * 0.5f), Quarters((innerHi.y - innerLo.y) * 0.5f));
    const bool ring = inner.x > 0 && inner.y > 0 && inner.x < outer.x && inner.y < outer.y;
    if (!ring) {
        inner = glm::ivec2(0);
    }
    // The picture's pixels, relative to the whole pixel the centre lies in.
    const glm::vec2 at(FromQuarters(phase.x), FromQuarters(phase.y));
    const glm::vec2 radii(FromQuarters(outer.x), FromQuarters(outer.y));
    const glm::vec2 hole(FromQuarters(inner.x), FromQuarters(inner.y));
    const int left = static_cast<int>(std::floor(at.x - radii.x - 0.5f));
    const int right = static_cast<int>(std::ceil(at.x + radii.x + 0.5f));
    const int bottom = static_cast<int>(std::floor(at.y - radii.y - 0.5f));
    const int top = static_cast<int>(std::ceil(at.y + radii.y + 0.5f));

    PictureCache::Key key;
    key.values = {static_cast<std::int32_t>(ring ? PictureKind::EllipseRing : PictureKind::Ellipse),
                  phase.x,
                  phase.y,
                  outer.x,
                  outer.y,
                  inner.x,
                  inner.y};
    const glm::vec2 origin(static_cast<float>(left) - at.x, static_cast<float>(bottom) - at.y);
    const PictureCache::Picture picture = batcher.device().pictures().Get(
        key, {right - left, top - bottom}, color, [&](Bitmap& cell, const PixelRect& rect) {
            if (ring) {
                Paint(cell, rect, [&](float x, float y) {
                    const glm::vec2 p = origin + glm::vec2(x, y);
                    const float outside = Coverage(EllipseDistance(p, radii));
                    return outside > 0.0f ? std::min(outside, 1.0f - Coverage(EllipseDistance(p, hole)))
                                          : 0.0f;
                });
            } else {
                Paint(cell, rect, [&](float x, float y) {
                    return Coverage(EllipseDistance(origin + glm::vec2(x, y), radii));
                });
            }
        });
    Draw(batcher, picture, {whole.x + left, whole.y + bottom, whole.x + right, whole.y + top}, color);
}

// Corners in output order: bottom-left, bottom-right, top-right, top-left.
struct Corners {
    std::array<glm::vec2, 4> radii{};
};

// A rounded rectangle given by its output bounds and its corners' radii in output pixels. The pixels it
// touches split into a three by three grid: four corner pictures, plain rectangles between them, and a
// row or column of partial cover where an edge falls inside a pixel.
void DrawRounded(DrawBatcher& batcher, glm::vec2 lo, glm::vec2 hi, const Corners& corners, Color32 color) {
    const glm::ivec2 q0(Quarters(lo.x), Quarters(lo.y));
    const glm::ivec2 q1(Quarters(hi.x), Quarters(hi.y));
    if (q1.x <= q0.x || q1.y <= q0.y) {
        return;
    }
    const glm::vec2 from(FromQuarters(q0.x), FromQuarters(q0.y));
    const glm::vec2 to(FromQuarters(q1.x), FromQuarters(q1.y));
    std::array<glm::ivec2, 4> radii{};
    for (std::size_t i = 0; i < 4; ++i) {
        radii[i] = glm::ivec2(Quarters(std::min(corners.radii[i].x, (to.x - from.x) * 0.5f)),
                              Quarters(std::min(corners.radii[i].y, (to.y - from.y) * 0.5f)));
    }
    const int left = FloorQuarters(q0.x);
    const int bottom = FloorQuarters(q0.y);
    const int right = CeilQuarters(q1.x);
    const int top = CeilQuarters(q1.y);
    // Columns and rows where the corners end; corners that meet split the rectangle at its middle.
    int cutLeft = CeilQuarters(q0.x + std::max(radii[0].x, radii[3].x));
    int cutRight = FloorQuarters(q1.x - std::max(radii[1].x, radii[2].x));
    if (cutLeft > cutRight) {
        cutLeft = cutRight = static_cast<int>(std::floor((from.x + to.x) * 0.5f + 0.5f));
    }
    int cutBottom = CeilQuarters(q0.y + std::max(radii[0].y, radii[1].y));
    int cutTop = FloorQuarters(q1.y - std::max(radii[2].y, radii[3].y));
    if (cutBottom > cutTop) {
        cutBottom = cutTop = static_cast<int>(std::floor((from.y + to.y) * 0.5f + 0.5f));
    }

    // Whole pixels inside each edge, and the cover of the pixel an edge cuts.
    const int innerLeft = CeilQuarters(q0.x);
    const int innerBottom = CeilQuarters(q0.y);
    const int innerRight = FloorQuarters(q1.x);
    const int innerTop = FloorQuarters(q1.y);
    Fill(batcher, innerLeft, cutBottom, innerRight, cutTop, color);
    Fill(batcher, cutLeft, innerBottom, cutRight, cutBottom, color);
    Fill(batcher, cutLeft, cutTop, cutRight, innerTop, color);
    if (left < innerLeft) {
        Fill(batcher, left, cutBottom, innerLeft, cutTop, color, static_cast<float>(innerLeft) - from.x);
    }
    if (innerRight < right) {
        Fill(batcher, innerRight, cutBottom, right, cutTop, color, to.x - static_cast<float>(innerRight));
    }
    if (bottom < innerBottom) {
        Fill(batcher, cutLeft, bottom, cutRight, innerBottom, color,
             static_cast<float>(innerBottom) - from.y);
    }
    if (innerTop < top) {
        Fill(batcher, cutLeft, innerTop, cutRight, top, color, to.y - static_cast<float>(innerTop));
    }

    const std::array<PixelRect, 4> boxes{
        PixelRect{left, bottom, cutLeft, cutBottom}, PixelRect{cutRight, bottom, right, cutBottom},
        PixelRect{cutRight, cutTop, right, top}, PixelRect{left, cutTop, cutLeft, top}};
    for (std::size_t i = 0; i < 4; ++i) {
        const PixelRect& box = boxes[i];
        if (box.empty()) {
            continue;
        }
        const bool onLeft = i == 0 || i == 3;
        const bool onBottom = i == 0 || i == 1;
        // How far the corner's edges lie inside the box's outer sides, in quarters.
        const glm::ivec2 inset(onLeft ? q0.x - left * kSub : right * kSub - q1.x,
                               onBottom ? q0.y - bottom * kSub : top * kSub - q1.y);
        PictureCache::Key key;
        key.values = {static_cast<std::int32_t>(PictureKind::Corner),
                      static_cast<std::int32_t>(i),
                      inset.x,
                      inset.y,
                      radii[i].x,
                      radii[i].y};
        const glm::ivec2 size(box.x1 - box.x0, box.y1 - box.y0);
        const glm::vec2 radius(FromQuarters(radii[i].x), FromQuarters(radii[i].y));
        const glm::vec2 edge(FromQuarters(inset.x), FromQuarters(inset.y));
        const PictureCache::Picture picture =
            batcher.device().pictures().Get(key, size, color, [&](Bitmap& cell, const PixelRect& rect) {
                Paint(cell, rect, [&](float x, float y) {
                    // Measured from the box's outer corner, inwards.
                    const float inX = onLeft ? x : static_cast<float>(size.x) - x;
                    const float inY = onBottom ? y : static_cast<float>(size.y) - y;
                    return Coverage(CornerDistance(edge + radius - glm::vec2(inX, inY), radius));
                });
            });
        Draw(batcher, picture, box, color);
    }
}

// Distance from a rounded rectangle in its own frame, measured from its centre: the corner of p's quadrant
// decides.
float RoundedDistance(glm::vec2 p, glm::vec2 half, const std::array<glm::vec2, 4>& radii) {
    const std::size_t corner = p.y < 0.0f ? (p.x < 0.0f ? 0 : 1) : (p.x < 0.0f ? 3 : 2);
    const glm::vec2 radius = radii[corner];
    return CornerDistance(glm::abs(p) - (half - radius), radius);
}

// A shape turned on the output: painted upright in its own pixels, with a pixel of margin, and drawn as a
// textured quad over the turned rectangle.
void DrawTurned(DrawBatcher& batcher, const glm::mat3& localToScreen, const OutputPlane& plane,
                const Rect& rect, PictureKind kind, float thickness, const Corners& corners, Color32 color) {
    const glm::vec2 perUnit = PixelsPerUnit(plane);
    const glm::ivec2 size(Quarters(rect.width * perUnit.x), Quarters(rect.height * perUnit.y));
    if (size.x <= 0 || size.y <= 0) {
        return;
    }
    const glm::vec2 extent(FromQuarters(size.x), FromQuarters(size.y));
    const glm::ivec2 box(static_cast<int>(std::ceil(extent.x)) + 2,
                         static_cast<int>(std::ceil(extent.y)) + 2);
    PictureCache::Key key;
    key.values = {static_cast<std::int32_t>(PictureKind::Shape),
                  static_cast<std::int32_t>(kind),
                  size.x,
                  size.y,
                  Quarters(thickness * perUnit.x),
                  Quarters(thickness * perUnit.y)};
    std::array<glm::vec2, 4> radii{};
    if (kind == PictureKind::Corner) {
        // The radii do not fit among the values: they join the key's source.
        std::uint64_t mixed = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            radii[i] = corners.radii[i] * perUnit;
            mixed = mixed * 0x100000001B3ull + static_cast<std::uint32_t>(Quarters(radii[i].x));
            mixed = mixed * 0x100000001B3ull + static_cast<std::uint32_t>(Quarters(radii[i].y));
        }
        key.source = mixed;
    }
    const glm::vec2 half = extent * 0.5f;
    const glm::vec2 ringHole = half - glm::vec2(thickness) * perUnit;
    const PictureCache::Picture picture =
        batcher.device().pictures().Get(key, box, color, [&](Bitmap& cell, const PixelRect& area) {
            Paint(cell, area, [&](float x, float y) {
                const glm::vec2 p = glm::vec2(x, y) - glm::vec2(1.0f) - half;
                switch (kind) {
                    case PictureKind::Ellipse:
                        return Coverage(EllipseDistance(p, half));
                    case PictureKind::EllipseRing:
                        return std::min(Coverage(EllipseDistance(p, half)),
                                        1.0f - Coverage(EllipseDistance(p, ringHole)));
                    default:
                        return Coverage(RoundedDistance(p, half, radii));
                }
            });
        });
    if (!picture) {
        return;
    }
    const auto side = static_cast<float>(picture.cell->width());
    const glm::vec2 margin = 1.0f / perUnit;
    const glm::vec2 boxLocal = glm::vec2(box) / perUnit;
    const glm::vec2 origin(rect.xMin() - margin.x, rect.yMin() - margin.y);
    const glm::vec2 uv = glm::vec2(box) / side;
    const auto corner = [&](float x, float y, glm::vec2 texture) {
        return Vertex{Apply(localToScreen, origin + glm::vec2(x, y) * boxLocal), color, texture};
    };
    batcher.AddQuad(picture.cell, corner(0, 0, {0.0f, uv.y}), corner(1, 0, uv), corner(1, 1, {uv.x, 0.0f}),
                    corner(0, 1, {0.0f, 0.0f}));
}
}  // namespace

// Keeps what the matrix does to points with z = 0: the x and y axes and the translation. The z
// axis and any perspective row are dropped.
glm::mat3 ShapeBuilder::PlaneToScreen(const glm::mat4& localToScreen) {
    return glm::mat3(glm::vec3(localToScreen[0].x, localToScreen[0].y, 0.0f),
                     glm::vec3(localToScreen[1].x, localToScreen[1].y, 0.0f),
                     glm::vec3(localToScreen[3].x, localToScreen[3].y, 1.0f));
}

void ShapeBuilder::Ellipse(DrawBatcher& batcher, const glm::mat3& localToScreen, const Rect& rect,
                           Color32 color, bool wholePixels) {
    EllipseRing(batcher, localToScreen, rect, 0.0f, color, wholePixels);
}

void ShapeBuilder::EllipseRing(DrawBatcher& batcher, const glm::mat3& localToScreen, const Rect& rect,
                               float thickness, Color32 color, bool wholePixels) {
    if (rect.width <= 0.0f || rect.height <= 0.0f || color.a == 0) {
        return;
    }
    if (Headless(batcher)) {
        DrawPlain(batcher, localToScreen, rect, color);
        return;
    }
    const float halfMin = std::min(rect.width, rect.height) * 0.5f;
    thickness = std::clamp(thickness, 0.0f, halfMin);
    if (thickness >= halfMin) {
        thickness = 0.0f;
    }
    const OutputPlane plane = ToOutput(batcher, localToScreen, rect);
    const glm::vec2 perUnit = PixelsPerUnit(plane);
    const glm::vec2 radii = glm::vec2(rect.width, rect.height) * 0.5f * perUnit;
    const bool round = std::abs(radii.x - radii.y) < 0.01f &&
                       std::abs(glm::dot(glm::vec2(plane.map[0]), glm::vec2(plane.map[1]))) <
                           kRightAngle * perUnit.x * perUnit.y;
    if (plane.square || round) {
        // A circle looks the same however it is turned: only its centre and radius matter.
        const glm::vec2 centre = Apply(plane.map, rect.center());
        const glm::vec2 outer = plane.square ? OnOutput(plane, radii) : radii;
        const glm::vec2 inner =
            outer - (plane.square ? OnOutput(plane, thickness * perUnit) : thickness * perUnit);
        if (wholePixels) {
            // Centred on the nearest pixel corner, whole pixels across: one picture per size.
            const glm::vec2 across = glm::max(glm::round(outer * 2.0f), glm::vec2(1.0f));
            const glm::vec2 hole = glm::max(glm::round(inner * 2.0f), glm::vec2(0.0f));
            const glm::vec2 at = glm::round(centre);
            DrawEllipse(batcher, at - across * 0.5f, at + across * 0.5f, at - hole * 0.5f, at + hole * 0.5f,
                        color);
            return;
        }
        // The left and bottom edges where the device's triangles would put them, and the sizes as they would
        // make them: a circle stays as wide as it is high, and its size alone names its picture.
        const RenderDevice& device = batcher.device();
        const auto across = [&device](glm::vec2 half) {
            return device.FilledEdge(half * 2.0f) - device.FilledEdge(glm::vec2(0.0f));
        };
        const glm::vec2 lo = device.FilledEdge(centre - outer);
        const glm::vec2 hi = lo + across(outer);
        const glm::vec2 hole = thickness > 0.0f ? across(inner) : glm::vec2(0.0f);
        const glm::vec2 middle = (lo + hi) * 0.5f;
        DrawEllipse(batcher, lo, hi, middle - hole * 0.5f, middle + hole * 0.5f, color);
        return;
    }
    DrawTurned(batcher, localToScreen, plane, rect,
               thickness > 0.0f ? PictureKind::EllipseRing : PictureKind::Ellipse, thickness, {}, color);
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
    if (Headless(batcher)) {
        DrawPlain(batcher, localToScreen, rect, color);
        return;
    }
    const glm::vec4 rx = glm::clamp(radiiX, glm::vec4(0.0f), glm::vec4(rect.width * 0.5f));
    const glm::vec4 ry = glm::clamp(radiiY, glm::vec4(0.0f), glm::vec4(rect.height * 0.5f));
    const OutputPlane plane = ToOutput(batcher, localToScreen, rect);
    Corners local;
    for (int i = 0; i < 4; ++i) {
        local.radii[static_cast<std::size_t>(i)] = {rx[i], ry[i]};
    }
    if (!plane.square) {
        DrawTurned(batcher, localToScreen, plane, rect, PictureKind::Corner, 0.0f, local, color);
        return;
    }
    glm::vec2 lo;
    glm::vec2 hi;
    OutputBounds(plane, rect, lo, hi);
    const glm::vec2 middle = (lo + hi) * 0.5f;
    const glm::vec2 perUnit = PixelsPerUnit(plane);
    // Each local corner lands on some output corner, its radii along the output's axes.
    const std::array<glm::vec2, 4> localCorners{
        glm::vec2(rect.xMin(), rect.yMin()), glm::vec2(rect.xMax(), rect.yMin()),
        glm::vec2(rect.xMax(), rect.yMax()), glm::vec2(rect.xMin(), rect.yMax())};
    Corners output;
    for (std::size_t i = 0; i < 4; ++i) {
        const glm::vec2 at = Apply(plane.map, localCorners[i]);
        const bool left = at.x < middle.x;
        const bool bottom = at.y < middle.y;
        const std::size_t index = bottom ? (left ? 0 : 1) : (left ? 3 : 2);
        output.radii[index] = OnOutput(plane, local.radii[i] * perUnit);
    }
    const RenderDevice& device = batcher.device();
    DrawRounded(batcher, device.FilledEdge(lo), device.FilledEdge(hi), output, color);
}

}  // namespace engine
