#include "engine/render/SphereSpriteRenderer.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "engine/render/DrawBatcher.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

namespace {

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// The edges must differ, since their distance is the divisor; PatternAt keeps them apart by a
// positive aa.
float SmoothStep(float edge0, float edge1, float x) {
    const float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(Clamp01(value) * 255.0f + 0.5f);
}

// How much of the pattern covers the ball's own surface point p (a unit vector); aa is the angular size of
// a pixel there, so the pattern's edges are as smooth as the silhouette.
float PatternAt(const SphereLook& look, const glm::vec3& p, float aa) {
    switch (look.pattern) {
        case SphereLook::Pattern::Spots: {
            // A spot around each end of the three axes: every way of rolling moves some of them.
            const float nearest = std::max({std::abs(p.x), std::abs(p.y), std::abs(p.z)});
            // The largest absolute coordinate is the cosine of the angle to the nearest axis end,
            // so it is compared with the cosine of the spot's radius: 0.42 radians gives about
            // 0.913.
            const float edge = std::cos(look.patternSize);
            return SmoothStep(edge - aa, edge + aa, nearest);
        }
        case SphereLook::Pattern::Band: {
            // A band around a tilted axis, so that rolling along either board axis turns it visibly, with
            // a dot on each pole.
            const glm::vec3 axis(0.58f, 0.62f, 0.53f);
            // The axis is close to unit length, so this is about the sine of the angle from the
            // band's middle line. Comparing it directly with patternSize is near to radians for
            // narrow bands: 0.42 ends the band at about 0.43 radians.
            const float along = std::abs(glm::dot(p, axis));
            const float band = 1.0f - SmoothStep(look.patternSize - aa, look.patternSize + aa, along);
            // Near the poles the same value acts as a cosine, so each dot has an angular radius of
            // 0.8 times patternSize.
            const float pole = std::cos(look.patternSize * 0.8f);
            return std::max(band, SmoothStep(pole - aa, pole + aa, along));
        }
        case SphereLook::Pattern::None:
            break;
    }
    return 0.0f;
}

}  // namespace

void SphereSpriteRenderer::Draw(RenderContext& context) {
    const Color material = sharedMaterial() != nullptr ? sharedMaterial()->color() : Color::White();
    const Color tint(material.r * color().r, material.g * color().g, material.b * color().b,
                     material.a * color().a);
    if (tint.a <= 0.0f || context.alpha <= 0.0f) {
        return;
    }
    const Transform& placed = transform();
    glm::vec3 centre = placed.position();
    float sunk = 0.0f;
    if (_look.sinkEndZ != _look.sinkStartZ) {
        sunk = Clamp01((centre.z - _look.sinkStartZ) / (_look.sinkEndZ - _look.sinkStartZ));
        if (sunk > 0.0f) {
            centre.z = _look.sinkStartZ;
        }
    }
    const float worldRadius =
        0.5f * _diameter * std::abs(placed.lossyScale().x) * (1.0f - _look.sinkShrink * sunk);
    const glm::mat3 cameraToWorld = glm::inverse(glm::mat3(context.worldToCamera));
    const glm::vec4 middle = context.worldToScreen * glm::vec4(centre, 1.0f);
    const glm::vec4 side =
        context.worldToScreen * glm::vec4(centre + glm::normalize(cameraToWorld[0]) * worldRadius, 1.0f);
    const glm::vec2 scale = context.batcher.outputScale();
    // To a sixteenth of a pixel, so that a ball rolling under a tilted camera keeps its size for a while.
    const float radius =
        std::round(glm::length(glm::vec2(side) - glm::vec2(middle)) * scale.x * 16.0f) / 16.0f;
    if (radius < 0.25f) {
        return;
    }
    // To half a pixel: a ball that rolls then passes through four places within a pixel, whose shading
    // is kept, and only its turning pattern is painted in each frame.
    const glm::vec2 centreOut = glm::round(glm::vec2(middle) * scale * 2.0f) * 0.5f;
    // Whole output pixels, so the picture is copied without resampling; the fraction goes into the picture.
    const int left = static_cast<int>(std::floor(centreOut.x - radius)) - 1;
    const int bottom = static_cast<int>(std::floor(centreOut.y - radius)) - 1;
    const int size = static_cast<int>(std::ceil(2.0f * radius)) + 3;

    const Color32 white(255, 255, 255, Channel(context.alpha));
    const auto corner = [&](int x, int y, glm::vec2 uv) {
        return Vertex{{static_cast<float>(x) / scale.x, static_cast<float>(y) / scale.y}, white, uv};
    };
    if (context.batcher.device().backend() == RenderDevice::Backend::Null) {
        context.batcher.AddQuad(nullptr, corner(left, bottom, {0, 1}), corner(left + size, bottom, {1, 1}),
                                corner(left + size, bottom + size, {1, 0}),
                                corner(left, bottom + size, {0, 0}));
        return;
    }

    View view;
    view.cameraToBall = glm::mat3_cast(glm::conjugate(placed.rotation())) * cameraToWorld;
    view.centre = centreOut - glm::vec2(static_cast<float>(left), static_cast<float>(bottom));
    view.radius = radius;
    view.size = size;
    view.color = tint;
    view.sink = sunk * _look.sinkShade;
    view.look = _look;
    if (_picture == nullptr || !(view == _painted)) {
        Paint(view);
    }
    // The picture fills the top-left corner of its bitmap, whose side is a power of two so that the corner
    // falls on whole texels.
    const float used = static_cast<float>(size) / static_cast<float>(_picture->width());
    context.batcher.AddQuad(
        _picture, corner(left, bottom, {0, used}), corner(left + size, bottom, {used, used}),
        corner(left + size, bottom + size, {used, 0}), corner(left, bottom + size, {0, 0}));
}

std::shared_ptr<Bitmap> SphereSpriteRenderer::Portrait(const SphereLook& look, const Color& color, int size,
                                                       const glm::quat& rotation) {
    size = std::max(size, 1);
    View view;
    view.cameraToBall = glm::mat3_cast(glm::conjugate(rotation));
    view.centre = glm::vec2(static_cast<float>(size) * 0.5f);
    // A pixel of margin keeps the anti-aliased edge inside the square.
    view.radius = std::max(static_cast<float>(size) * 0.5f - 1.0f, 0.5f);
    view.size = size;
    view.color = color;
    view.look = look;
    return Bitmap::Painted(size, size, [view](Bitmap& into) {
        std::vector<Texel> texels;
        Shade(ShapeOf(view), texels);
        PaintInto(into, view, texels);
    });
}

SphereSpriteRenderer::Shape SphereSpriteRenderer::ShapeOf(const View& view) {
    return {view.centre, view.radius, view.size, view.look};
}

void SphereSpriteRenderer::Paint(const View& view) {
    // Room to grow, and a ball that shrinks as it sinks keeps its bitmap.
    if (_picture == nullptr || _picture->width() < view.size) {
        const auto side = static_cast<int>(std::bit_ceil(static_cast<unsigned>(view.size)));
        _picture = std::make_shared<Bitmap>(side, side);
    }
    PaintInto(*_picture, view, ShadingFor(ShapeOf(view)));
    _painted = view;
    ++_repaints;
}

const std::vector<SphereSpriteRenderer::Texel>& SphereSpriteRenderer::ShadingFor(const Shape& shape) {
    ++_uses;
    Shading* oldest = &_shadings.front();
    for (Shading& shading : _shadings) {
        if (shading.lastUse != 0 && shading.shape == shape) {
            shading.lastUse = _uses;
            return shading.texels;
        }
        if (shading.lastUse < oldest->lastUse) {
            oldest = &shading;
        }
    }
    if (oldest->texels.capacity() == 0) {
        // All at once and alike, so that the places a ball rolls through later find room.
        for (Shading& shading : _shadings) {
            shading.texels.reserve(static_cast<std::size_t>(shape.size) *
                                   static_cast<std::size_t>(shape.size));
        }
    }
    oldest->shape = shape;
    oldest->lastUse = _uses;
    Shade(shape, oldest->texels);
    ++_shades;
    return oldest->texels;
}

void SphereSpriteRenderer::Shade(const Shape& shape, std::vector<Texel>& texels) {
    const SphereLook& look = shape.look;
    const glm::vec3 light = glm::normalize(look.lightDirection);
    const glm::vec3 halfway = glm::normalize(light + glm::vec3(0.0f, 0.0f, -1.0f));
    // Light bounced back from below the light, on the far edge.
    const glm::vec2 rimSide = -glm::normalize(glm::vec2(light.x, light.y));
    const glm::vec3 outline(look.outlineColor.r, look.outlineColor.g, look.outlineColor.b);
    const bool outlined = look.outlineWidth > 0.0f && look.outlineColor.a > 0.0f;
    const float r = shape.radius;
    const float aa = 1.0f / r;
    texels.resize(static_cast<std::size_t>(shape.size) * static_cast<std::size_t>(shape.size));
    for (int row = 0; row < shape.size; ++row) {
        const float dy = (static_cast<float>(shape.size - 1 - row) + 0.5f - shape.centre.y) / r;
        for (int column = 0; column < shape.size; ++column) {
            Texel& texel = texels[static_cast<std::size_t>(row * shape.size + column)];
            const float dx = (static_cast<float>(column) + 0.5f - shape.centre.x) / r;
            const float d2 = dx * dx + dy * dy;
            const float distance = std::sqrt(d2);
            texel.cover = Clamp01((1.0f - distance) * r + 0.5f);
            if (texel.cover <= 0.0f) {
                continue;
            }
            glm::vec3 normal(dx, dy, 0.0f);
            if (d2 < 1.0f) {
                normal.z = -std::sqrt(1.0f - d2);
            } else {
                normal /= distance;
            }
            const float edge = 1.0f + normal.z;  // 0 facing the viewer, 1 at the silhouette
            texel.normal = normal;
            texel.softness = aa * (1.0f + 2.0f * edge);

            // The painted colour c goes through c * lighting, then + (c * 0.5 + 0.5) * rim, then + the
            // highlight, then towards the outline: c * scale + add in all.
            const float lit = std::max(glm::dot(normal, light), 0.0f);
            const float lighting =
                (look.ambient + look.diffuse * lit) * (1.0f - look.edgeShade * edge * edge);
            const float rimLight = edge * edge * edge *
                                   std::max(0.0f, glm::dot(glm::vec2(normal.x, normal.y), rimSide)) *
                                   look.rim;
            float shine = std::max(glm::dot(normal, halfway), 0.0f);
            for (int i = 0; i < 5; ++i) {
                shine *= shine;  // to the 32nd power
            }
            float toOutline = 0.0f;
            if (outlined) {
                const float ring = Clamp01((distance - (1.0f - look.outlineWidth)) * r + 0.5f);
                toOutline = ring * look.outlineColor.a;
            }
            texel.scale = lighting * (1.0f + 0.5f * rimLight) * (1.0f - toOutline);
            texel.add = glm::vec3(0.5f * rimLight + look.highlight * shine) * (1.0f - toOutline) +
                        outline * toOutline;
        }
    }
}

void SphereSpriteRenderer::PaintInto(Bitmap& picture, const View& view, const std::vector<Texel>& texels) {
    const SphereLook& look = view.look;
    const glm::vec3 base(view.color.r, view.color.g, view.color.b);
    const glm::vec3 towardsPattern =
        (glm::vec3(look.patternColor.r, look.patternColor.g, look.patternColor.b) - base) *
        look.patternColor.a;
    const float keep = 1.0f - view.sink;
    std::vector<Color32>& pixels = picture.pixels();
    for (int row = 0; row < view.size; ++row) {
        Color32* out = &pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(picture.width())];
        const Texel* in = &texels[static_cast<std::size_t>(row * view.size)];
        for (int column = 0; column < view.size; ++column) {
            const Texel& texel = in[column];
            if (texel.cover <= 0.0f) {
                out[column] = Color32(0, 0, 0, 0);
                continue;
            }
            const float painted = PatternAt(look, view.cameraToBall * texel.normal, texel.softness);
            const glm::vec3 colour = (base + towardsPattern * painted) * texel.scale + texel.add;
            out[column] = Color32(Channel(colour.r * keep), Channel(colour.g * keep),
                                  Channel(colour.b * keep), Channel(texel.cover * view.color.a));
        }
    }
    picture.Touch({0, 0, view.size, view.size});
}

}  // namespace engine
