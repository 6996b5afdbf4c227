/*
 * Checks that the view copies the current theme's background colour to the Camera on its own
 * object, and stops once destroyed. The view learns of themes through the Config events that Step
 * delivers, so each check follows a Step.
 */
#include "gameplay/camera/MainCameraView.hpp"

#include <gtest/gtest.h>

#include "engine/scene/Camera.hpp"
#include "model/config/ConfigMatcher.hpp"
#include "tests/gameplay/camera/CameraTestSupport.hpp"

namespace {

class MainCameraViewTest : public CameraTest {
protected:
    engine::GameObject& _object = _world.CreateObject("MainCamera");
    engine::Camera& _camera = _object.AddComponent<engine::Camera>();
};

TEST_F(MainCameraViewTest, ClearColourFollowsTheCurrentThemeFromTheFirstFrame) {
    // Set before the view exists: the first Step must deliver a theme that was already there, not
    // just later changes.
    _contexts.config().SetThemeConfig(_dark.get());
    auto& view = _object.AddComponent<MainCameraView>();
    EXPECT_EQ(view.Cam(), &_camera);

    Step();
    EXPECT_EQ(_camera.backgroundColor(), _dark->CameraBackgroundColor());

    _contexts.config().ReplaceThemeConfig(_default.get());
    Step();
    EXPECT_EQ(_camera.backgroundColor(), _default->CameraBackgroundColor());
}

TEST_F(MainCameraViewTest, ADestroyedViewNoLongerListens) {
    auto& view = _object.AddComponent<MainCameraView>();
    Step();
    const engine::Color before = _camera.backgroundColor();

    _world.DestroyImmediate(view);
    _contexts.config().SetThemeConfig(_dark.get());
    Step();

    EXPECT_EQ(_camera.backgroundColor(), before);
    // An unchanged colour alone could hide a leftover registration, so the listener group must be
    // empty too.
    EXPECT_EQ(_contexts.config().GetGroup(ConfigMatcher::AnyThemeConfigListener()).count(), 0);
}

}  // namespace
