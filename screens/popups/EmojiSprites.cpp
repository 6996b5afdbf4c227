#include "screens/popups/EmojiSprites.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Bitmap.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Sprites.hpp"

namespace {

constexpr int kSize = 256;
constexpr float kPi = 3.14159265f;

// Shapes are signed distances in pixels (negative inside), on a y-down plane of kSize pixels.
using Shape = std::function<float(glm::vec2)>;

struct Rgba {
    float r, g, b, a;
};

Rgba Hex(unsigned rgb, float alpha = 1.0f) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

class Canvas {
public:
    Canvas() : _pixels(kSize * kSize, Rgba{0, 0, 0, 0}) {}

    // Paints colour(p) wherever the shape covers, with one pixel of smoothing at its edge.
    void Paint(const Shape& shape, const std::function<Rgba(glm::vec2)>& colour) {
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const glm::vec2 p(x + 0.5f, y + 0.5f);
                const float coverage = std::clamp(0.5f - shape(p), 0.0f, 1.0f);
                if (coverage <= 0.0f) {
                    continue;
                }
                Rgba source = colour(p);
                source.a *= coverage;
                Rgba& target = _pixels[static_cast<std::size_t>(y * kSize + x)];
                const float outA = source.a + target.a * (1.0f - source.a);
                if (outA > 0.0f) {
                    const auto mix = [&](float s, float t) {
                        return (s * source.a + t * target.a * (1.0f - source.a)) / outA;
                    };
                    target = {mix(source.r, target.r), mix(source.g, target.g), mix(source.b, target.b),
                              outA};
                }
            }
        }
    }
    void Paint(const Shape& shape, Rgba colour) {
        Paint(shape, [colour](glm::vec2) { return colour; });
    }

    std::shared_ptr<engine::Bitmap> ToBitmap() const {
        auto bitmap = std::make_shared<engine::Bitmap>(kSize, kSize);
        const auto byte = [](float v) {
            return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
        };
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const Rgba& c = _pixels[static_cast<std::size_t>(y * kSize + x)];
                bitmap->SetPixel(x, y, engine::Color32(byte(c.r), byte(c.g), byte(c.b), byte(c.a)));
            }
        }
        return bitmap;
    }

private:
    std::vector<Rgba> _pixels;
};

Shape Circle(glm::vec2 centre, float radius) {
    return [=](glm::vec2 p) { return glm::distance(p, centre) - radius; };
}

Shape Ellipse(glm::vec2 centre, glm::vec2 radii) {
    return [=](glm::vec2 p) {
        const float k = glm::length((p - centre) / radii);
        return (k - 1.0f) * std::min(radii.x, radii.y);
    };
}

// A band of the given half width along a circle, between two angles (radians, y down, 0 along +x).
Shape Arc(glm::vec2 centre, float radius, float from, float to, float halfWidth) {
    const glm::vec2 a = centre + radius * glm::vec2(std::cos(from), std::sin(from));
    const glm::vec2 b = centre + radius * glm::vec2(std::cos(to), std::sin(to));
    return [=](glm::vec2 p) {
        const glm::vec2 d = p - centre;
        const float angle = std::atan2(d.y, d.x);
        if (angle >= from && angle <= to) {
            return std::abs(glm::length(d) - radius) - halfWidth;
        }
        return std::min(glm::distance(p, a), glm::distance(p, b)) - halfWidth;
    };
}

Shape Segment(glm::vec2 a, glm::vec2 b, float halfWidth) {
    return [=](glm::vec2 p) {
        const glm::vec2 ab = b - a;
        const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        return glm::distance(p, a + t * ab) - halfWidth;
    };
}

Shape RoundedBox(glm::vec2 centre, glm::vec2 half, float radius) {
    return [=](glm::vec2 p) {
        const glm::vec2 q = glm::abs(p - centre) - half + glm::vec2(radius);
        return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}

Shape Star(glm::vec2 centre, float outer, float inner) {
    return [=](glm::vec2 p) {
        const glm::vec2 d = p - centre;
        const float angle = std::atan2(d.y, d.x) + kPi / 2.0f;
        const float sector = 2.0f * kPi / 5.0f;
        const float local = std::fmod(std::fmod(angle, sector) + sector, sector) / sector;
        const float radius = inner + (outer - inner) * std::abs(1.0f - 2.0f * local);
        return (glm::length(d) - radius) * 0.8f;
    };
}

// Inside is where all three edges agree with the inside of the triangle, whichever way it winds.
Shape Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    const auto edge = [](glm::vec2 p, glm::vec2 from, glm::vec2 to) {
        const glm::vec2 n = glm::normalize(glm::vec2(to.y - from.y, from.x - to.x));
        return glm::dot(p - from, n);
    };
    const glm::vec2 centre = (a + b + c) / 3.0f;
    const float winding = edge(centre, a, b) < 0.0f ? 1.0f : -1.0f;
    return [=](glm::vec2 p) {
        return std::max({winding * edge(p, a, b), winding * edge(p, b, c), winding * edge(p, c, a)});
    };
}

Shape Intersect(Shape a, Shape b) {
    return [=](glm::vec2 p) { return std::max(a(p), b(p)); };
}

Shape Below(float y) {
    return [=](glm::vec2 p) { return y - p.y; };
}

const glm::vec2 kCentre(128.0f, 132.0f);
const Rgba kInk = Hex(0x5B3A12);
const Rgba kWhite = Hex(0xFFFFFF);

// The face: a warm yellow lit from the upper left, a darker rim and a soft shadow beneath.
void Face(Canvas& canvas) {
    canvas.Paint(Circle(kCentre + glm::vec2(0.0f, 6.0f), 112.0f), Hex(0x000000, 0.12f));
    canvas.Paint(Circle(kCentre, 110.0f), Hex(0xE39A12));
    canvas.Paint(Circle(kCentre, 104.0f), [](glm::vec2 p) {
        const float t =
            std::clamp(glm::distance(p, kCentre + glm::vec2(-36.0f, -44.0f)) / 190.0f, 0.0f, 1.0f);
        const Rgba light = Hex(0xFFE27A);
        const Rgba deep = Hex(0xFFB627);
        return Rgba{light.r + (deep.r - light.r) * t, light.g + (deep.g - light.g) * t,
                    light.b + (deep.b - light.b) * t, 1.0f};
    });
    canvas.Paint(Ellipse(kCentre + glm::vec2(-42.0f, -62.0f), {26.0f, 14.0f}), Hex(0xFFFFFF, 0.35f));
}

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
    const Shape mouth =
        Intersect(Ellipse(kCentre + glm::vec2(0.0f, 22.0f), {58.0f, 48.0f}), Below(kCentre.y + 22.0f));
    canvas.Paint(mouth, Hex(0x7A2E12));
    canvas.Paint(Intersect(mouth, Circle(kCentre + glm::vec2(0.0f, 78.0f), 30.0f)), Hex(0xFF7A7A));
    canvas.Paint(Intersect(mouth, [](glm::vec2 p) { return p.y - (kCentre.y + 38.0f); }), kWhite);
}

void Smile(Canvas& canvas) {
    canvas.Paint(Arc(kCentre + glm::vec2(0.0f, 4.0f), 52.0f, 0.35f, kPi - 0.35f, 6.0f), kInk);
}

void Grin(Canvas& canvas) {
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
        canvas.Paint(Circle(kCentre + glm::vec2(side * 38.0f, -22.0f), 10.0f), kInk);
    }
    canvas.Paint(RoundedBox(kCentre + glm::vec2(0.0f, 48.0f), {38.0f, 12.0f}, 12.0f), Hex(0x7A2E12));
    canvas.Paint(RoundedBox(kCentre + glm::vec2(0.0f, 44.0f), {32.0f, 5.0f}, 5.0f), kWhite);
    // A drop of sweat at the brow.
    canvas.Paint(Circle({206.0f, 74.0f}, 13.0f), Hex(0x4FC3F7));
    canvas.Paint(Segment({206.0f, 50.0f}, {206.0f, 70.0f}, 7.0f), Hex(0x4FC3F7));
}

void Sad(Canvas& canvas) {
    Face(canvas);
    Eyes(canvas, 4.0f);
    canvas.Paint(Arc(kCentre + glm::vec2(0.0f, 100.0f), 46.0f, -kPi + 0.6f, -0.6f, 6.0f), kInk);
    canvas.Paint(Ellipse(kCentre + glm::vec2(-40.0f, 10.0f), {8.0f, 14.0f}), Hex(0x4FC3F7));
}

// A gold coin: a darker rim, a lit face and an embossed inner ring with a star.
void Coin(Canvas& canvas) {
    const glm::vec2 centre(128.0f, 128.0f);
    canvas.Paint(Circle(centre + glm::vec2(0.0f, 6.0f), 120.0f), Hex(0x000000, 0.15f));
    canvas.Paint(Circle(centre, 118.0f), Hex(0xC98A0B));
    canvas.Paint(Circle(centre, 104.0f), [centre](glm::vec2 p) {
        const float t = std::clamp(glm::distance(p, centre + glm::vec2(-40.0f, -50.0f)) / 200.0f, 0.0f, 1.0f);
        return Rgba{1.0f, 0.86f - 0.2f * t, 0.33f - 0.2f * t, 1.0f};
    });
    canvas.Paint(Arc(centre, 78.0f, -kPi, kPi, 5.0f), Hex(0xD99A12));
    canvas.Paint(Star(centre, 50.0f, 22.0f), Hex(0xE8A915));
    canvas.Paint(Ellipse(centre + glm::vec2(-44.0f, -58.0f), {26.0f, 12.0f}), Hex(0xFFFFFF, 0.45f));
}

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
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& [name, paint] : Painters()) {
            all.push_back(name);
        }
        return all;
    }();
    return names;
}

void EmojiSprites::RegisterAll() {
    engine::Sprites& sprites = engine::Sprites::Default();
    for (const auto& [name, paint] : Painters()) {
        if (sprites.Find(name) != nullptr) {
            continue;
        }
        Canvas canvas;
        paint(canvas);
        sprites.Register(engine::Sprite::FromBitmap(name, canvas.ToBitmap(), "painted emoji", {}));
    }
}
