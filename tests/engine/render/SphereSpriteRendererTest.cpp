#include "engine/render/SphereSpriteRenderer.hpp"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/Material.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/render/SdlRenderDevice.hpp"
#include "engine/scene/Camera.hpp"
#include "engine/scene/World.hpp"

namespace engine {
namespace {

class SphereSpriteRendererTest : public ::testing::Test {
protected:
    SphereSpriteRendererTest() {
        world.screen().SetResolution(64, 64);
        GameObject& eye = world.CreateObject("Camera");
        auto& camera = eye.AddComponent<Camera>();
        camera.orthographicSize(1.0f);
        camera.backgroundColor(Color::Black());
        eye.transform().position({0, 0, -10});
        GameObject& object = world.CreateObject("Ball");
        ball = &object.AddComponent<SphereSpriteRenderer>();
        ball->sharedMaterial(std::make_shared<Material>("Ball", Color(0.2f, 0.4f, 0.9f, 1.0f)));
    }

    World world;
    std::unique_ptr<SdlRenderDevice> device = SdlRenderDevice::Offscreen({64, 64});
    SceneRenderer renderer{*device};
    SphereSpriteRenderer* ball = nullptr;
};

TEST_F(SphereSpriteRendererTest, PaintsARoundShadedBallAndRepaintsOnlyWhenItsViewChanges) {
    renderer.Render(world);
    const auto frame = device->ReadPixels();
    // A ball of one unit is 32 pixels across on this view.
    const Color32 middle = frame->Pixel(32, 32);
    EXPECT_GT(middle.b, middle.r);
    EXPECT_EQ(frame->Pixel(32, 2), Color32(0, 0, 0)) << "outside the ball the clear colour shows";
    const Bitmap& picture = *ball->picture();
    int partial = 0;
    for (const Color32& pixel : picture.pixels()) {
        partial += pixel.a > 0 && pixel.a < 255 ? 1 : 0;
    }
    EXPECT_GT(partial, 20) << "the silhouette is anti-aliased";
    EXPECT_GT(frame->Pixel(26, 26).r, frame->Pixel(38, 38).r) << "lit from the upper left";

    renderer.Render(world);
    EXPECT_EQ(ball->repaints(), 1) << "at rest";
    ball->transform().rotation(glm::angleAxis(0.5f, glm::vec3(0, 1, 0)));
    renderer.Render(world);
    EXPECT_EQ(ball->repaints(), 2) << "turned";
}

}  // namespace
}  // namespace engine
