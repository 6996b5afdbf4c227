/*
 * Renders a world holding one camera and one ball into an offscreen device of 64 by 64 pixels,
 * then checks pixels of the frame together with the ball's counters repaints() and shades(). The
 * counters run on through a test, so an expected count includes the renders before it. Moving,
 * turning or recolouring the ball between renders shows which change costs which kind of work.
 */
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
        // Half the view's height in units: 64 pixels show 2 units, which gives the 32 pixels to
        // the unit that the tests count with.
        camera.orthographicSize(1.0f);
        camera.backgroundColor(Color::Black());
        eye.transform().position({0, 0, -10});
        GameObject& object = world.CreateObject("Ball");
        ball = &object.AddComponent<SphereSpriteRenderer>();
        ball->sharedMaterial(std::make_shared<Material>("Ball", Color(0.2f, 0.4f, 0.9f, 1.0f)));
    }

    World world;
    std::unique_ptr<SdlRenderDevice> device = SdlRenderDevice::Offscreen({64, 64});
    // Must stay below device, because members are initialised in the order they are declared and
    // this one dereferences it.
    SceneRenderer renderer{*device};
    // Not owned: the component belongs to an object in the world, and the constructor sets the
    // pointer.
    SphereSpriteRenderer* ball = nullptr;
};

TEST_F(SphereSpriteRendererTest, PaintsARoundShadedBallAndRepaintsOnlyWhenItsViewChanges) {
    renderer.Render(world);
    const auto frame = device->ReadPixels();
    // A ball of one unit is 32 pixels across on this view.
    const Color32 middle = frame->Pixel(32, 32);
    EXPECT_GT(middle.b, middle.r);
    // The ball covers rows 16 to 48 or so, which leaves row 2 well clear of it.
    EXPECT_EQ(frame->Pixel(32, 2), Color32(0, 0, 0)) << "outside the ball the clear colour shows";
    const Bitmap& picture = *ball->picture();
    int partial = 0;
    for (const Color32& pixel : picture.pixels()) {
        partial += pixel.a > 0 && pixel.a < 255 ? 1 : 0;
    }
    EXPECT_GT(partial, 20) << "the silhouette is anti-aliased";
    // The two pixels mirror each other about the centre (32, 32), and row 0 is the top, so the
    // first is the upper left one.
    EXPECT_GT(frame->Pixel(26, 26).r, frame->Pixel(38, 38).r) << "lit from the upper left";

    renderer.Render(world);
    EXPECT_EQ(ball->repaints(), 1) << "at rest";
    ball->transform().rotation(glm::angleAxis(0.5f, glm::vec3(0, 1, 0)));
    renderer.Render(world);
    EXPECT_EQ(ball->repaints(), 2) << "turned";
}

TEST_F(SphereSpriteRendererTest, ARollingBallPaintsOnlyItsPatternOverTheLightOfPlacesItHasBeen) {
    // 32 pixels to the unit: a sixty-fourth of a unit is half a pixel.
    constexpr float kHalfPixel = 1.0f / 64.0f;
    const glm::quat quarterTurn = glm::angleAxis(0.3f, glm::vec3(0, 1, 0));
    for (int frame = 0; frame < 12; ++frame) {
        // Steps through (0, 0), (1, 0), (0, 1) and (1, 1) half pixels and starts over every four
        // frames. Frame 6, for instance, gives 6 % 2 = 0 and 6 / 2 % 2 = 1.
        ball->transform().position(
            {kHalfPixel * static_cast<float>(frame % 2), kHalfPixel * static_cast<float>(frame / 2 % 2), 0});
        // The turn adds up by 0.3 radians a frame, 3.6 in all, less than a full circle, so no
        // orientation comes back and each frame needs a repaint.
        ball->transform().rotation(ball->transform().rotation() * quarterTurn);
        renderer.Render(world);
    }
    EXPECT_EQ(ball->repaints(), 12) << "it turned in every frame";
    EXPECT_EQ(ball->shades(), 4) << "four places within a pixel";

    const Color32 before = device->ReadPixels()->Pixel(32, 32);
    // A pixel and a half on, in another colour: the same place within a pixel as before.
    ball->transform().position({3.0f * kHalfPixel, 0.0f, 0.0f});
    ball->sharedMaterial()->color(Color(0.9f, 0.2f, 0.1f, 1.0f));
    renderer.Render(world);
    // Light is kept by place within the pixel and not by colour, so the new colour costs a repaint
    // but no shading.
    EXPECT_EQ(ball->shades(), 4);
    EXPECT_EQ(ball->repaints(), 13);
    EXPECT_NE(device->ReadPixels()->Pixel(32, 32), before);
}

TEST_F(SphereSpriteRendererTest, PortraitShowsTheBallAsTheViewDrawsIt) {
    SphereLook look;
    look.pattern = SphereLook::Pattern::Band;
    look.outlineColor = Color::White();
    look.outlineWidth = 0.15f;
    ball->look(look);
    const glm::quat turn = glm::angleAxis(0.7f, glm::normalize(glm::vec3(1, 2, 0)));
    ball->transform().rotation(turn);
    renderer.Render(world);
    const auto frame = device->ReadPixels();
    // The ball is 32 pixels across around (32, 32); the portrait of 34 pixels holds one of radius 16.
    const auto portrait = SphereSpriteRenderer::Portrait(look, Color(0.2f, 0.4f, 0.9f, 1.0f), 34, turn);
    // The portrait was given the colour of the fixture's material; the comparison below holds only
    // while the two agree.
    ASSERT_EQ(portrait->width(), 34);
    EXPECT_EQ(portrait->Pixel(0, 0).a, 0);
    // The offsets stay within 9 pixels of the centre, well inside the radius of 16, so neither
    // background nor soft silhouette is compared.
    for (const glm::ivec2 offset :
         {glm::ivec2(0, 0), glm::ivec2(-6, -6), glm::ivec2(7, 3), glm::ivec2(-3, 8)}) {
        const Color32 drawn = frame->Pixel(32 + offset.x, 32 + offset.y);
        const Color32 painted = portrait->Pixel(17 + offset.x, 17 + offset.y);
        EXPECT_NEAR(drawn.r, painted.r, 12) << offset.x << "," << offset.y;
        EXPECT_NEAR(drawn.g, painted.g, 12) << offset.x << "," << offset.y;
        EXPECT_NEAR(drawn.b, painted.b, 12) << offset.x << "," << offset.y;
    }
}

}  // namespace
}  // namespace engine
