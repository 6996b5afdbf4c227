#include "gameplay/tutorial/TutorialHandSprites.hpp"

#include <algorithm>
#include <utility>

#include <glm/glm.hpp>

#include "engine/render/Bitmap.hpp"
#include "engine/render/ShapePainter.hpp"
#include "engine/render/Sprite.hpp"
#include "gameplay/tutorial/TutorialHandLook.hpp"

namespace {

using engine::ShapePainter;
using Shape = ShapePainter::Shape;

// The hand is drawn on a 256 square and sampled at half that: it shows at well under 128 pixels.
constexpr float kDesign = 256.0f;
constexpr int kPixels = 128;
constexpr float kToDesign = kDesign / kPixels;
// The fingertip's touching point; everything scales about it when pressed.
const glm::vec2 kTip(104.0f, 22.0f);

ShapePainter::Rgba Rgba(const engine::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// The hand's outline as one shape: the raised index finger, the fist with three folded fingers, the
// thumb across the palm and the cuff of the sleeve. y grows downwards.
Shape HandShape() {
    Shape shape = ShapePainter::Segment({104.0f, 40.0f}, {104.0f, 140.0f}, 19.0f);
    shape = ShapePainter::Union(shape, ShapePainter::RoundedBox({142.0f, 178.0f}, {56.0f, 46.0f}, 30.0f));
    for (const glm::vec2 knuckle :
         {glm::vec2(144.0f, 134.0f), glm::vec2(176.0f, 140.0f), glm::vec2(200.0f, 154.0f)}) {
        shape = ShapePainter::Union(shape, ShapePainter::Circle(knuckle, 18.0f));
    }
    return shape;
}

Shape ThumbShape() {
    return ShapePainter::Segment({78.0f, 150.0f}, {118.0f, 178.0f}, 17.0f);
}

Shape CuffShape() {
    return ShapePainter::RoundedBox({150.0f, 236.0f}, {50.0f, 16.0f}, 8.0f);
}

// A shape of the design square sampled on the painter's pixels.
Shape OnPixels(Shape shape) {
    return [=](glm::vec2 p) { return shape(p * kToDesign) / kToDesign; };
}

// The shape as it looks pressed: smaller about the fingertip.
Shape Pressed(Shape shape, float scale) {
    return [=](glm::vec2 p) { return shape(kTip + (p - kTip) / scale) * scale; };
}

void PaintHand(engine::Bitmap& into, const TutorialHandLook& look, bool pressed) {
    ShapePainter painter(kPixels);
    const float scale = pressed ? 0.9f : 1.0f;
    const auto place = [&](Shape shape) {
        return OnPixels(pressed ? Pressed(std::move(shape), scale) : shape);
    };
    if (pressed) {
        painter.Paint(OnPixels(ShapePainter::Arc(kTip, 20.0f, -3.15f, 3.15f, 5.0f)), Rgba(look.PressRing));
    }
    const Shape hand = place(HandShape());
    const Shape thumb = place(ThumbShape());
    const Shape cuff = place(CuffShape());
    const ShapePainter::Rgba outline = Rgba(look.Outline);
    // A soft drop shadow, then the outline grown around every part, so the hand reads on light and dark
    // boards.
    painter.Paint([=](glm::vec2 p) { return hand(p - glm::vec2(3.0f, 4.0f)) - 3.0f; },
                  ShapePainter::Rgba{0.0f, 0.0f, 0.0f, 0.18f});
    painter.Paint(ShapePainter::Grow(ShapePainter::Union(ShapePainter::Union(hand, thumb), cuff), 3.5f),
                  outline);
    const ShapePainter::Rgba skin = Rgba(look.Skin);
    const ShapePainter::Rgba shade = Rgba(look.SkinShade);
    // Lit from the fingertip, shaded towards the wrist.
    const auto shaded = [=](glm::vec2 p) {
        const float t = std::clamp((p.y * kToDesign - 30.0f) / 200.0f, 0.0f, 1.0f);
        return ShapePainter::Rgba{skin.r + (shade.r - skin.r) * t, skin.g + (shade.g - skin.g) * t,
                                  skin.b + (shade.b - skin.b) * t, 1.0f};
    };
    painter.Paint(hand, shaded);
    // The creases between the folded fingers and the thumb's edge.
    for (const float x : {160.0f, 188.0f}) {
        painter.Paint(place(ShapePainter::Segment({x, 146.0f}, {x + 2.0f, 160.0f}, 2.5f)), outline);
    }
    painter.Paint(place(ShapePainter::Grow(ThumbShape(), 4.0f)), outline);
    painter.Paint(thumb, shaded);
    // The nail near the tip.
    painter.Paint(place(ShapePainter::RoundedBox({104.0f, 48.0f}, {9.0f, 10.0f}, 7.0f)),
                  ShapePainter::Rgba{1.0f, 1.0f, 1.0f, 0.55f});
    painter.Paint(cuff, Rgba(look.Cuff));
    painter.WriteTo(into);
}

}  // namespace

std::shared_ptr<const engine::Sprite> TutorialHandSprites::Paint(const TutorialHandLook& look, bool pressed) {
    auto picture = engine::Bitmap::Painted(
        kPixels, kPixels, [look, pressed](engine::Bitmap& into) { PaintHand(into, look, pressed); });
    engine::Sprite::Settings settings;
    settings.pixelsPerUnit = static_cast<float>(kPixels) / look.Size;
    settings.pivot = {kTip.x / kDesign, 1.0f - kTip.y / kDesign};
    return engine::Sprite::FromBitmap(pressed ? FingerDownName : FingerUpName, std::move(picture),
                                      "painted tutorial hand", settings);
}
