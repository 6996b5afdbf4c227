/*
 * Tests how the camera is placed for a board, from pure calculation to its effect on a scene.
 * Frame is checked with worked numbers for board shape, aspect and insets; FramingInsets is
 * checked for how it merges the safe area with the bar bands. SetCamera joins the two: it reads
 * insets and main camera from the contexts and applies the placement, so its tests reuse numbers
 * proven for Frame.
 */
#include "gameplay/camera/CameraFraming.hpp"

#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Camera.hpp"
#include "engine/scene/Rotation.hpp"
#include "engine/scene/World.hpp"
#include "gameplay/camera/MainCameraView.hpp"
#include "model/contexts/Contexts.hpp"

namespace {

struct FramingCase {
    std::string name;
    // Left, bottom, width and height in board units, whereas the safe insets below are in screen
    // pixels.
    RectInt bounds;
    int pixelWidth;
    int pixelHeight;
    int safeTop;
    int safeBottom;
    glm::vec3 position;
    float size;
};

class CameraFramingTest : public ::testing::TestWithParam<FramingCase> {};

TEST_P(CameraFramingTest, PlacesAndSizesTheCameraForTheBoardAndScreen) {
    const FramingCase& c = GetParam();
    const float aspect = static_cast<float>(c.pixelWidth) / static_cast<float>(c.pixelHeight);

    const CameraFraming::Placement placement =
        CameraFraming::Frame(c.bounds, c.pixelHeight, aspect, c.safeTop, c.safeBottom);

    EXPECT_FLOAT_EQ(placement.orthographicSize, c.size);
    EXPECT_FLOAT_EQ(placement.position.x, c.position.x);
    EXPECT_FLOAT_EQ(placement.position.y, c.position.y);
    EXPECT_FLOAT_EQ(placement.position.z, c.position.z);
    const glm::quat tilt = engine::Rotation::Euler(-21.0f, 0.1f, 0.0f);
    // A quaternion and its negation describe the same rotation, so the absolute dot product is
    // compared with 1 instead of the components.
    EXPECT_NEAR(glm::abs(glm::dot(placement.rotation, tilt)), 1.0f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, CameraFramingTest,
    ::testing::Values(
        // size = 8.889 x 0.6111 = 5.432
        FramingCase{"PortraitBoard", {0, 0, 5, 7}, 1080, 1920, 0, 0, {2.5f, 1.1f, -5.4f}, 5.4f},
        // Framed as 2.5 x 2.5: the width term 4.444 at the full zoom factor 0.8.
        FramingCase{"TinyBoard", {0, 0, 2, 2}, 1080, 1920, 0, 0, {1.0f, -0.5f, -3.6f}, 3.6f},
        FramingCase{"TinyBoardElsewhere", {-3, 4, 1, 2}, 1080, 1920, 0, 0, {-2.5f, 3.2f, -3.6f}, 3.6f},
        // Height 10 dominates; 160 of 2400 pixels inset makes it 10 x 2400 / 2240.
        FramingCase{"TallBoard", {0, 0, 3, 10}, 1080, 2400, 0, 0, {1.5f, 2.3f, -6.0f}, 6.0f},
        FramingCase{"TallBoardInSafeArea", {0, 0, 3, 10}, 1080, 2400, 80, 80, {1.5f, 2.2f, -6.4f}, 6.4f},
        // Past 9 units the zoom factor stays at 0.6.
        FramingCase{"WideBoard", {2, 1, 12, 8}, 1080, 1920, 0, 0, {8.0f, -0.1f, -12.8f}, 12.8f},
        FramingCase{"LandscapeScreen", {0, 0, 6, 4}, 1920, 1080, 0, 0, {3.0f, 0.5f, -3.2f}, 3.2f}),
    [](const auto& info) { return info.param.name; });

TEST(CameraFramingInputTest, UnusableSafeAreaOrAspectFramesAsIfThereWereNone) {
    const CameraFraming::Placement expected = CameraFraming::Frame({0, 0, 3, 10}, 2400, 0.45f, 0, 0);

    // Insets of 1200 + 1200 use up all 2400 pixels. No height would be left to divide by, so the
    // result must match the one without insets.
    const CameraFraming::Placement covered = CameraFraming::Frame({0, 0, 3, 10}, 2400, 0.45f, 1200, 1200);
    // An aspect of zero cannot divide the width; the expected size is that of a square screen,
    // aspect 1.
    const CameraFraming::Placement noScreen = CameraFraming::Frame({0, 0, 5, 5}, 0, 0.0f, 0, 0);

    EXPECT_FLOAT_EQ(covered.orthographicSize, expected.orthographicSize);
    EXPECT_FLOAT_EQ(noScreen.orthographicSize,
                    CameraFraming::Frame({0, 0, 5, 5}, 100, 1.0f, 0, 0).orthographicSize);
}

class SetCameraTest : public ::testing::Test {
protected:
    // Gives the aspect 0.45 of the TallBoard cases, so their sizes and positions hold for
    // SetCamera too.
    SetCameraTest() { _world.screen().SetResolution(1080, 2400); }
    ~SetCameraTest() override { _world.DestroyAll(); }

    engine::World _world;
    // The swap comes before the reference is taken; a reference fetched earlier would belong to
    // the previous shared instance.
    Contexts& _contexts = FreshContexts();

private:
    static Contexts& FreshContexts() {
        Contexts::sharedInstance(std::make_unique<Contexts>());
        return Contexts::sharedInstance();
    }
};

TEST_F(SetCameraTest, FramesTheMainCameraWithTheStoredSafeArea) {
    engine::GameObject& object = _world.CreateObject("MainCamera");
    auto& camera = object.AddComponent<engine::Camera>();
    _contexts.app().SetMainCamera(&object.AddComponent<MainCameraView>(_contexts));
    _contexts.app().SetSafeArea(80, 80, 0, 0);

    CameraFraming::SetCamera(_contexts, {0, 0, 3, 10});

    // The same values as TallBoardInSafeArea: 10 x 2400 / 2240 x 0.6 = 6.43, rounded to 6.4.
    EXPECT_FLOAT_EQ(camera.orthographicSize(), 6.4f);
    EXPECT_FLOAT_EQ(object.transform().position().y, 2.2f);
    EXPECT_FLOAT_EQ(object.transform().position().z, -6.4f);
}

struct InsetsCase {
    std::string name;
    bool hasSafeArea;
    int safeTop;
    int safeBottom;
    bool hasBands;
    int bandTop;
    int bandBottom;
    int top;
    int bottom;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the case name in place of
// raw bytes.
void PrintTo(const InsetsCase& c, std::ostream* os) {
    *os << c.name;
}

// Uses WithParamInterface because SetCameraTest already derives from ::testing::Test;
// TestWithParam would add a second Test base.
class FramingInsetsTest : public SetCameraTest, public ::testing::WithParamInterface<InsetsCase> {};

// The bars lie inside the safe area, so the larger of the two holds at each edge.
TEST_P(FramingInsetsTest, TheBoardKeepsClearOfTheSafeAreaAndOfTheBars) {
    const InsetsCase& c = GetParam();
    // A false flag leaves the component unset, which is a different input from a safe area of
    // zeros.
    if (c.hasSafeArea) {
        _contexts.app().SetSafeArea(c.safeTop, c.safeBottom, 0, 0);
    }
    if (c.hasBands) {
        _contexts.app().SetBarBands(c.bandTop, c.bandBottom);
    }

    const CameraFraming::Insets insets = CameraFraming::FramingInsets(_contexts);

    EXPECT_EQ(insets.top, c.top);
    EXPECT_EQ(insets.bottom, c.bottom);
}

// Each edge is decided by itself. In NotchBeyondABar the top is max(80, 0) = 80 from the safe
// area, while the bottom is max(40, 320) = 320 from the bar.
INSTANTIATE_TEST_SUITE_P(
    Insets, FramingInsetsTest,
    ::testing::Values(InsetsCase{"Neither", false, 0, 0, false, 0, 0, 0, 0},
                      InsetsCase{"SafeAreaOnly", true, 80, 40, false, 0, 0, 80, 40},
                      InsetsCase{"BarsOnly", false, 0, 0, true, 350, 320, 350, 320},
                      InsetsCase{"BarsBelowTheNotch", true, 80, 40, true, 430, 360, 430, 360},
                      // A bar not laid out yet reports nothing beyond the notch.
                      InsetsCase{"NotchBeyondABar", true, 80, 40, true, 0, 320, 80, 320}),
    [](const auto& info) { return info.param.name; });

TEST_F(SetCameraTest, FramesTheBoardWithinTheBarsBands) {
    engine::GameObject& object = _world.CreateObject("MainCamera");
    auto& camera = object.AddComponent<engine::Camera>();
    _contexts.app().SetMainCamera(&object.AddComponent<MainCameraView>(_contexts));
    _contexts.app().SetBarBands(430, 370);

    CameraFraming::SetCamera(_contexts, {0, 0, 3, 10});

    const CameraFraming::Placement expected = CameraFraming::Frame({0, 0, 3, 10}, 2400, 0.45f, 430, 370);
    EXPECT_FLOAT_EQ(camera.orthographicSize(), expected.orthographicSize);
    // Exact equality is fair here, as both positions come from the same calculation with the same
    // inputs.
    EXPECT_EQ(object.transform().position(), expected.position);
    // 10 x 2400 / 1600 at the zoom factor 0.6.
    EXPECT_FLOAT_EQ(camera.orthographicSize(), 9.0f);
}

// Covers two states: no main camera registered at all, and a registered view whose object has no
// Camera component. The first call only has to return; after the second the object must still be
// at the origin.
TEST_F(SetCameraTest, WithoutACameraNothingHappens) {
    CameraFraming::SetCamera(_contexts, {0, 0, 3, 10});

    engine::GameObject& object = _world.CreateObject("NoCamera");
    _contexts.app().SetMainCamera(&object.AddComponent<MainCameraView>(_contexts));
    CameraFraming::SetCamera(_contexts, {0, 0, 3, 10});

    EXPECT_EQ(object.transform().position(), glm::vec3(0.0f));
}

}  // namespace
