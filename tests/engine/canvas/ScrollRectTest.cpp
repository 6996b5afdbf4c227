/*
 * Drives a ScrollRect with simulated pointer input and checks where its content ends up. The
 * fixture lines the content up with the top of the view, so an anchored y of 0 shows the top, 400
 * shows the bottom, and the content moves up as y grows. Drag plays a whole gesture, giving the
 * press, the two moves and the release a tick each.
 */
#include "engine/canvas/ScrollRect.hpp"

#include <gtest/gtest.h>

#include "CanvasTestScene.hpp"

namespace engine {
namespace {

// A 200 x 200 view centred at (200, 200) onto a 200 x 600 column whose top starts level with the view's top.
class ScrollRectTest : public ::testing::Test {
protected:
    ScrollRectTest() {
        // Gives the view something for the pointer to hit where no item lies under it.
        view.gameObject().AddComponent<Image>();
        scroll.horizontal(false);
        content = &scene.Element(view.gameObject(), "Content", {0, 0}, {200, 600});
        content->anchorMin({0, 1});
        content->anchorMax({0, 1});
        content->pivot({0, 1});
        content->anchoredPosition({0, 0});
        scroll.content(content);
        item = &scene.ImageAt(content->gameObject(), "LowItem", {100, 100}, {50, 50});
        Canvas::ForceUpdateCanvases(scene.world);
    }

    // The drag begins once the pointer is kStart past the press, and the content follows from there.
    static constexpr float kStart = 12.0f;
    void Drag(glm::vec2 from, glm::vec2 to) {
        scene.input->Press(from).NextFrame();
        scene.Tick();
        scene.input->Move(from + glm::vec2(0.0f, to.y > from.y ? kStart : -kStart)).NextFrame();
        scene.Tick();
        scene.input->Move(to).NextFrame();
        scene.Tick();
        scene.input->Release(to).NextFrame();
        scene.Tick();
    }

    // The initialisers below use the members above them, scene for view and view for scroll, so
    // this order of declaration must stay.
    CanvasTestScene scene;
    RectTransform& view = scene.Element(*scene.canvas, "View", {200, 200}, {200, 200});
    ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
    RectTransform* content = nullptr;
    Image* item = nullptr;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointer) {
    scroll.inertia(false);
    Drag({200, 200}, {200, 350});
    // The pointer travels 150 and the first 12 only start the drag, which leaves 138.
    EXPECT_EQ(content->anchoredPosition(), glm::vec2(0, 150 - kStart));
}

TEST_F(ScrollRectTest, ClampedContentStopsAtItsEnds) {
    scroll.movementType(ScrollRect::MovementType::Clamped);
    scroll.inertia(false);
    Drag({200, 200}, {200, 100});
    EXPECT_EQ(content->anchoredPosition(), glm::vec2(0, 0)) << "already at the top";
    // Each drag can move the content by 200 - 12 = 188, so three ask for 564, more than the 400 it
    // has to travel.
    for (int drag = 0; drag < 3; ++drag) {
        Drag({200, 110}, {200, 310});
    }
    EXPECT_EQ(content->anchoredPosition(), glm::vec2(0, 400)) << "600 tall in a 200 view";
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(ScrollRectTest, ElasticContentPulledPastItsEndSpringsBack) {
    Drag({200, 200}, {200, 100});
    EXPECT_LT(content->anchoredPosition().y, 0.0f);
    EXPECT_GT(content->anchoredPosition().y, -100.0f) << "resists the pull";
    for (int frame = 0; frame < 120; ++frame) {
        scene.Tick();
    }
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, TheWheelScrollsAndNormalizedPositionJumps) {
    scene.input->Move({200, 200}).Scroll({0, -2}).NextFrame();
    scene.Tick();
    // Two wheel steps move the content by 60, so one step is worth 30 units.
    EXPECT_EQ(content->anchoredPosition(), glm::vec2(0, 60));

    scroll.verticalNormalizedPosition(0.5f);
    // Halfway along the 600 - 200 = 400 units of travel is 200.
    EXPECT_NEAR(content->anchoredPosition().y, 200.0f, 1e-3f);
}

TEST_F(ScrollRectTest, ContentOutsideTheViewIsClippedFromThePointer) {
    // The low item sits at 100..150 from the content's bottom, well below the view.
    const glm::vec2 itemCentre(item->rectTransform().WorldBounds().center());
    ASSERT_LT(itemCentre.y, 100.0f);
    EXPECT_EQ(EventSystem::Of(scene.world).RaycastTop(itemCentre), nullptr);

    // Raised by 400, the content has its bottom at 300 + 400 - 600 = 100, level with the bottom of
    // the view, which brings the low item inside.
    content->anchoredPosition({0, 400});
    Canvas::ForceUpdateCanvases(scene.world);
    EXPECT_EQ(EventSystem::Of(scene.world).RaycastTop(item->rectTransform().WorldBounds().center()),
              &item->gameObject());
}

}  // namespace
}  // namespace engine
