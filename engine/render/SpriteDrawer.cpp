/*
 * Turns a sprite, or the lack of one, into geometry in a DrawBatcher, stretched over a rectangle
 * of a local plane. Draw drops calls that could show nothing and then picks one path: a plain quad
 * without a sprite, ShapeBuilder geometry for shapes, textured quads for bitmaps. Quads are
 * projected corner by corner through ToScreen, while shapes hand ShapeBuilder one plane matrix for
 * the whole figure. Nothing is kept between calls, so a result depends on the arguments alone.
 */
#include "engine/render/SpriteDrawer.hpp"

#include <algorithm>
#include <array>

#include "engine/render/ShapeBuilder.hpp"

namespace engine {

namespace {
// Drops z and w without dividing by w, so the matrix must be affine; a perspective matrix would
// put the corners in the wrong place.
glm::vec2 ToScreen(const glm::mat4& localToScreen, float x, float y) {
    const glm::vec4 point = localToScreen * glm::vec4(x, y, 0.0f, 1.0f);
    return {point.x, point.y};
}

// Border sizes that fit: when two opposite borders are wider than the rectangle both shrink alike.
void FitPair(float& first, float& second, float available) {
    // Borders of 30 and 10 in a width of 20 add up to 40, so the scale is 0.5 and they become 15
    // and 5, which meet without overlapping. A negative width gives scale 0 and no borders, and
    // the test for a positive total keeps the division away from zero.
    const float total = first + second;
    if (total > available && total > 0.0f) {
        const float scale = std::max(0.0f, available) / total;
        first *= scale;
        second *= scale;
    }
}

void DrawSolid(DrawBatcher& batcher, const glm::mat4& localToScreen, const Rect& rect, Color32 color) {
    batcher.AddQuad(nullptr, {ToScreen(localToScreen, rect.xMin(), rect.yMin()), color, {0.0f, 0.0f}},
                    {ToScreen(localToScreen, rect.xMax(), rect.yMin()), color, {0.0f, 0.0f}},
                    {ToScreen(localToScreen, rect.xMax(), rect.yMax()), color, {0.0f, 0.0f}},
                    {ToScreen(localToScreen, rect.xMin(), rect.yMax()), color, {0.0f, 0.0f}});
}

void DrawBitmap(DrawBatcher& batcher, const Sprite& sprite, const glm::mat4& localToScreen, const Rect& rect,
                Color32 color, const SpriteDrawer::Options& options) {
    // Mirrors the texture coordinates and leaves the positions alone, so a flipped sprite covers
    // the same rectangle and its quads keep their winding.
    const auto flip = [&options](glm::vec2 normalized) {
        return glm::vec2(options.flipX ? 1.0f - normalized.x : normalized.x,
                         options.flipY ? 1.0f - normalized.y : normalized.y);
    };
    const glm::vec2 size = sprite.size();
    const glm::vec4& border = sprite.border();
    // Slicing divides by the sprite's size further down, so an empty size has to take the
    // single-quad path, as does a sprite without borders. That path ignores fillCenter.
    if (options.mode != SpriteDrawMode::Sliced || !sprite.hasBorder() || size.x <= 0.0f || size.y <= 0.0f) {
        const auto corner = [&](float nx, float ny) {
            return Vertex{ToScreen(localToScreen, rect.x + nx * rect.width, rect.y + ny * rect.height), color,
                          sprite.Uv(flip({nx, ny}))};
        };
        batcher.AddQuad(sprite.bitmap(), corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
        return;
    }
    // A border of 16 pixels at 0.01 units per pixel is 0.16 local units wide, whatever the size of
    // the rectangle.
    float left = border.x * options.unitsPerPixel;
    float right = border.z * options.unitsPerPixel;
    float bottom = border.y * options.unitsPerPixel;
    float top = border.w * options.unitsPerPixel;
    FitPair(left, right, rect.width);
    FitPair(bottom, top, rect.height);
    const std::array<float, 4> xs{rect.xMin(), rect.xMin() + left, rect.xMax() - right, rect.xMax()};
    const std::array<float, 4> ys{rect.yMin(), rect.yMin() + bottom, rect.yMax() - top, rect.yMax()};
    // The texture cuts use the full border even where FitPair has shrunk the drawn one, so a tight
    // rectangle shows whole corners squeezed, not cropped. Borders of 16 in a sprite 64 pixels
    // wide cut at 0, 0.25, 0.75 and 1.
    const std::array<float, 4> us{0.0f, border.x / size.x, 1.0f - border.z / size.x, 1.0f};
    const std::array<float, 4> vs{0.0f, border.y / size.y, 1.0f - border.w / size.y, 1.0f};
    std::array<Vertex, 16> vertices;
    for (std::size_t row = 0; row < 4; ++row) {
        for (std::size_t column = 0; column < 4; ++column) {
            vertices[row * 4 + column] = {ToScreen(localToScreen, xs[column], ys[row]), color,
                                          sprite.Uv(flip({us[column], vs[row]}))};
        }
    }
    // Nine quads, each copied on its own, so that a software renderer blits the corners unscaled.
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // The middle cell alone is left out, which leaves a frame of eight quads.
            if (!options.fillCenter && row == 1 && column == 1) {
                continue;
            }
            // The grid has four vertices to a row, counted from the bottom-left, so a + 1 lies to
            // the right and a + 4 above. The middle cell has a = 5 and the corners 5, 6, 10 and 9.
            const std::size_t a = row * 4 + column;
            batcher.AddQuad(sprite.bitmap(), vertices[a], vertices[a + 1], vertices[a + 5], vertices[a + 4]);
        }
    }
}

void DrawShape(DrawBatcher& batcher, const Sprite& sprite, const glm::mat4& localToScreen, const Rect& rect,
               Color32 color, const SpriteDrawer::Options& options) {
    const glm::mat3 plane = ShapeBuilder::PlaneToScreen(localToScreen);
    const glm::vec2 size = sprite.size();
    // A sprite 64 pixels wide over 2 units has 0.03125 units per pixel when simple, so its corners
    // grow with the rectangle; when sliced the scale is fixed by the options.
    const bool sliced = options.mode == SpriteDrawMode::Sliced;
    // Local units per sprite pixel along each axis.
    const glm::vec2 scale = sliced ? glm::vec2(options.unitsPerPixel) : rect.size() / size;
    switch (sprite.shape()) {
        case SpriteShape::Circle:
            ShapeBuilder::Ellipse(batcher, plane, rect, color, options.wholePixels);
            break;
        case SpriteShape::Ring:
            // A ring has one thickness all round, so the smaller scale decides: 8 pixels at scales
            // of 0.02 and 0.01 give 0.08 units.
            ShapeBuilder::EllipseRing(batcher, plane, rect, sprite.thickness() * std::min(scale.x, scale.y),
                                      color, options.wholePixels);
            break;
        case SpriteShape::RoundedRectangle: {
            // The radius is scaled for each axis separately, so a simple sprite stretched unevenly
            // gets elliptical corners, the same at all four.
            const float radius = sprite.cornerRadius();
            ShapeBuilder::RoundedRectangle(batcher, plane, rect, glm::vec4(radius * scale.x),
                                           glm::vec4(radius * scale.y), color);
            break;
        }
        // Draw sends bitmaps to DrawBitmap, so this case only completes the switch.
        case SpriteShape::Bitmap:
            break;
    }
}
}  // namespace

void SpriteDrawer::Draw(DrawBatcher& batcher, const Sprite* sprite, const glm::mat4& localToScreen,
                        const Rect& rect, Color32 color, const Options& options) {
    // Only a size of exactly zero is dropped; a negative width or height goes on to the drawing
    // functions.
    if (color.a == 0 || rect.width == 0.0f || rect.height == 0.0f) {
        return;
    }
    if (sprite == nullptr) {
        DrawSolid(batcher, localToScreen, rect, color);
    } else if (sprite->isShape()) {
        DrawShape(batcher, *sprite, localToScreen, rect, color, options);
    } else {
        DrawBitmap(batcher, *sprite, localToScreen, rect, color, options);
    }
}

}  // namespace engine
