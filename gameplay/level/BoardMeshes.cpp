/*
 * Makes the board's meshes, materials and sprites in code. The fixed pieces are function-local
 * statics, made on the first call and shared from then on, while Disc and Groove build a new mesh
 * on each call. Tiles and discs both pass an outline to Fan; Groove lays its own strip along a
 * spline. Mesh vertices are white, or grey for a shaded disc, so the theme's colours live in the
 * shared materials alone and ApplyPalette can change them without rebuilding geometry.
 */
#include "gameplay/level/BoardMeshes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/process/ProcessState.hpp"
#include "engine/render/Bitmap.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshBuilder.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteShape.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/spline/Spline.hpp"
#include "gameplay/camera/BoardLook.hpp"
#include "gameplay/levelfile/LevelFile.hpp"

namespace {

// One outline point every 7.5 degrees.
constexpr int CircleSegments = 48;
// Tiles leave a thin gap to their neighbours and round their corners.
constexpr float TileHalf = 0.485f;
// Has to stay below TileHalf: RoundedTile centres its corner arcs at the difference, 0.385 from
// the middle on both axes. With TileHalf at 0.485, two tiles one unit apart leave a gap of 0.03.
constexpr float TileCorner = 0.1f;
constexpr int CornerSegments = 6;
// Samples of a groove per unit of curve: enough that a bend reads as a curve at any framing.
constexpr float GrooveStep = 0.04f;

std::shared_ptr<engine::Material> MakeMaterial(const char* name) {
    return std::make_shared<engine::Material>(name);
}

// The shared materials take the colours of the theme a board is built in; a new run starts from a new
// material's white.
[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::Global().Register(engine::ProcessState::Stage::Values, "BoardMeshes", [] {
        // The getters create a material that does not exist yet, so the reset works whether or not
        // a board was built before. Meshes and the shadow sprite hold no theme colour and need no
        // reset.
        for (const auto* material : {&BoardMeshes::WellMaterial(), &BoardMeshes::BlockMaterial(),
                                     &BoardMeshes::TileShadowMaterial(), &BoardMeshes::GrooveEdgeMaterial(),
                                     &BoardMeshes::GrooveMaterial(), &BoardMeshes::HoleMaterial(),
                                     &BoardMeshes::HoleRimMaterial(), &BoardMeshes::FilledRimMaterial()}) {
            (*material)->color(engine::Color::White());
        }
    });

// A convex outline as a fan around its centre.
std::shared_ptr<engine::Mesh> Fan(const std::string& name, const std::vector<glm::vec3>& outline,
                                  const std::vector<engine::Color>& colors, const engine::Color& centre) {
    // Vertex 0 is the centre at the origin, so the outline has to run around the origin; outline
    // point i becomes vertex i + 1.
    std::vector<glm::vec3> vertices{glm::vec3(0.0f)};
    vertices.insert(vertices.end(), outline.begin(), outline.end());
    std::vector<engine::Color> shades{centre};
    // Needs one colour per outline point, in the same order, to match the vertices.
    shades.insert(shades.end(), colors.begin(), colors.end());
    std::vector<int> triangles;
    const int count = static_cast<int>(outline.size());
    for (int i = 0; i < count; ++i) {
        // The modulo closes the fan: with 4 outline points the last triangle is 0, 1, 4, which
        // joins the last point to the first.
        triangles.insert(triangles.end(), {0, 1 + (i + 1) % count, 1 + i});
    }
    auto mesh = std::make_shared<engine::Mesh>(name);
    mesh->vertices(std::move(vertices));
    mesh->colors(std::move(shades));
    mesh->triangles(std::move(triangles));
    // Normals are worked out from the vertices and triangles, so this comes after both are set.
    mesh->RecalculateNormals();
    return mesh;
}

// Walks the four corners counter-clockwise from the upper right, each with 7 points over a quarter
// circle, 28 in all. The straight edges need no points of their own: corner 0 ends at (0.385,
// 0.485), corner 1 starts at (-0.385, 0.485), and the line between them is the top edge.
std::shared_ptr<engine::Mesh> RoundedTile(const std::string& name) {
    std::vector<glm::vec3> outline;
    const float inner = TileHalf - TileCorner;
    const glm::vec2 corners[] = {{inner, inner}, {-inner, inner}, {-inner, -inner}, {inner, -inner}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= CornerSegments; ++step) {
            // Corner number plus the share of the step, in quarter turns: corner 1 at step 3 is
            // 1.5 quarters, or 135 degrees.
            const float angle = (static_cast<float>(corner) + static_cast<float>(step) / CornerSegments) *
                                std::numbers::pi_v<float> / 2.0f;
            outline.emplace_back(corners[corner].x + TileCorner * std::cos(angle),
                                 corners[corner].y + TileCorner * std::sin(angle), 0.0f);
        }
    }
    return Fan(name, outline, std::vector<engine::Color>(outline.size(), engine::Color::White()),
               engine::Color::White());
}

}  // namespace

const std::shared_ptr<engine::Mesh>& BoardMeshes::Ball() {
    static const std::shared_ptr<engine::Mesh> mesh = engine::MeshBuilder::Sphere("Marble", 1.0f, 16, 10);
    return mesh;
}

const std::vector<std::shared_ptr<engine::Mesh>>& BoardMeshes::Blocks() {
    // The fill constructor copies one pointer, so every entry is the same mesh object and a change
    // made through one index shows in all.
    static const std::vector<std::shared_ptr<engine::Mesh>> meshes(LevelFile::BlockMeshCount,
                                                                   RoundedTile("Block"));
    return meshes;
}

const std::shared_ptr<engine::Mesh>& BoardMeshes::TileShadow() {
    // The same outline as a tile but a separate mesh object, so changing one leaves the other
    // alone.
    static const std::shared_ptr<engine::Mesh> mesh = RoundedTile("TileShadow");
    return mesh;
}

const std::shared_ptr<engine::Mesh>& BoardMeshes::Square() {
    static const std::shared_ptr<engine::Mesh> mesh = [] {
        engine::MeshBuilder builder;
        builder.AddQuad(-0.5f, -0.5f, 0.5f, 0.5f, 0.0f, engine::Color::White());
        return builder.Build("Square");
    }();
    return mesh;
}

std::shared_ptr<engine::Mesh> BoardMeshes::Disc(bool shaded) {
    std::vector<glm::vec3> outline;
    std::vector<engine::Color> colors;
    for (int i = 0; i < CircleSegments; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / CircleSegments;
        const glm::vec2 p(std::cos(angle), std::sin(angle));
        outline.emplace_back(0.5f * p.x, 0.5f * p.y, 0.0f);
        // The inner wall facing the light (the lower one) is lit, the upper one lies in shadow.
        const float lit =
            shaded ? 0.72f + 0.28f * (0.5f - 0.5f * glm::dot(p, glm::normalize(glm::vec2(-0.5f, 1.0f))))
                   : 1.0f;
        // The dot product is 1 towards the upper left and -1 on the opposite side, so a shaded rim
        // runs from 0.72 there to 1.0 opposite, with 0.86 halfway between.
        colors.emplace_back(lit, lit, lit, 1.0f);
    }
    // Lies between the rim's darkest and brightest shade, so the colour blends smoothly across the
    // fan.
    const float centre = shaded ? 0.9f : 1.0f;
    return Fan(shaded ? "Hole" : "Disc", outline, colors, engine::Color(centre, centre, centre, 1.0f));
}

// Samples the curve at even distances and puts a pair of points, half the width to each side, at
// each sample. Samples are taken in world space and brought into the spline object's space, so the
// width is in world units whatever the object's scale.
std::shared_ptr<engine::Mesh> BoardMeshes::Groove(const engine::Spline& spline, float width) {
    const float length = spline.length();
    // Rounded up, so that samples are never further apart than GrooveStep: a length of 0.5 gives
    // 13 steps and 28 vertices. The minimum of 1 keeps the division by steps below defined for a
    // curve of no length.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / GrooveStep)));
    const glm::mat4 worldToLocal = spline.transform().worldToLocalMatrix();
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;
    vertices.reserve(static_cast<std::size_t>(steps + 1) * 2);
    for (int i = 0; i <= steps; ++i) {
        const float distance = length * static_cast<float>(i) / static_cast<float>(steps);
        const glm::vec3 at = spline.GetPositionAtDistance(distance);
        const glm::vec3 along = spline.GetDirectionAtDistance(distance);
        // The direction turned a quarter to the left within the board's plane. Its z is dropped,
        // so the curve needs some extent in x or y at each sample for the normalizing to work.
        const glm::vec3 side = glm::normalize(glm::vec3(-along.y, along.x, 0.0f)) * (width * 0.5f);
        // World z is set to 0 whatever the curve's own depth, which keeps the band flat; the w of
        // 1 lets the matrix apply its translation too.
        vertices.emplace_back(worldToLocal * glm::vec4(at.x + side.x, at.y + side.y, 0.0f, 1.0f));
        vertices.emplace_back(worldToLocal * glm::vec4(at.x - side.x, at.y - side.y, 0.0f, 1.0f));
        if (i > 0) {
            // First vertex of the previous pair. Step 1 joins vertices 0 to 3 with the triangles
            // 0, 1, 2 and 1, 3, 2.
            const int a = 2 * (i - 1);
            triangles.insert(triangles.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
        }
    }
    auto mesh = std::make_shared<engine::Mesh>("Groove");
    // Has to come before the vertices are moved into the mesh, as it reads their count.
    mesh->colors(std::vector<engine::Color>(vertices.size(), engine::Color::White()));
    mesh->vertices(std::move(vertices));
    mesh->triangles(std::move(triangles));
    mesh->RecalculateNormals();
    return mesh;
}

const std::shared_ptr<engine::Material>& BoardMeshes::WellMaterial() {
    // Made on first use, so the reset above and the first board reach the same object whichever
    // runs first. The getters below work alike, each with a material of its own so that the
    // palette can colour the pieces separately.
    static const auto material = MakeMaterial("Well");
    return material;
}

const std::shared_ptr<engine::Material>& BoardMeshes::BlockMaterial() {
    static const auto material = MakeMaterial("Block");
    return material;
}

const std::shared_ptr<engine::Material>& BoardMeshes::TileShadowMaterial() {
    static const auto material = MakeMaterial("TileShadow");
    return material;
}

const std::shared_ptr<engine::Material>& BoardMeshes::GrooveEdgeMaterial() {
    static const auto material = MakeMaterial("GrooveEdge");
    return material;
}

const std::shared_ptr<engine::Material>& BoardMeshes::GrooveMaterial() {
    static const auto material = MakeMaterial("Groove");
    return material;
}

const std::shared_ptr<engine::Material>& BoardMeshes::HoleMaterial() {
    static const auto material = MakeMaterial("Hole");
    return material;
}

const std::shared_ptr<engine::Material>& BoardMeshes::HoleRimMaterial() {
    static const auto material = MakeMaterial("HoleRim");
    return material;
}

const std::shared_ptr<engine::Material>& BoardMeshes::FilledRimMaterial() {
    static const auto material = MakeMaterial("FilledRim");
    return material;
}

// Changes the materials only. A cached picture of the board has to be invalidated afterwards, as
// BoardThemeView does. The filled rim's material is left out because it has to stay white for the
// goals' own tints.
void BoardMeshes::ApplyPalette(const BoardPalette& palette) {
    WellMaterial()->color(palette.Well);
    BlockMaterial()->color(palette.Tile);
    TileShadowMaterial()->color(palette.TileShadow);
    GrooveEdgeMaterial()->color(palette.GrooveEdge);
    GrooveMaterial()->color(palette.Groove);
    HoleMaterial()->color(palette.Hole);
    HoleRimMaterial()->color(palette.HoleRim);
}

std::shared_ptr<const engine::Sprite> BoardMeshes::Ring(float widthShare) {
    // Fine enough that the ring keeps a smooth edge on the largest board framing.
    constexpr float Size = 128.0f;
    engine::Sprite::Settings settings;
    // As many pixels to the unit as the shape is wide makes the ring one unit across; a share of
    // 0.1 is then 12.8 pixels, or 0.1 units.
    settings.pixelsPerUnit = Size;
    return engine::Sprite::FromShape("PlayerRing", engine::SpriteShape::Ring, {Size, Size}, Size * widthShare,
                                     settings);
}

const std::shared_ptr<const engine::Sprite>& BoardMeshes::SoftShadow() {
    static const std::shared_ptr<const engine::Sprite> sprite = [] {
        constexpr int Size = 64;
        auto bitmap = engine::Bitmap::Painted(Size, Size, [](engine::Bitmap& into) {
            for (int y = 0; y < Size; ++y) {
                for (int x = 0; x < Size; ++x) {
                    // The half samples the pixel's centre, so columns 0 and 63 map to -0.984 and
                    // 0.984 and the shadow is symmetric.
                    const float dx = (static_cast<float>(x) + 0.5f) / (Size / 2.0f) - 1.0f;
                    const float dy = (static_cast<float>(y) + 0.5f) / (Size / 2.0f) - 1.0f;
                    const float r = std::sqrt(dx * dx + dy * dy);
                    // Dense in the middle, fading over the outer third: a shadow under a ball lit from above.
                    const float t = std::clamp((1.0f - r) / 0.4f, 0.0f, 1.0f);
                    // Smoothstep, which eases both ends of the fade so that no edge shows. Alpha
                    // is full up to r 0.6, a half at r 0.8 (t is 0.5, stored as 127) and 0 from r
                    // 1 on, so the bitmap's corners stay clear.
                    const float alpha = t * t * (3.0f - 2.0f * t);
                    into.SetPixel(x, y,
                                  engine::Color32(255, 255, 255, static_cast<std::uint8_t>(alpha * 255.0f)));
                }
            }
        });
        engine::Sprite::Settings settings;
        settings.pixelsPerUnit = Size;
        return engine::Sprite::FromBitmap("SoftShadow", bitmap, "soft marble shadow", settings);
    }();
    return sprite;
}
