/*
 * Checks how anchors, pivot, offsets and size turn into a rectangle inside the parent, and how
 * changes to the parent or the plain transform carry through. Tests work on a child of one fixed
 * parent and compare its local size with its bounds in the world. Some force a canvas update
 * first. Others read straight after a change and so expect the values to be current without one.
 */
#include "engine/canvas/RectTransform.hpp"

#include <gtest/gtest.h>

#include "CanvasTestScene.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {
namespace {

// A 200 x 100 parent centred at (300, 400) on a canvas of one unit per pixel.
class RectTransformTest : public ::testing::Test {
protected:
    // Returns a child with default settings: anchors and pivot in the centre, so its anchored
    // position counts from the parent's centre at (300, 400).
    RectTransform& Child() {
        GameObject& object = scene.world.CreateObject("Child", &parent.gameObject());
        return RectTransform::Ensure(object);
    }

    CanvasTestScene scene;
    // Created through scene, so it must be declared after it.
    RectTransform& parent = scene.Element(*scene.canvas, "Parent", {300, 400}, {200, 100});
};

// The inputs of one element with its expected local size and world bounds. The size is listed
// separately because it differs from sizeDelta once the anchors are apart.
struct PlacementCase {
    const char* name;
    glm::vec2 anchorMin;
    glm::vec2 anchorMax;
    glm::vec2 pivot;
    glm::vec2 anchoredPosition;
    glm::vec2 sizeDelta;
    glm::vec2 size;
    Rect worldBounds;
};

class Placement : public RectTransformTest, public ::testing::WithParamInterface<PlacementCase> {};

// The pivot lands at the anchor point plus the anchored position. CentredPoint: (300, 400) + (10,
// 20) = (310, 420), less half of 50 x 40, gives a lower-left corner of (285, 400).
// TopLeftCornerPivot: the anchor is (200, 450), the pivot lands on (205, 445), and the rectangle
// hangs 10 below it, down to 435.
TEST_P(Placement, PutsTheElementInItsParentsRectangle) {
    const PlacementCase& c = GetParam();
    RectTransform& child = Child();
    child.anchorMin(c.anchorMin);
    child.anchorMax(c.anchorMax);
    child.pivot(c.pivot);
    child.anchoredPosition(c.anchoredPosition);
    // Added to the span between the anchors. StretchedWithInsets: 200 - 20 = 180 wide and 100 - 10
    // = 90 high. Its centre moves by 5 to x 305, so the left edge is 305 - 90 = 215.
    child.sizeDelta(c.sizeDelta);
    Canvas::ForceUpdateCanvases(scene.world);

    EXPECT_EQ(child.rect().size(), c.size);
    const Rect bounds = child.WorldBounds();
    EXPECT_NEAR(bounds.x, c.worldBounds.x, 1e-3f);
    EXPECT_NEAR(bounds.y, c.worldBounds.y, 1e-3f);
    EXPECT_NEAR(bounds.width, c.worldBounds.width, 1e-3f);
    EXPECT_NEAR(bounds.height, c.worldBounds.height, 1e-3f);
}

// The parent spans x 200..400 and y 350..450.
INSTANTIATE_TEST_SUITE_P(Cases, Placement,
                         ::testing::Values(PlacementCase{"CentredPoint",
                                                         {0.5f, 0.5f},
                                                         {0.5f, 0.5f},
                                                         {0.5f, 0.5f},
                                                         {10, 20},
                                                         {50, 40},
                                                         {50, 40},
                                                         Rect(285, 400, 50, 40)},
                                           PlacementCase{"StretchedOverTheParent",
                                                         {0, 0},
                                                         {1, 1},
                                                         {0.5f, 0.5f},
                                                         {0, 0},
                                                         {0, 0},
                                                         {200, 100},
                                                         Rect(200, 350, 200, 100)},
                                           PlacementCase{"StretchedWithInsets",
                                                         {0, 0},
                                                         {1, 1},
                                                         {0.5f, 0.5f},
                                                         {5, 0},
                                                         {-20, -10},
                                                         {180, 90},
                                                         Rect(215, 355, 180, 90)},
                                           PlacementCase{"TopLeftCornerPivot",
                                                         {0, 1},
                                                         {0, 1},
                                                         {0, 1},
                                                         {5, -5},
                                                         {20, 10},
                                                         {20, 10},
                                                         Rect(205, 435, 20, 10)},
                                           PlacementCase{"StretchedAlongTheBottom",
                                                         {0, 0},
                                                         {1, 0},
                                                         {0.5f, 0},
                                                         {0, 10},
                                                         {0, 30},
                                                         {200, 30},
                                                         Rect(200, 360, 200, 30)}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RectTransformTest, OffsetsMoveOneCornerAndKeepTheOther) {
    RectTransform& child = Child();
    child.anchorMin({0, 0});
    child.anchorMax({1, 1});
    // Starts with the child filling the parent, so that both offsets are zero before they are set.
    child.sizeDelta({0, 0});

    child.offsetMin({10, 5});
    // Setting the upper corner must leave the lower one at (10, 5). The size becomes 200 - 10 - 30
    // = 160 by 100 - 5 - 15 = 80.
    child.offsetMax({-30, -15});

    EXPECT_EQ(child.offsetMin(), glm::vec2(10, 5));
    EXPECT_EQ(child.offsetMax(), glm::vec2(-30, -15));
    EXPECT_EQ(child.rect().size(), glm::vec2(160, 80));
}

TEST_F(RectTransformTest, StretchedChildrenFollowTheirParentsSize) {
    RectTransform& child = Child();
    child.anchorMin({0, 0});
    // The anchors span the parent's bottom edge, so the width follows the parent while the height
    // stays at the 10 from sizeDelta.
    child.anchorMax({1, 0});
    child.pivot({0, 0});
    child.sizeDelta({0, 10});

    // The parent grows around its centre at x 300, so its left edge moves from 200 to 150 and
    // takes the child along.
    parent.sizeDelta({300, 100});

    EXPECT_EQ(child.rect().width, 300.0f);
    EXPECT_NEAR(child.WorldBounds().x, 150.0f, 1e-3f);
}

TEST_F(RectTransformTest, MovingTheTransformDirectlyMovesTheAnchoredPosition) {
    RectTransform& child = Child();
    child.anchoredPosition({10, 10});
    // Writes the world position and bypasses the anchored one. On this canvas a unit is a pixel,
    // so the shift of (5, -3) appears unchanged in the anchored position, as (15, 7).
    child.transform().position(child.transform().position() + glm::vec3(5, -3, 0));

    // Layout must take over the moved position here. If it placed the child from the old anchored
    // position, the move would be lost.
    Canvas::ForceUpdateCanvases(scene.world);

    EXPECT_EQ(child.anchoredPosition(), glm::vec2(15, 7));
    EXPECT_NEAR(child.transform().position().x, 315.0f, 1e-3f);
}

TEST_F(RectTransformTest, RotationAndScaleTurnTheRectangleAroundItsPivot) {
    RectTransform& child = Child();
    child.sizeDelta({40, 20});
    child.localEulerAngles({0, 0, 90});
    // Scaling acts along the child's own x axis, before the turn. In the opposite order the bounds
    // would be 40 x 40.
    child.localScale({2, 1, 1});

    // 80 wide after scaling, then turned upright around the parent's centre.
    const Rect bounds = child.WorldBounds();
    // Around the pivot at (300, 400) the rectangle now covers x 290 to 310 and y 360 to 440.
    EXPECT_NEAR(bounds.width, 20.0f, 1e-3f);
    EXPECT_NEAR(bounds.height, 80.0f, 1e-3f);
    // Both points tell the turned shape from the unturned one: (300, 435) is inside only after the
    // rotation, and (335, 400) was inside only before it.
    EXPECT_TRUE(child.ContainsWorldPoint({300, 435}));
    EXPECT_FALSE(child.ContainsWorldPoint({335, 400}));
}

}  // namespace
}  // namespace engine
