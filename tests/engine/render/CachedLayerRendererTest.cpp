/*
 * Checks a component that draws one layer into a picture and reuses it until something calls for a
 * redraw. The fixture's camera skips that layer, so its pieces reach the screen through the cache,
 * beneath what the camera draws itself. Tests change the world, render a frame, then compare the
 * redraw count and pixels read back from an offscreen device. Changes made in place go unnoticed
 * until one of the Invalidate calls announces them, so those calls come before the next frame.
 */
#include "engine/render/CachedLayerRenderer.hpp"

#include <gtest/gtest.h>

#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/NullRenderDevice.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/render/SdlRenderDevice.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Camera.hpp"
#include "engine/scene/World.hpp"

namespace engine {
namespace {

constexpr int kStill = 9;

class CachedLayerRendererTest : public ::testing::Test {
protected:
    CachedLayerRendererTest() {
        // The same size as the device below. With an orthographic size of 1 the view is 2 units
        // high, so a unit is 32 pixels and world x maps to pixel 32 + 32x.
        world.screen().SetResolution(64, 64);
        GameObject& object = world.CreateObject("Camera");
        camera = &object.AddComponent<Camera>();
        camera->transform().position({0, 0, -10});
        camera->orthographicSize(1.0f);
        camera->backgroundColor(Color::Black());
        // Clears only bit 9: the camera draws every layer but the cached one, which would
        // otherwise be drawn twice.
        camera->cullingMask(~(1 << kStill));
        cache = &object.AddComponent<CachedLayerRenderer>();
        cache->cachedLayer(kStill);
        // Sorts the picture below the pieces the camera draws, which keep a higher layer.
        cache->sortingLayer(-100);
    }

    SpriteRenderer& Square(const Color& color, glm::vec3 at, int layer = kStill) {
        GameObject& object = world.CreateObject("Square");
        object.layer(layer);
        object.transform().position(at);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.color(color);
        return renderer;
    }
    // A square mesh, half a unit across.
    MeshRenderer& Patch(const Color& color, glm::vec3 at) {
        GameObject& object = world.CreateObject("Patch");
        object.layer(kStill);
        object.transform().position(at);
        auto mesh = std::make_shared<Mesh>("Patch");
        mesh->vertices({{-0.25f, -0.25f, 0}, {0.25f, -0.25f, 0}, {0.25f, 0.25f, 0}, {-0.25f, 0.25f, 0}});
        mesh->triangles({0, 1, 2, 0, 2, 3});
        object.AddComponent<MeshFilter>().mesh(mesh);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.color(color);
        return renderer;
    }
    // Bitmap rows count from the top while the tests count y upwards as the world does: y 2 reads
    // row 61 of 64.
    Color32 PixelAt(const Bitmap& frame, int x, int y) { return frame.Pixel(x, frame.height() - 1 - y); }
    std::shared_ptr<Bitmap> Frame() {
        renderer.Render(world);
        return device->lastFrame();
    }

    World world;
    // Declared before the renderer, which takes a reference to it during construction. Without
    // keepLastFrame there would be no frame for Frame to hand back.
    std::unique_ptr<SdlRenderDevice> device = [] {
        auto made = SdlRenderDevice::Offscreen({64, 64});
        made->keepLastFrame(true);
        return made;
    }();
    SceneRenderer renderer{*device};
    Camera* camera = nullptr;
    CachedLayerRenderer* cache = nullptr;
};

TEST_F(CachedLayerRendererTest, DrawsItsLayerOnceBelowTheRestUntilSomethingChanges) {
    Square(Color(1, 0, 0, 1), {0, 0, 0});
    Square(Color(0, 1, 0, 1), {0.5f, 0.5f, 0}, 0);  // a moving piece, drawn by the camera itself

    auto frame = Frame();
    EXPECT_EQ(PixelAt(*frame, 32, 32), Color32(0, 255, 0)) << "the camera's own piece lies over the cache";
    // The red square spans pixels 16 to 48 each way and the green one starts at 32, so 24 shows
    // red from the cache alone and 2 shows the background.
    EXPECT_EQ(PixelAt(*frame, 24, 24), Color32(255, 0, 0));
    EXPECT_EQ(PixelAt(*frame, 2, 2), Color32(0, 0, 0));
    Frame();
    EXPECT_EQ(cache->redraws(), 1);
    ASSERT_NE(cache->picture(), nullptr);
    EXPECT_EQ(cache->picture()->width(), 64) << "no more pixels than the output shows";
    EXPECT_EQ(cache->picture()->height(), 64);

    SpriteRenderer& added = Square(Color(0, 0, 1, 1), {-0.8f, -0.8f, 0});
    frame = Frame();
    EXPECT_EQ(cache->redraws(), 2) << "a new piece on the layer";
    EXPECT_EQ(PixelAt(*frame, 2, 2), Color32(0, 0, 255));

    added.color(Color(1, 1, 1, 1));
    Frame();
    EXPECT_EQ(cache->redraws(), 2) << "a change in place is not seen";
    CachedLayerRenderer::InvalidateAll(world);
    frame = Frame();
    EXPECT_EQ(cache->redraws(), 3);
    EXPECT_EQ(PixelAt(*frame, 2, 2), Color32(255, 255, 255));

    // A frame follows each of the three changes, so each is counted by itself: 3 redraws become 6.
    camera->transform().position({0.2f, 0, -10});
    Frame();
    camera->backgroundColor(Color(0, 0, 1, 1));
    Frame();
    added.gameObject().SetActive(false);
    Frame();
    EXPECT_EQ(cache->redraws(), 6) << "the view, the clear colour and the set of pieces each redraw it";
}

TEST_F(CachedLayerRendererTest, PiecesThatComeOnTopAreDrawnOntoThePicture) {
    SpriteRenderer& below = Square(Color(1, 0, 0, 1), {0, 0, 0});
    below.sortingOrder(-10);
    Frame();
    SpriteRenderer& above = Square(Color(0, 0, 1, 1), {0.5f, 0.5f, 0});
    above.sortingOrder(10);
    auto frame = Frame();
    // Drawing one piece onto the existing picture counts as a redraw too.
    EXPECT_EQ(cache->redraws(), 2);
    EXPECT_EQ(PixelAt(*frame, 24, 24), Color32(255, 0, 0)) << "what was drawn stays";
    EXPECT_EQ(PixelAt(*frame, 36, 36), Color32(0, 0, 255)) << "the new piece lies over it";

    // A piece that belongs under what is drawn needs the whole layer again.
    SpriteRenderer& under = Square(Color(0, 1, 0, 1), {-0.5f, -0.5f, 0});
    // Green spans pixels 0 to 32 and red 16 to 48, so 24 lies in both and tells their order, while
    // 12 lies in green alone.
    under.sortingOrder(-20);
    frame = Frame();
    EXPECT_EQ(PixelAt(*frame, 24, 24), Color32(255, 0, 0)) << "still under the first piece";
    EXPECT_EQ(PixelAt(*frame, 12, 12), Color32(0, 255, 0));
    EXPECT_EQ(PixelAt(*frame, 36, 36), Color32(0, 0, 255));

    // Taken away, a piece leaves no trace.
    above.gameObject().SetActive(false);
    frame = Frame();
    // Only the removed piece covered this pixel, so the background must come back.
    EXPECT_EQ(PixelAt(*frame, 56, 56), Color32(0, 0, 0));
}

TEST_F(CachedLayerRendererTest, OnTheNullBackEndTheLayerIsDrawnEveryFrame) {
    NullRenderDevice null;
    SceneRenderer nullRenderer(null);
    Square(Color(1, 0, 0, 1), {0, 0, 0});
    nullRenderer.Render(world);
    nullRenderer.Render(world);
    EXPECT_EQ(cache->redraws(), 0);
    // One square is two triangles. The figure is for the latest frame, so the second render drew
    // the square again.
    EXPECT_EQ(null.frameStats().triangles, 2);
}

// A piece switched on or recoloured in the middle of the layer's order is drawn again within its own
// pixels only, and the picture is the one a whole redraw makes: what lies over it still does.
TEST_F(CachedLayerRendererTest, APieceChangedAmongOthersIsDrawnAgainWithinItsPixelsOnly) {
    Square(Color(1, 0, 0, 1), {0, 0, 0}).sortingOrder(-10);
    // Covers pixels 32 to 48 each way, with red below it and blue, from 32 to 64, above it.
    // Redrawing this region must therefore bring back all three in order.
    MeshRenderer& patch = Patch(Color(0, 1, 0, 1), {0.25f, 0.25f, 0});
    patch.enabled(false);
    Square(Color(0, 0, 1, 1), {0.5f, 0.5f, 0}).sortingOrder(10);
    Square(Color(1, 1, 0, 1), {-0.6f, -0.6f, 0}).sortingOrder(10);
    Frame();
    // Kept to prove later that the next picture was made directly from this one.
    const std::uint64_t drawnWhole = cache->picture()->version();

    patch.enabled(true);
    // Names the one piece that changed, after the change is made and before the frame that shows
    // it.
    CachedLayerRenderer::InvalidateAllAround(world, patch);
    Frame();
    EXPECT_EQ(cache->redraws(), 2);
    ASSERT_EQ(cache->picture()->previousVersion(), drawnWhole);
    // Asserted because reading an empty optional on the next line would be undefined.
    ASSERT_TRUE(cache->picture()->lastChange().has_value());
    const PixelRect changed = *cache->picture()->lastChange();
    // The patch itself is 16 by 16, or 256 pixels, against a limit of 1024; a whole redraw would
    // be 4096.
    EXPECT_LT(changed.area(), 64 * 64 / 4) << "only about the patch's quarter of the screen";
    // A copy, since the whole redraw that follows replaces the picture it is compared with.
    const std::vector<Color32> afterRegion = cache->picture()->pixels();
    CachedLayerRenderer::InvalidateAll(world);
    Frame();
    EXPECT_EQ(cache->picture()->pixels(), afterRegion) << "the same picture as a whole redraw";

    patch.color(Color(1, 0, 1, 1));
    CachedLayerRenderer::InvalidateAllAround(world, patch);
    Frame();
    const std::vector<Color32> recoloured = cache->picture()->pixels();
    CachedLayerRenderer::InvalidateAll(world);
    Frame();
    EXPECT_EQ(cache->picture()->pixels(), recoloured);

    // Switching off takes the same path: the region is rebuilt without the patch and must equal a
    // whole redraw.
    patch.enabled(false);
    CachedLayerRenderer::InvalidateAllAround(world, patch);
    Frame();
    const std::vector<Color32> switchedOff = cache->picture()->pixels();
    CachedLayerRenderer::InvalidateAll(world);
    Frame();
    EXPECT_EQ(cache->picture()->pixels(), switchedOff);
}

// Anything else on the layer that changed meanwhile needs the whole picture.
TEST_F(CachedLayerRendererTest, APieceChangedBesideOneNotNamedRedrawsTheWholePicture) {
    Square(Color(1, 0, 0, 1), {0, 0, 0});
    MeshRenderer& patch = Patch(Color(0, 1, 0, 1), {0.25f, 0.25f, 0});
    patch.enabled(false);
    SpriteRenderer& other = Square(Color(0, 0, 1, 1), {-0.6f, -0.6f, 0});
    // Sorted under the others and far from the patch, so redrawing only the patch's region could
    // not bring it in.
    other.sortingOrder(-20);
    other.enabled(false);
    Frame();

    patch.enabled(true);
    other.enabled(true);
    // Only the patch is named although two pieces were switched on.
    CachedLayerRenderer::InvalidateAllAround(world, patch);
    const auto frame = Frame();
    EXPECT_FALSE(cache->picture()->lastChange().has_value()) << "read back whole";
    // This pixel belongs to the unnamed piece alone and would stay black if only the patch's
    // pixels were redrawn.
    EXPECT_EQ(PixelAt(*frame, 6, 6), Color32(0, 0, 255));
}

}  // namespace
}  // namespace engine
