/*
 * Checks how a VerticalLayoutGroup places and sizes its children from their preferred, minimum and
 * flexible heights. Each test adds items to the list, forces a canvas update and then reads the
 * bounds that the layout pass has set. Expected tops count down from 500, the top edge of the
 * list, because y grows upwards.
 */
#include "engine/canvas/VerticalLayoutGroup.hpp"

#include <gtest/gtest.h>

#include "CanvasTestScene.hpp"
#include "engine/canvas/ContentSizeFitter.hpp"
#include "engine/canvas/LayoutElement.hpp"

namespace engine {
namespace {

// A 200 x 300 list whose top-left corner is at (100, 500).
class VerticalLayoutGroupTest : public ::testing::Test {
protected:
    // Items made with the default flexible height of -1 take no share of the spare room, while a
    // positive value asks for one.
    RectTransform& Item(float preferredHeight, float flexibleHeight = -1.0f) {
        GameObject& object = scene.world.CreateObject("Item", &list.gameObject());
        RectTransform& rect = RectTransform::Ensure(object);
        auto& element = object.AddComponent<LayoutElement>();
        element.preferredHeight(preferredHeight);
        element.flexibleHeight(flexibleHeight);
        return rect;
    }
    // Top edge and height in canvas units.
    static glm::vec2 TopAndHeight(const RectTransform& rect) {
        const Rect bounds = rect.WorldBounds();
        return {bounds.yMax(), bounds.height};
    }

    CanvasTestScene scene;
    RectTransform& list = scene.Element(*scene.canvas, "List", {200, 350}, {200, 300});
    VerticalLayoutGroup& group = list.gameObject().AddComponent<VerticalLayoutGroup>();
};

TEST_F(VerticalLayoutGroupTest, StacksChildrenFromTheTopInsideThePadding) {
    group.padding({10, 20, 5, 0});
    group.spacing(4);
    RectTransform& first = Item(40);
    RectTransform& second = Item(60);
    Item(30).gameObject().SetActive(false);

    Canvas::ForceUpdateCanvases(scene.world);

    // The padding is left 10, right 20, top 5, bottom 0. The first item starts at 500 - 5 = 495,
    // the second at 495 - 40 - 4 = 451, and the width is 200 - 10 - 20 = 170. The inactive item
    // adds neither height nor spacing.
    EXPECT_EQ(TopAndHeight(first), glm::vec2(495, 40));
    EXPECT_EQ(TopAndHeight(second), glm::vec2(451, 60));
    EXPECT_EQ(first.WorldBounds().x, 110.0f);
    EXPECT_EQ(first.WorldBounds().width, 170.0f) << "the width fills the inner width";
    EXPECT_EQ(group.PreferredSize(RectTransform::Axis::Vertical), 5 + 40 + 4 + 60 + 0);
}

TEST_F(VerticalLayoutGroupTest, SharesSpareRoomByFlexibleHeightAndCentresWhatDoesNotFill) {
    RectTransform& fixed = Item(100);
    RectTransform& stretchy = Item(50, 1);

    Canvas::ForceUpdateCanvases(scene.world);
    EXPECT_EQ(TopAndHeight(fixed), glm::vec2(500, 100));
    // 300 - 100 - 50 leaves 150 spare, all of it for the one flexible item, which grows from 50 to
    // 200.
    EXPECT_EQ(TopAndHeight(stretchy), glm::vec2(400, 200));

    stretchy.GetComponent<LayoutElement>()->flexibleHeight(0);
    group.childAlignment(TextAnchor::MiddleCenter);
    Canvas::ForceUpdateCanvases(scene.world);
    // With no flexible item the 150 stays empty, and centring puts half of it above: 500 - 75 =
    // 425.
    EXPECT_EQ(TopAndHeight(fixed), glm::vec2(425, 100));
}

TEST_F(VerticalLayoutGroupTest, ShrinksTowardsTheMinimumWhenRoomIsShort) {
    RectTransform& a = Item(200);
    RectTransform& b = Item(200);
    a.GetComponent<LayoutElement>()->minHeight(100);
    b.GetComponent<LayoutElement>()->minHeight(100);

    Canvas::ForceUpdateCanvases(scene.world);

    // The items prefer 400 in a list of 300. Both can give up the same 100 before reaching their
    // minimum, so the missing 100 is split evenly.
    EXPECT_EQ(TopAndHeight(a).y, 150.0f);
    EXPECT_EQ(TopAndHeight(b).y, 150.0f);
}

TEST_F(VerticalLayoutGroupTest, ContentSizeFitterGrowsTheListWithItsItems) {
    auto& fitter = list.gameObject().AddComponent<ContentSizeFitter>();
    fitter.verticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 5; ++i) {
        Item(100);
    }

    Canvas::ForceUpdateCanvases(scene.world);

    // Five items of 100 need 500, more than the 300 the list starts with.
    EXPECT_EQ(list.rect().height, 500.0f);
}

}  // namespace
}  // namespace engine
