/*
 * Checks how a camera maps world points to pixels and viewport fractions and back, and how its
 * pixel size and aspect follow the screen. Each test builds its own world and sets the resolution
 * before it adds a camera, so the expected numbers follow from the resolution, the transform and
 * orthographicSize. Converted points carry their depth in front of the camera in z, which lets the
 * reverse conversion recover the world point.
 */
#include "engine/scene/Camera.hpp"

#include <gtest/gtest.h>

#include "engine/scene/Rotation.hpp"
#include "engine/scene/World.hpp"

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST(CameraTest, WorldPointsMapToPixelsFromTheBottomLeft) {
    engine::World world;
    world.screen().SetResolution(540, 960);
    auto& object = world.CreateObject("camera");
    object.transform().position({0.0f, 0.0f, -10.0f});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.orthographicSize(5.0f);

    EXPECT_FLOAT_EQ(camera.aspect(), 0.5625f);
    // orthographicSize is half the view height, so 10 units span 960 pixels and the origin lands
    // mid-screen; z is 0 - (-10) = 10.
    ExpectNear(camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f}), {270.0f, 480.0f, 10.0f});
    ExpectNear(camera.WorldToScreenPoint({0.0f, 5.0f, 0.0f}), {270.0f, 960.0f, 10.0f});
    // Half the width is 5 * 0.5625 = 2.8125, so this is the bottom-left corner, at depth 3 + 10 =
    // 13.
    ExpectNear(camera.WorldToScreenPoint({-5.0f * 0.5625f, -5.0f, 3.0f}), {0.0f, 0.0f, 13.0f});
    ExpectNear(camera.WorldToViewportPoint({5.0f * 0.5625f, 0.0f, 0.0f}), {1.0f, 0.5f, 10.0f});
}

TEST(CameraTest, ScreenToWorldUndoesWorldToScreenForATiltedCamera) {
    engine::World world;
    world.screen().SetResolution(1080, 1920);
    auto& object = world.CreateObject("camera");
    object.transform().position({2.5f, 1.1f, -5.4f});
    object.transform().rotation(engine::Rotation::Euler(-21.0f, 0.1f, 0.0f));
    auto& camera = object.AddComponent<engine::Camera>();
    camera.orthographicSize(5.4f);

    for (const glm::vec3& point :
         {glm::vec3(0.0f), glm::vec3(3.0f, -2.0f, 0.5f), glm::vec3(-1.0f, 6.0f, -0.18f)}) {
        ExpectNear(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(point)), point);
    }
    // The bottom-right corner on the near plane must give clip depth 0, not -1, which pins the
    // projection's depth range.
    const glm::vec4 clip = camera.projectionMatrix() * camera.worldToCameraMatrix() *
                           glm::vec4(camera.ViewportToWorldPoint({1.0f, 0.0f, camera.nearClipPlane()}), 1.0f);
    ExpectNear(glm::vec3(clip), {1.0f, -1.0f, 0.0f});
}

TEST(CameraTest, PixelSizeFollowsTheScreenAndTheViewportRect) {
    engine::World world;
    world.screen().SetResolution(1080, 2340);
    auto& camera = world.CreateObject("camera").AddComponent<engine::Camera>();
    EXPECT_EQ(camera.pixelWidth(), 1080);
    EXPECT_EQ(camera.pixelHeight(), 2340);

    // The rect is in fractions of the screen: 0.5 * 2340 = 1170 for both the lower edge and the
    // height.
    camera.rect({0.0f, 0.5f, 1.0f, 0.5f});
    EXPECT_EQ(camera.pixelHeight(), 1170);
    EXPECT_EQ(camera.pixelRect(), engine::Rect(0.0f, 1170.0f, 1080.0f, 1170.0f));
    EXPECT_FLOAT_EQ(camera.aspect(), 1080.0f / 1170.0f);

    camera.aspect(2.0f);
    EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
    // A negative aspect is ignored, so the explicit 2.0 stays until ResetAspect returns to the
    // ratio derived from the pixels.
    camera.aspect(-1.0f);
    EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
    camera.ResetAspect();
    EXPECT_FLOAT_EQ(camera.aspect(), 1080.0f / 1170.0f);
}
