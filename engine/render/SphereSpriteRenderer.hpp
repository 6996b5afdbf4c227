#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Bitmap.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/Color.hpp"

namespace engine {

// How a shaded ball looks: a pattern painted on it that turns with the object's rotation, a light from
// the viewer's upper left with its highlight, a rim light and darkened edges, an optional outline, and a
// darkening as the ball sinks past a depth (into a hole).
struct SphereLook {
    enum class Pattern { None, Spots, Band };

    Pattern pattern = Pattern::Spots;
    // Mixed into the base colour by its alpha.
    Color patternColor{1.0f, 1.0f, 1.0f, 0.35f};
    // Spots: their angular radius; band: its half width; both in radians.
    float patternSize = 0.42f;
    // Towards the light, in camera space (x right, y up, z away from the viewer).
    glm::vec3 lightDirection{-0.45f, 0.6f, -0.66f};
    float ambient = 0.62f;
    float diffuse = 0.45f;
    float highlight = 0.75f;
    float rim = 0.3f;
    float edgeShade = 0.3f;
    // A ring just inside the silhouette, its width a share of the radius; none while transparent.
    Color outlineColor{1.0f, 1.0f, 1.0f, 0.0f};
    float outlineWidth = 0.0f;
    // World z from which the ball sinks, the z at which it is down, how much darker and smaller it is
    // then. A sinking ball stays drawn over the point where it started to sink, so that on a tilted view
    // it stays inside its hole.
    float sinkStartZ = 0.0f;
    float sinkEndZ = 0.0f;
    float sinkShade = 0.0f;
    float sinkShrink = 0.0f;

    bool operator==(const SphereLook&) const = default;
};

// A mesh renderer for balls that draws, instead of the mesh's triangles, a picture of a shaded sphere of
// the object's size (diameter times its x scale) made for the current view, pixel for pixel with
// anti-aliased edges. The picture is made again only when the view of the ball changes (it moved by half a
// pixel, turned or changed colour), so a ball at rest costs one small copy, and the light and silhouette
// of the last few places the ball took within a pixel are kept, so that a rolling ball only paints its
// turning pattern over them. The colour is the material's times the renderer's, as for any mesh renderer.
class SphereSpriteRenderer : public MeshRenderer {
public:
    const SphereLook& look() const { return _look; }
    void look(const SphereLook& value) { _look = value; }
    float diameter() const { return _diameter; }
    void diameter(float value) { _diameter = value; }

    // The picture of the last frame, in the top-left corner of its bitmap; rows from the top.
    const std::shared_ptr<Bitmap>& picture() const { return _picture; }
    int repaints() const { return _repaints; }
    // How many times the light and silhouette were worked out anew; turning and recolouring reuse them.
    int shades() const { return _shades; }

    void Draw(RenderContext& context) override;

    // The ball as the board would draw it facing the viewer, centred in a square of `size` pixels and
    // turned by `rotation`: the same look on a screen outside the board (a skin's preview). Painted on first
    // use.
    static std::shared_ptr<Bitmap> Portrait(const SphereLook& look, const Color& color, int size,
                                            const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

private:
    struct View {
        glm::mat3 cameraToBall{0.0f};
        glm::vec2 centre{0.0f};
        float radius = 0.0f;
        int size = 0;
        Color color;
        float sink = 0.0f;
        SphereLook look;
        bool operator==(const View&) const = default;
    };

    // What a pixel of the picture owes to the ball's size and place alone (silhouette, light, rim,
    // highlight, outline): a ball that turns or changes colour paints only its pattern over it.
    struct Texel {
        glm::vec3 normal{0.0f};  // in camera space
        float softness = 0.0f;   // of the pattern's edge there
        float cover = 0.0f;      // of the pixel by the ball
        float scale = 0.0f;      // the painted colour times this, plus add
        glm::vec3 add{0.0f};
    };
    struct Shape {
        glm::vec2 centre{0.0f};
        float radius = 0.0f;
        int size = 0;
        SphereLook look;
        bool operator==(const Shape&) const = default;
    };
    struct Shading {
        Shape shape;
        std::vector<Texel> texels;
        std::uint64_t lastUse = 0;
    };
    // The places within a pixel that a ball rolls through, its centre taken to half a pixel.
    static constexpr std::size_t kShadings = 4;

    static Shape ShapeOf(const View& view);
    void Paint(const View& view);
    const std::vector<Texel>& ShadingFor(const Shape& shape);
    static void Shade(const Shape& shape, std::vector<Texel>& texels);
    static void PaintInto(Bitmap& picture, const View& view, const std::vector<Texel>& texels);

    SphereLook _look;
    float _diameter = 1.0f;
    View _painted;
    std::shared_ptr<Bitmap> _picture;
    int _repaints = 0;
    int _shades = 0;
    std::array<Shading, kShadings> _shadings;
    std::uint64_t _uses = 0;
};

}  // namespace engine
