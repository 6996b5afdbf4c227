/*
 * Renders a small world through a recording device and checks the draw calls that come out: their
 * colours, clip rectangles and vertex positions. The fixture registers the canvas renderer as an
 * overlay of the scene renderer, so one Render call draws the cameras' view and then the canvases.
 * Tests build objects in the shared scene, render, and read the device's calls. Calls from an
 * earlier render do not add up, so a test can change the scene and render again.
 */
#include "engine/canvas/CanvasRenderer.hpp"

#include <gtest/gtest.h>

#include "CanvasTestScene.hpp"
#include "engine/canvas/CanvasGroup.hpp"
#include "engine/canvas/RectMask.hpp"
#include "engine/render/NullRenderDevice.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Camera.hpp"

namespace engine {
namespace {

class CanvasRendererTest : public ::testing::Test {
protected:
    // The overlay is added by reference, and canvasRenderer is destroyed before sceneRenderer
    // because it is declared after it. The destructor body runs while both still exist, so the
    // removal has to happen there.
    CanvasRendererTest() { sceneRenderer.AddOverlay(canvasRenderer); }
    ~CanvasRendererTest() override { sceneRenderer.RemoveOverlay(canvasRenderer); }

    // The first vertex colour of every quad drawn, in order.
    std::vector<Color32> QuadColours() {
        sceneRenderer.Render(scene.world);
        std::vector<Color32> colours;
        for (const auto& call : device.calls()) {
            // A quad takes four vertices, so a call that batches two of them contributes the
            // colours at indices 0 and 4.
            for (std::size_t i = 0; i < call.vertices.size(); i += 4) {
                colours.push_back(call.vertices[i].color);
            }
        }
        return colours;
    }

    CanvasTestScene scene;
    NullRenderDevice device{{540, 960}};
    SceneRenderer sceneRenderer{device};
    CanvasRenderer canvasRenderer;
};

TEST_F(CanvasRendererTest, CanvasesDrawOverTheCamerasInSortingOrder) {
    auto& camera = scene.world.CreateObject("Camera").AddComponent<Camera>();
    camera.transform().position({0, 0, -10});
    scene.world.CreateObject("Sprite").AddComponent<SpriteRenderer>().color(Color(0, 0, 1));
    // The scene's canvas is created first but gets order 1, while LowerCanvas keeps its default.
    // The expected blue, green, red therefore proves sorting by order and not by creation.
    scene.canvas->GetComponent<Canvas>()->sortingOrder(1);
    scene.ImageAt(*scene.canvas, "Top", {100, 100}, {10, 10}).color(Color(1, 0, 0));
    GameObject& lower = scene.world.CreateObject("LowerCanvas");
    lower.AddComponent<Canvas>();
    scene.ImageAt(lower, "Bottom", {100, 100}, {10, 10}).color(Color(0, 1, 0));

    EXPECT_EQ(QuadColours(),
              (std::vector<Color32>{Color32(0, 0, 255), Color32(0, 255, 0), Color32(255, 0, 0)}));
}

TEST_F(CanvasRendererTest, CanvasGroupsFadeTheirWholeSubtree) {
    auto& panel = scene.ImageAt(*scene.canvas, "Panel", {100, 100}, {100, 100});
    // The panel's own alpha multiplies with its group: 0.5 * 0.5 = 0.25, and 0.25 * 255 rounds to
    // 64. The inner image is opaque but sits under two groups of 0.5, which gives the same 64.
    panel.color(Color(1, 1, 1, 0.5f));
    auto& group = panel.gameObject().AddComponent<CanvasGroup>();
    group.alpha(0.5f);
    auto& inner = scene.ImageAt(panel.gameObject(), "Inner", {50, 50}, {10, 10});
    auto& innerGroup = inner.gameObject().AddComponent<CanvasGroup>();
    innerGroup.alpha(0.5f);

    std::vector<Color32> colours = QuadColours();
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_EQ(colours[0].a, 64);
    EXPECT_EQ(colours[1].a, 64);

    // Without the outer group only the inner 0.5 remains, and 127.5 rounds to 128.
    innerGroup.ignoreParentGroups(true);
    EXPECT_EQ(QuadColours()[1].a, 128);

    group.alpha(0.0f);
    EXPECT_EQ(QuadColours().size(), 1u) << "only the group that ignores its parents still shows";
}

TEST_F(CanvasRendererTest, HiddenObjectsAndDisabledGraphicsDrawNothing) {
    auto& hidden = scene.ImageAt(*scene.canvas, "Hidden", {100, 100}, {10, 10});
    hidden.gameObject().SetActive(false);
    auto& disabled = scene.ImageAt(*scene.canvas, "Disabled", {100, 100}, {10, 10});
    disabled.enabled(false);
    // Disabling a graphic stops only that component. Its object stays active, so the green child
    // is still drawn.
    scene.ImageAt(disabled.gameObject(), "ChildOfDisabled", {5, 5}, {10, 10}).color(Color(0, 1, 0));

    EXPECT_EQ(QuadColours(), std::vector<Color32>{Color32(0, 255, 0)});
}

TEST_F(CanvasRendererTest, MasksClipTheirDescendantsButNotThemselves) {
    auto& mask = scene.ImageAt(*scene.canvas, "Mask", {100, 100}, {40, 40});
    mask.gameObject().AddComponent<RectMask>();
    // The child is centred on the mask at (100, 100) and reaches from 50 to 150, well past the
    // mask's 80 to 120. Its clip is the mask's rectangle, while the mask's own image is drawn with
    // none.
    scene.ImageAt(mask.gameObject(), "Child", {20, 20}, {100, 100}).color(Color(1, 0, 0));

    sceneRenderer.Render(scene.world);

    ASSERT_EQ(device.calls().size(), 2u);
    EXPECT_EQ(device.calls()[0].clip, std::nullopt);
    EXPECT_EQ(device.calls()[1].clip, Rect(80, 80, 40, 40));
}

TEST_F(CanvasRendererTest, RenderersInACanvasDrawInScreenPixels) {
    auto& camera = scene.world.CreateObject("Camera").AddComponent<Camera>();
    camera.transform().position({0, 0, -10});
    GameObject& coin = scene.world.CreateObject("Coin", scene.canvas);
    // The position is read as pixels here: a 20 x 20 sprite centred at (300, 200) has its first
    // corner at (290, 190). The camera is present to show that it does not draw the coin a second
    // time.
    coin.transform().position({300, 200, 0});
    auto& sprite = coin.AddComponent<SpriteRenderer>();
    sprite.drawMode(SpriteDrawMode::Sliced);
    sprite.size({20, 20});

    sceneRenderer.Render(scene.world);

    ASSERT_EQ(device.calls().size(), 1u) << "drawn once, by the canvas";
    EXPECT_EQ(device.calls()[0].vertices[0].position, glm::vec2(290, 190));
}

}  // namespace
}  // namespace engine
