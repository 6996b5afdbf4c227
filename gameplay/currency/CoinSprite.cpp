/*
 * Paints the coin as a stack of shapes and wraps the bitmap in a sprite. PaintCoin works in design
 * units, which Px scales to pixels, and each shape covers the ones before it, so the order runs
 * from the shadow up to the shine. Paint then sets the sprite's scale and pivot from the same
 * design constants, so a change to the centre or radius carries through to both.
 */
#include "gameplay/currency/CoinSprite.hpp"

#include <algorithm>
#include <numbers>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/render/Bitmap.hpp"
#include "engine/render/ShapePainter.hpp"
#include "engine/render/Sprite.hpp"
#include "gameplay/currency/CoinLook.hpp"

namespace {

using engine::ShapePainter;

// Drawn on a 256 square (y down) and sampled at a quarter of it: a coin shows at a few dozen pixels.
constexpr float kDesign = 256.0f;
constexpr int kPixels = 64;
// 64 / 256 gives 0.25; kDesign is a float, so this is not an integer division.
constexpr float kScale = kPixels / kDesign;
// Up and to the left of the middle, so that the shadow fits in the square too.
const glm::vec2 kCentre(120.0f, 120.0f);
// The coin spans 16 to 224 on both axes, and its shadow, moved by 8 and 10, reaches 232 and 234,
// still inside the 256 square.
constexpr float kRadius = 104.0f;

ShapePainter::Rgba Rgba(const engine::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

ShapePainter::Rgba Mix(const ShapePainter::Rgba& a, const ShapePainter::Rgba& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

glm::vec2 Px(glm::vec2 design) {
    return design * kScale;
}

float Px(float design) {
    return design * kScale;
}

void PaintCoin(engine::Bitmap& into, const CoinLook& look) {
    ShapePainter painter(kPixels);
    painter.Paint(ShapePainter::Circle(Px(kCentre + glm::vec2(8.0f, 10.0f)), Px(kRadius)), Rgba(look.Shadow));
    painter.Paint(ShapePainter::Circle(Px(kCentre), Px(kRadius)), Rgba(look.Rim));
    const ShapePainter::Rgba face = Rgba(look.Face);
    const ShapePainter::Rgba shade = Rgba(look.FaceShade);
    // The shade deepens with distance from this point, not from the coin's centre. The far edge of
    // the face lies about 147 design units away, so it gets about 82% of the shade colour.
    const glm::vec2 light = Px(kCentre + glm::vec2(-36.0f, -44.0f));
    painter.Paint(ShapePainter::Circle(Px(kCentre), Px(kRadius * 0.87f)), [=](glm::vec2 p) {
        return Mix(face, shade, std::clamp(glm::distance(p, light) / Px(180.0f), 0.0f, 1.0f));
    });
    constexpr float kPi = std::numbers::pi_v<float>;
    painter.Paint(ShapePainter::Arc(Px(kCentre), Px(kRadius * 0.66f), -kPi, kPi, Px(6.0f)), Rgba(look.Ring));
    painter.Paint(ShapePainter::Star(Px(kCentre), Px(kRadius * 0.44f), Px(kRadius * 0.19f)), Rgba(look.Star));
    painter.Paint(ShapePainter::Ellipse(Px(kCentre + glm::vec2(-38.0f, -50.0f)), Px(glm::vec2(24.0f, 11.0f))),
                  Rgba(look.Shine));
    painter.WriteTo(into);
}

}  // namespace

std::shared_ptr<const engine::Sprite> CoinSprite::Paint(const CoinLook& look) {
    // The look is captured by copy, because the painting may run after the caller's object is
    // gone.
    auto picture =
        engine::Bitmap::Painted(kPixels, kPixels, [look](engine::Bitmap& into) { PaintCoin(into, look); });
    engine::Sprite::Settings settings;
    // Only the coin's own width counts, not the margin around it. For a diameter of 0.26 the whole
    // square spans 0.26 * 256 / 208 = 0.32 units, which makes 200 pixels per unit; the coin's 52
    // pixels then cover 0.26.
    settings.pixelsPerUnit = static_cast<float>(kPixels) / (look.Diameter * kDesign / (2.0f * kRadius));
    // Design y runs down and the pivot's y runs up, hence the flip: 120 / 256 gives 0.469 across
    // and 0.531 up.
    settings.pivot = {kCentre.x / kDesign, 1.0f - kCentre.y / kDesign};
    return engine::Sprite::FromBitmap(Name, std::move(picture), "painted track coin", settings);
}
