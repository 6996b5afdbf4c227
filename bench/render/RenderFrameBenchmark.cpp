/*
 * Times the rendering of a fixed, motionless scene of sprites, a vertex-coloured mesh and canvas
 * labels on an offscreen device. The scene is built once, and one render before the loop fills the
 * caches, so the loop measures repeated drawing alone. The argument changes only where the sprite
 * picture comes from, which lets the two runs be compared directly.
 */
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/canvas/Canvas.hpp"
#include "engine/canvas/CanvasRenderer.hpp"
#include "engine/canvas/Label.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/render/SdlRenderDevice.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Sprites.hpp"
#include "engine/scene/Camera.hpp"
#include "engine/scene/World.hpp"

namespace engine {
namespace {

std::shared_ptr<const Sprite> TexturedSprite() {
    auto bitmap = std::make_shared<Bitmap>(32, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The gradient reaches at most 31 * 8 = 248, so it fits a byte without wrapping.
            bitmap->SetPixel(
                x, y, Color32(static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 8), 128, 255));
        }
    }
    Sprite::Settings settings;
    // At 64 pixels per unit the 32-pixel tile is half a unit wide.
    settings.pixelsPerUnit = 64.0f;
    return Sprite::FromBitmap("Tile", bitmap, "benchmark", settings);
}

// 25 x 20 quads: 1,000 triangles with vertex colours.
std::shared_ptr<Mesh> GridMesh() {
    auto mesh = std::make_shared<Mesh>("Grid");
    std::vector<glm::vec3> vertices;
    std::vector<Color> colours;
    std::vector<int> triangles;
    constexpr int kColumns = 25;
    constexpr int kRows = 20;
    // Both loops include their upper bound because 25 by 20 quads need 26 by 21 corners, 546
    // vertices in all. They span x from -2.5 to 2.5 and y from -4.5 to -0.5.
    for (int row = 0; row <= kRows; ++row) {
        for (int column = 0; column <= kColumns; ++column) {
            vertices.emplace_back(-2.5f + column * 0.2f, -4.5f + row * 0.2f, 0.0f);
            colours.emplace_back(column / float(kColumns), row / float(kRows), 0.5f, 1.0f);
        }
    }
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // A row holds 26 vertices, so the quad at row 1, column 0 has a = 26 and b = 52, the
            // corner one row up. Its two triangles share the edge from b to a + 1.
            const int a = row * (kColumns + 1) + column;
            const int b = a + kColumns + 1;
            triangles.insert(triangles.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
    mesh->vertices(std::move(vertices));
    mesh->colors(std::move(colours));
    mesh->triangles(std::move(triangles));
    return mesh;
}

// One frame of 200 sprites, 50 labels and a 1,000-triangle mesh on the software renderer at 540 x 960.
void BM_RenderFrame(benchmark::State& state) {
    const bool shapes = state.range(0) != 0;
    World world;
    auto device = SdlRenderDevice::Offscreen({540, 960});
    if (device == nullptr) {
        state.SkipWithError("no software renderer");
        return;
    }
    SceneRenderer renderer(*device);
    CanvasRenderer canvasRenderer;
    renderer.AddOverlay(canvasRenderer);

    world.CreateObject("Camera").AddComponent<Camera>().transform().position({0, 0, -10});
    const auto sprite = shapes ? Sprites::Circle(32.0f) : TexturedSprite();
    for (int i = 0; i < 200; ++i) {
        auto& spriteRenderer = world.CreateObject("Sprite").AddComponent<SpriteRenderer>();
        spriteRenderer.sprite(sprite);
        // Twenty columns by ten rows: sprite 45 falls in column 5 of row 2, at x = -1.2 and y = 0.
        spriteRenderer.transform().position({-2.5f + (i % 20) * 0.26f, -1.0f + (i / 20) * 0.5f, 0.0f});
    }
    GameObject& meshObject = world.CreateObject("Mesh");
    meshObject.AddComponent<MeshFilter>().mesh(GridMesh());
    meshObject.AddComponent<MeshRenderer>();

    GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    for (int i = 0; i < 50; ++i) {
        GameObject& object = world.CreateObject("Label", &canvas);
        RectTransform& rect = RectTransform::Ensure(object);
        rect.anchorMin({0, 0});
        rect.anchorMax({0, 0});
        rect.sizeDelta({100, 30});
        // Five labels to a row: label 7 is in column 2 of row 1, at 270, 725. Columns are 105
        // apart for boxes 100 wide, so neighbours in a row do not overlap.
        rect.anchoredPosition({60.0f + (i % 5) * 105.0f, 700.0f + (i / 5) * 25.0f});
        auto& label = object.AddComponent<Label>();
        label.text("Level " + std::to_string(i + 1));
        label.fontSize(20.0f);
    }

    renderer.Render(world);  // glyphs rasterised and textures uploaded once, outside the timing
    for (auto _ : state) {
        renderer.Render(world);
    }
    state.counters["draw calls"] = device->frameStats().drawCalls;
    state.counters["triangles"] = device->frameStats().triangles;
    // The canvas renderer is declared after the scene renderer and so is destroyed first; it is
    // taken off the overlays while both still exist.
    renderer.RemoveOverlay(canvasRenderer);
}

// shapes:0 draws the sprites from a bitmap, shapes:1 as procedural anti-aliased circles.
BENCHMARK(BM_RenderFrame)->ArgName("shapes")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
