#include "tools/icon/AppIcon.hpp"

#include <algorithm>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/ShapePainter.hpp"
#include "engine/render/SphereSpriteRenderer.hpp"

namespace {

using engine::ShapePainter;
using Shape = ShapePainter::Shape;

// Board units to design pixels: the marble's 0.4 units are the header's diameter, and the groove and the
// hole keep their proportions to it.
constexpr float kUnit = AppIcon::kMarbleDiameter / 0.4f;
constexpr float kPi = 3.14159265f;

// The groove comes in from the left and bends down through a quarter circle into the goal; the marble
// rolls on the bend.
const glm::vec2 kGrooveStart(112.0f, 176.0f);
const glm::vec2 kBendCentre(176.0f, 330.0f);
constexpr float kBendRadius = 154.0f;

ShapePainter::Rgba Rgba(const engine::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

Shape Groove(float width) {
    const float half = width * kUnit * 0.5f;
    const Shape straight =
        ShapePainter::Segment(kGrooveStart, kBendCentre + glm::vec2(0.0f, -kBendRadius), half);
    return ShapePainter::Union(straight,
                               ShapePainter::Arc(kBendCentre, kBendRadius, -kPi * 0.5f, 0.0f, half));
}

// A shape of the design square sampled on a square of `size` pixels.
Shape OnPixels(Shape shape, float toDesign) {
    return [=](glm::vec2 p) { return shape(p * toDesign) / toDesign; };
}

}  // namespace

std::shared_ptr<engine::Bitmap> AppIcon::Paint(const BoardLook& look, const engine::Color& marble, int size) {
    ShapePainter painter(size);
    const float toDesign = kDesign / static_cast<float>(size);
    const auto paint = [&](Shape shape, const engine::Color& colour) {
        painter.Paint(OnPixels(std::move(shape), toDesign), Rgba(colour));
    };
    const BoardPalette& palette = look.Themes.front();
    const glm::vec2 middle(kDesign * 0.5f);

    // The tray, then one raised tile on it casting its shadow down, as the light comes from the upper left.
    paint(ShapePainter::RoundedBox(middle, glm::vec2(240.0f), 104.0f), palette.Well);
    const glm::vec2 tileHalf(192.0f);
    paint(ShapePainter::RoundedBox(middle + glm::vec2(0.0f, look.TileShadowDrop * kUnit), tileHalf, 64.0f),
          palette.TileShadow);
    paint(ShapePainter::RoundedBox(middle, tileHalf, 64.0f), palette.Tile);

    paint(Groove(look.GrooveEdgeWidth), palette.GrooveEdge);
    paint(Groove(look.GrooveWidth), palette.Groove);

    // The goal: its lit lower lip shows below the dark hole.
    const float hole = look.HoleDiameter * kUnit * 0.5f;
    paint(ShapePainter::Circle(kGoal + glm::vec2(0.0f, look.HoleRimWidth * kUnit), hole), palette.HoleRim);
    paint(ShapePainter::Circle(kGoal, hole), palette.Hole);

    // The marble as the board shades it, turned to show one pole's dot and only an edge of its band, so that
    // the ball keeps its colour at small sizes.
    const int ball = std::max(static_cast<int>(kMarbleDiameter / toDesign), 1);
    const glm::quat pose =
        glm::angleAxis(glm::radians(177.0f), glm::normalize(glm::vec3(0.17f, 0.54f, -0.82f)));
    const std::shared_ptr<engine::Bitmap> portrait =
        engine::SphereSpriteRenderer::Portrait(look.PlayerMarble, marble, ball, pose);
    const glm::vec2 corner = kMarble / toDesign - glm::vec2(static_cast<float>(ball) * 0.5f);
    painter.Paint(
        [&](glm::vec2 p) {
            const glm::vec2 at = p - corner;
            const bool inside = at.x >= 0.0f && at.y >= 0.0f && at.x < ball && at.y < ball;
            return inside ? -1.0f : 1.0f;
        },
        [&](glm::vec2 p) {
            const glm::ivec2 at(glm::floor(p - corner));
            return Rgba(portrait->Pixel(at.x, at.y).ToColor());
        });
    return painter.ToBitmap();
}
