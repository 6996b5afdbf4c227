/*
 * Paints the emoji faces and the coin from simple shapes, so the popups need no image files for
 * them. Each painter draws in a fixed 256-unit square, laying shapes one over another, with later
 * ones covering earlier ones. The Painters table ties each sprite name to its painter and feeds
 * both Names and RegisterAll. RegisterAll wraps each painter in a bitmap callback, which scales
 * the drawing to the requested pixel size.
 */
#include "screens/popups/EmojiSprites.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Bitmap.hpp"
#include "engine/render/ShapePainter.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Sprites.hpp"

namespace {

// Painters use these units whatever the bitmap's size, so their coordinates never depend on the
// pixel count.
constexpr float kDesign = EmojiSprites::kDesignSize;
constexpr float kPi = 3.14159265f;

using Canvas = engine::ShapePainter;
using Rgba = engine::ShapePainter::Rgba;
using Shape = engine::ShapePainter::Shape;
using engine::ShapePainter;
Rgba Hex(unsigned rgb, float alpha = 1.0f) {
    return ShapePainter::Hex(rgb, alpha);
}
constexpr auto Circle = &ShapePainter::Circle;
constexpr auto Ellipse = &ShapePainter::Ellipse;
constexpr auto Arc = &ShapePainter::Arc;
constexpr auto Segment = &ShapePainter::Segment;
constexpr auto RoundedBox = &ShapePainter::RoundedBox;
constexpr auto Star = &ShapePainter::Star;
constexpr auto Triangle = &ShapePainter::Triangle;
constexpr auto Intersect = &ShapePainter::Intersect;
constexpr auto Below = &ShapePainter::Below;

// The face sits 4 units below the middle of the square. y grows downwards, so negative offsets
// from here go up. The shadow's lowest point is 132 + 6 + 112 = 250, still inside the 256 units.
const glm::vec2 kCentre(128.0f, 132.0f);
const Rgba kInk = Hex(0x5B3A12);
const Rgba kWhite = Hex(0xFFFFFF);

// The face: a warm yellow lit from the upper left, a darker rim and a soft shadow beneath.
void Face(Canvas& canvas) {
    canvas.Paint(Circle(kCentre + glm::vec2(0.0f, 6.0f), 112.0f), Hex(0x000000, 0.12f));
    canvas.Paint(Circle(kCentre, 110.0f), Hex(0xE39A12));
    canvas.Paint(Circle(kCentre, 104.0f), [](glm::vec2 p) {
        // t is 0 at the lit point (92, 88) and grows with distance. The far edge of the disc is
        // about 161 units away, so t ends near 0.85 and the deepest colour is approached but not
        // reached.
        const float t =
            std::clamp(glm::distance(p, kCentre + glm::vec2(-36.0f, -44.0f)) / 190.0f, 0.0f, 1.0f);
        const Rgba light = Hex(0xFFE27A);
        const Rgba deep = Hex(0xFFB627);
        return Rgba{light.r + (deep.r - light.r) * t, light.g + (deep.g - light.g) * t,
                    light.b + (deep.b - light.b) * t, 1.0f};
    });
    canvas.Paint(Ellipse(kCentre + glm::vec2(-42.0f, -62.0f), {26.0f, 14.0f}), Hex(0xFFFFFF, 0.35f));
}

// dy moves eyes and glints together; Sad passes 4 to lower them. The glint sits 3 units left of
// centre in both eyes, not mirrored, because the light comes from one side.
void Eyes(Canvas& canvas, float dy = 0.0f) {
    for (float side : {-1.0f, 1.0f}) {
        canvas.Paint(Ellipse(kCentre + glm::vec2(side * 36.0f, -28.0f + dy), {11.0f, 17.0f}), kInk);
        canvas.Paint(Circle(kCentre + glm::vec2(side * 36.0f - 3.0f, -35.0f + dy), 4.0f),
                     Hex(0xFFFFFF, 0.8f));
    }
}

void Cheeks(Canvas& canvas) {
    for (float side : {-1.0f, 1.0f}) {
        canvas.Paint(Ellipse(kCentre + glm::vec2(side * 66.0f, 14.0f), {16.0f, 10.0f}), Hex(0xFF6F61, 0.35f));
    }
}

// A wide open smile with a row of teeth and a tongue.
void OpenSmile(Canvas& canvas) {
    // The ellipse is centred at y = 154 and only its lower half is kept, so the mouth runs from
    // 154 down to 202 with a flat upper edge.
    const Shape mouth =
        Intersect(Ellipse(kCentre + glm::vec2(0.0f, 22.0f), {58.0f, 48.0f}), Below(kCentre.y + 22.0f));
    canvas.Paint(mouth, Hex(0x7A2E12));
    // The tongue's circle spans y = 180 to 240; intersecting it with the mouth cuts it off at the
    // lip.
    canvas.Paint(Intersect(mouth, Circle(kCentre + glm::vec2(0.0f, 78.0f), 30.0f)), Hex(0xFF7A7A));
    // The lambda is a shape too: its value is negative above y = 170, which counts as inside, so
    // the teeth fill the mouth from 154 to 170.
    canvas.Paint(Intersect(mouth, [](glm::vec2 p) { return p.y - (kCentre.y + 38.0f); }), kWhite);
}

void Smile(Canvas& canvas) {
    // With y downwards, angles between 0 and pi pass beneath the centre, so the arc curves as a
    // smile; 0.35 is trimmed from each end.
    canvas.Paint(Arc(kCentre + glm::vec2(0.0f, 4.0f), 52.0f, 0.35f, kPi - 0.35f, 6.0f), kInk);
}

void Grin(Canvas& canvas) {
    // The face goes first, as it would cover any feature painted before it.
    Face(canvas);
    Eyes(canvas);
    Cheeks(canvas);
    OpenSmile(canvas);
}

void StarStruck(Canvas& canvas) {
    Face(canvas);
    for (float side : {-1.0f, 1.0f}) {
        canvas.Paint(Star(kCentre + glm::vec2(side * 38.0f, -28.0f), 30.0f, 13.0f), Hex(0xE53935));
    }
    OpenSmile(canvas);
}

void Cool(Canvas& canvas) {
    Face(canvas);
    const Rgba glass = Hex(0x1F2430);
    for (float side : {-1.0f, 1.0f}) {
        canvas.Paint(RoundedBox(kCentre + glm::vec2(side * 40.0f, -28.0f), {32.0f, 20.0f}, 12.0f), glass);
        canvas.Paint(Segment(kCentre + glm::vec2(side * 52.0f, -40.0f),
                             kCentre + glm::vec2(side * 40.0f, -34.0f), 3.0f),
                     Hex(0xFFFFFF, 0.45f));
    }
    // Each lens reaches from 8 to 72 units off the centre line, so this bar spans both outer edges
    // and bridges the 16-unit gap.
    canvas.Paint(Segment(kCentre + glm::vec2(-72.0f, -34.0f), kCentre + glm::vec2(72.0f, -34.0f), 4.0f),
                 glass);
    Smile(canvas);
}

void Party(Canvas& canvas) {
    Face(canvas);
    Eyes(canvas);
    Cheeks(canvas);
    Smile(canvas);
    // A cone hat, tilted, with stripes and a pompom.
    const glm::vec2 tip(188.0f, 14.0f);
    const glm::vec2 left(128.0f, 52.0f);
    const glm::vec2 right(196.0f, 86.0f);
    const Shape hat = Triangle(tip, left, right);
    canvas.Paint(hat, Hex(0x7C4DFF));
    // The stripe is longer than the hat is wide there; the intersection trims it to the cone.
    canvas.Paint(Intersect(hat, Segment({150.0f, 40.0f}, {206.0f, 66.0f}, 6.0f)), Hex(0x40C4FF));
    canvas.Paint(Circle(tip, 11.0f), Hex(0xFF4081));
}

void Dizzy(Canvas& canvas) {
    Face(canvas);
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec2 eye = kCentre + glm::vec2(side * 38.0f, -26.0f);
        canvas.Paint(Segment(eye + glm::vec2(-14.0f, -14.0f), eye + glm::vec2(14.0f, 14.0f), 5.5f), kInk);
        canvas.Paint(Segment(eye + glm::vec2(-14.0f, 14.0f), eye + glm::vec2(14.0f, -14.0f), 5.5f), kInk);
    }
    canvas.Paint(Ellipse(kCentre + glm::vec2(0.0f, 46.0f), {18.0f, 22.0f}), Hex(0x7A2E12));
}

void Oops(Canvas& canvas) {
    Face(canvas);
    for (float side : {-1.0f, 1.0f}) {
        canvas.Paint(Circle(kCentre + glm::vec2(side * 38.0f, -26.0f), 22.0f), kWhite);
        // The pupil's centre is 4 units below that of the white, which makes the eyes look down.
        canvas.Paint(Circle(kCentre + glm::vec2(side * 38.0f, -22.0f), 10.0f), kInk);
    }
    canvas.Paint(RoundedBox(kCentre + glm::vec2(0.0f, 48.0f), {38.0f, 12.0f}, 12.0f), Hex(0x7A2E12));
    canvas.Paint(RoundedBox(kCentre + glm::vec2(0.0f, 44.0f), {32.0f, 5.0f}, 5.0f), kWhite);
    // A drop of sweat at the brow.
    canvas.Paint(Circle({206.0f, 74.0f}, 13.0f), Hex(0x4FC3F7));
    // The stroke above the circle draws the drop out upwards; both share one colour, so they read
    // as a single shape.
    canvas.Paint(Segment({206.0f, 50.0f}, {206.0f, 70.0f}, 7.0f), Hex(0x4FC3F7));
}

void Sad(Canvas& canvas) {
    Face(canvas);
    Eyes(canvas, 4.0f);
    // Negative angles pass over the top of the centre, so this arc bends down at its ends. Its
    // centre lies 100 units below the face's, which puts the top of the frown at y = 186.
    canvas.Paint(Arc(kCentre + glm::vec2(0.0f, 100.0f), 46.0f, -kPi + 0.6f, -0.6f, 6.0f), kInk);
    canvas.Paint(Ellipse(kCentre + glm::vec2(-40.0f, 10.0f), {8.0f, 14.0f}), Hex(0x4FC3F7));
}

// A gold coin: a darker rim, a lit face and an embossed inner ring with a star.
void Coin(Canvas& canvas) {
    // Unlike the faces, the coin is centred in the square; its shadow ends at y = 254.
    const glm::vec2 centre(128.0f, 128.0f);
    canvas.Paint(Circle(centre + glm::vec2(0.0f, 6.0f), 120.0f), Hex(0x000000, 0.15f));
    canvas.Paint(Circle(centre, 118.0f), Hex(0xC98A0B));
    canvas.Paint(Circle(centre, 104.0f), [centre](glm::vec2 p) {
        const float t = std::clamp(glm::distance(p, centre + glm::vec2(-40.0f, -50.0f)) / 200.0f, 0.0f, 1.0f);
        return Rgba{1.0f, 0.86f - 0.2f * t, 0.33f - 0.2f * t, 1.0f};
    });
    // The arc runs the full turn from -pi to pi and so closes into a ring.
    canvas.Paint(Arc(centre, 78.0f, -kPi, kPi, 5.0f), Hex(0xD99A12));
    canvas.Paint(Star(centre, 50.0f, 22.0f), Hex(0xE8A915));
    canvas.Paint(Ellipse(centre + glm::vec2(-44.0f, -58.0f), {26.0f, 12.0f}), Hex(0xFFFFFF, 0.45f));
}

// A new picture needs only a row here. The names are the sprite library's keys, and "Coin" is also
// compared by RegisterAll to choose the size.
const std::vector<std::pair<std::string, void (*)(Canvas&)>>& Painters() {
    static const std::vector<std::pair<std::string, void (*)(Canvas&)>> painters = {
        {"EmojiGrin", Grin},   {"EmojiStarStruck", StarStruck},
        {"EmojiCool", Cool},   {"EmojiParty", Party},
        {"EmojiDizzy", Dizzy}, {"EmojiOops", Oops},
        {"EmojiSad", Sad},     {"Coin", Coin},
    };
    return painters;
}

}  // namespace

const std::vector<std::string>& EmojiSprites::Names() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& [name, paint] : Painters()) {
            all.push_back(name);
        }
        return all;
    }();
    return names;
}

void EmojiSprites::RegisterAll(int facePixels, int coinPixels) {
    engine::Sprites& sprites = engine::Sprites::Default();
    for (const auto& entry : Painters()) {
        // Named, not bound: a structured binding cannot be captured by every compiler the fuzzers use.
        const auto& name = entry.first;
        const auto paint = entry.second;
        // A sprite already registered under the name wins, so a later call with other sizes does
        // not repaint the pictures of the first.
        if (sprites.Find(name) != nullptr) {
            continue;
        }
        // The limits are 1 and the design size: a request for 300 pixels gives 256, and 0 gives 1.
        const int pixels = std::clamp(name == "Coin" ? coinPixels : facePixels, 1, kDesignSize);
        // The callback may run long after this loop, so it holds the painter and the size by
        // value. At 128 pixels each pixel covers two design units.
        auto picture = engine::Bitmap::Painted(pixels, pixels, [paint, pixels](engine::Bitmap& into) {
            Canvas canvas(pixels, kDesign);
            paint(canvas);
            canvas.WriteTo(into);
        });
        sprites.Register(engine::Sprite::FromBitmap(name, std::move(picture), "painted emoji", {}));
    }
}
