/*
 * Tests how the main camera view reacts to changes in the contexts: the theme sets the clear
 * colour, and the bar bands set the framing of the level. Each test adds the view to an object
 * that already has a camera, changes a component and calls Step so that the event is delivered.
 * Expected placements come from CameraFraming::Frame, which has its own tests.
 */
#include "gameplay/camera/MainCameraView.hpp"

#include <utility>

#include <gtest/gtest.h>

#include "engine/scene/Camera.hpp"
#include "gameplay/camera/CameraFraming.hpp"
#include "model/app/AppMatcher.hpp"
#include "model/config/ConfigMatcher.hpp"
#include "tests/gameplay/camera/CameraTestSupport.hpp"

namespace {

class MainCameraViewTest : public CameraTest {
protected:
    engine::GameObject& _object = _world.CreateObject("MainCamera");
    // Added before any test adds the view, which has to find this camera on its object.
    engine::Camera& _camera = _object.AddComponent<engine::Camera>();
};

TEST_F(MainCameraViewTest, ClearColourFollowsTheCurrentThemeFromTheFirstFrame) {
    _contexts.config().SetThemeConfig(_dark.get());
    auto& view = _object.AddComponent<MainCameraView>(_contexts);
    EXPECT_EQ(view.Cam(), &_camera);

    Step();
    EXPECT_EQ(_camera.backgroundColor(), _dark->CameraBackgroundColor());

    _contexts.config().ReplaceThemeConfig(_default.get());
    Step();
    EXPECT_EQ(_camera.backgroundColor(), _default->CameraBackgroundColor());
}

TEST_F(MainCameraViewTest, ADestroyedViewNoLongerListens) {
    auto& view = _object.AddComponent<MainCameraView>(_contexts);
    Step();
    // Read after a Step, so whatever the view does at its start is already included in the colour.
    const engine::Color before = _camera.backgroundColor();

    _world.DestroyImmediate(view);
    _contexts.config().SetThemeConfig(_dark.get());
    Step();

    EXPECT_EQ(_camera.backgroundColor(), before);
    // Checks both registrations, for the theme and for the bar bands, since the view has to
    // withdraw each of them.
    EXPECT_EQ(_contexts.config().GetGroup(ConfigMatcher::AnyThemeConfigListener()).count(), 0);
    EXPECT_EQ(_contexts.app().GetGroup(AppMatcher::AnyBarBandsListener()).count(), 0);
}

// Bars laid out after the level, or anew for another window, must not cover it.
TEST_F(MainCameraViewTest, FramesTheLevelAgainWhenTheBarsReportOtherBands) {
    _contexts.app().SetMainCamera(&_object.AddComponent<MainCameraView>(_contexts));
    Step();
    _contexts.app().ReplaceBarBands(200, 200);
    Step();
    // The bands changed but there are no level bounds, so the size of 5 must be left as it was.
    EXPECT_FLOAT_EQ(_camera.orthographicSize(), 5.0f) << "no level, nothing to frame";

    const RectInt bounds{0, 0, 3, 10};
    _contexts.game().ReplaceLevelBounds(bounds);
    // The second pair raises the top and lowers the bottom, so a result that ignored either edge
    // or kept the old bands would not match. With no safe area set, the bands are the insets.
    for (const auto& [top, bottom] : {std::pair{175, 160}, std::pair{350, 100}}) {
        _contexts.app().ReplaceBarBands(top, bottom);
        Step();
        const CameraFraming::Placement expected =
            CameraFraming::Frame(bounds, _camera.pixelHeight(), _camera.aspect(), top, bottom);
        EXPECT_FLOAT_EQ(_camera.orthographicSize(), expected.orthographicSize) << top << ", " << bottom;
        EXPECT_EQ(_object.transform().position(), expected.position) << top << ", " << bottom;
    }
}

}  // namespace
