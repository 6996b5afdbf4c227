/*
 * Renders a single image and checks the mesh it produces from the coordinates of its vertices. The
 * fixture draws the canvas as an overlay into a recording device, and Grid reduces the first call
 * to its distinct x and y values. A test sets the sprite and mode on the shared image and compares
 * those values with the expected cut lines.
 */
#include "engine/canvas/Image.hpp"

#include <set>

#include <gtest/gtest.h>

#include "CanvasTestScene.hpp"
#include "engine/canvas/CanvasRenderer.hpp"
#include "engine/render/NullRenderDevice.hpp"
#include "engine/render/SceneRenderer.hpp"

namespace engine {
namespace {

class ImageTest : public ::testing::Test {
protected:
    // The removal in the destructor must run while both renderers are alive, because
    // canvasRenderer is destroyed first.
    ImageTest() { sceneRenderer.AddOverlay(canvasRenderer); }
    ~ImageTest() override { sceneRenderer.RemoveOverlay(canvasRenderer); }

    static std::shared_ptr<const Sprite> BorderedSprite(float pixelsPerUnit = 100.0f) {
        Sprite::Settings settings;
        // Ten pixels on each side of a 30 x 30 bitmap leave a 10 x 10 centre.
        settings.border = glm::vec4(10.0f);
        settings.pixelsPerUnit = pixelsPerUnit;
        return Sprite::FromBitmap("Frame", std::make_shared<Bitmap>(30, 30), "test", settings);
    }
    // Distinct x and y coordinates of the image's vertices.
    std::pair<std::set<float>, std::set<float>> Grid() {
        sceneRenderer.Render(scene.world);
        std::set<float> xs;
        std::set<float> ys;
        // Reads only the first call, which suffices as the scene holds one image. If nothing was
        // drawn, at() throws and the test fails.
        for (const Vertex& vertex : device.calls().at(0).vertices) {
            xs.insert(vertex.position.x);
            ys.insert(vertex.position.y);
        }
        return {xs, ys};
    }

    CanvasTestScene scene;
    NullRenderDevice device{{540, 960}};
    SceneRenderer sceneRenderer{device};
    CanvasRenderer canvasRenderer;
    // Created through scene, so it must be declared after it. The image spans x 100 to 300 and y
    // 150 to 250.
    Image& image = scene.ImageAt(*scene.canvas, "Image", {200, 200}, {200, 100});
};

TEST_F(ImageTest, SlicedImagesKeepTheirBorderAtItsPixelSize) {
    image.sprite(BorderedSprite());
    image.type(SpriteDrawMode::Sliced);
    const auto [xs, ys] = Grid();
    EXPECT_EQ(xs, (std::set<float>{100, 110, 290, 300}));
    EXPECT_EQ(ys, (std::set<float>{150, 160, 240, 250}));
    // Nine quads of six indices make 54. Dropping the centre leaves eight quads, or 48.
    EXPECT_EQ(device.calls()[0].indices.size(), 54u);

    image.fillCenter(false);
    // Called only to render again; the coordinates are not needed.
    Grid();
    EXPECT_EQ(device.calls()[0].indices.size(), 48u);
}

TEST_F(ImageTest, BordersWiderThanTheImageShrinkTogether) {
    image.sprite(BorderedSprite(50.0f));  // 20-unit borders at 50 pixels per unit
    image.type(SpriteDrawMode::Sliced);
    // Two 20-unit borders need 40 units but have 20, so each shrinks to 10 and they meet at 200,
    // leaving three x values. The height has room, so the borders there stay at 20.
    image.rectTransform().sizeDelta({20, 100});
    const auto [xs, ys] = Grid();
    EXPECT_EQ(xs, (std::set<float>{190, 200, 210}));
    EXPECT_EQ(ys, (std::set<float>{150, 170, 230, 250}));
}

TEST_F(ImageTest, PreserveAspectCentresTheSpriteAtItsOwnShape) {
    // A 4:1 sprite in a 200 x 100 rectangle is limited by the width: 200 wide gives 50 high,
    // centred on y 200.
    image.sprite(Sprite::FromBitmap("Wide", std::make_shared<Bitmap>(40, 10), "test", Sprite::Settings{}));
    image.preserveAspect(true);
    const auto [xs, ys] = Grid();
    EXPECT_EQ(xs, (std::set<float>{100, 300}));
    EXPECT_EQ(ys, (std::set<float>{175, 225}));
}

TEST_F(ImageTest, NativeSizeIsTheSpritesPixelsOverItsPixelsPerUnit) {
    Sprite::Settings settings;
    // At 50 pixels per unit a pixel covers two canvas units, so 64 x 32 becomes 128 x 64.
    settings.pixelsPerUnit = 50.0f;
    image.sprite(Sprite::FromBitmap("Icon", std::make_shared<Bitmap>(64, 32), "test", settings));
    image.SetNativeSize();
    EXPECT_EQ(image.rectTransform().rect().size(), glm::vec2(128, 64));
}

}  // namespace
}  // namespace engine
