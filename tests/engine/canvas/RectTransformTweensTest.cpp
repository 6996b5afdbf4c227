/*
 * Checks the tweens that move a RectTransform's anchors or one axis of its anchored position,
 * feeding time to the TweenManager by hand so that each step lands at a known fraction.
 */
#include "engine/canvas/RectTransformTweens.hpp"

#include <gtest/gtest.h>

#include "CanvasTestScene.hpp"

namespace engine {
namespace {

TEST(RectTransformTweens, SlideTheAnchorsAndDieWithTheElement) {
    CanvasTestScene scene;
    TweenManager tweens;
    RectTransform& screen = scene.Element(*scene.canvas, "Screen", {0, 0}, {0, 0});
    screen.anchorMin({1, 0});
    screen.anchorMax({2, 1});

    // With linear easing the halfway values are averages: the minimum x stands at (1 + 0) / 2 =
    // 0.5 and the maximum x at (2 + 1) / 2 = 1.5.
    TweenHandle min = TweenAnchorMin(screen, {0, 0}, 1.0f, tweens).SetEase(Ease::Linear);
    TweenHandle max = TweenAnchorMax(screen, {1, 1}, 1.0f, tweens).SetEase(Ease::Linear);
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(screen.anchorMin(), glm::vec2(0.5f, 0));
    EXPECT_EQ(screen.anchorMax(), glm::vec2(1.5f, 1));
    Canvas::ForceUpdateCanvases(scene.world);
    EXPECT_NEAR(screen.WorldBounds().x, 270.0f, 1e-3f) << "half a screen to the right";

    // Both tweens have half their time left here, so the next update would write to a destroyed
    // element if they did not end with it.
    scene.world.DestroyImmediate(screen.gameObject());
    tweens.Update(0.5f, 0.5f);
    EXPECT_FALSE(min.IsActive());
    EXPECT_FALSE(max.IsActive());
}

TEST(RectTransformTweens, MoveOneAxisOfTheAnchoredPosition) {
    CanvasTestScene scene;
    TweenManager tweens;
    RectTransform& bubble = scene.Element(*scene.canvas, "Bubble", {10, 20}, {5, 5});

    TweenAnchoredPositionY(bubble, 50.0f, 0.3f, tweens);
    tweens.Update(0.3f, 0.3f);

    EXPECT_EQ(bubble.anchoredPosition(), glm::vec2(10, 50));
}

}  // namespace
}  // namespace engine
