/*
 * Runs two attention effects, a glint that sweeps a stripe across a widget and a pulse that scales
 * a button, against a simulated clock. The fixture puts its own view config in place before the
 * world starts, so each expectation can be worked out from the short timings set there. Each test
 * then advances time with Run and reads the stripe's anchors or the object's scale, with no
 * rendering. Switching a component or its object off is the other half of each case.
 */
#include <gtest/gtest.h>

#include "tests/shell/config/FakeViewConfig.hpp"
#include "tests/ui/UiTestWorld.hpp"
#include "ui/attention/HighlightGlint.hpp"
#include "ui/attention/HighlightScaleBounce.hpp"

namespace {

class AttentionAnimationsTest : public ::testing::Test {
protected:
    AttentionAnimationsTest() {
        view.glintDelay = 2.0f;
        view.glintDuration = 0.5f;
        view.scaleBounce = 1.1f;
        view.scaleBounceDuration = 0.5f;
        ui.Config().ReplaceViewConfig(&view);
        ui.Start();
    }

    // Declared ahead of the world because the config is given this object's address: members are
    // destroyed in reverse order, so the view config outlives the world that points to it.
    FakeViewConfig view;
    uitest::UiTestWorld ui;
};

TEST_F(AttentionAnimationsTest, AGlintSweepsOnceEveryDelayPlusDuration) {
    engine::GameObject& widget = ui.world.CreateObject("Widget", ui.canvas);
    engine::RectTransform::Ensure(widget);
    HighlightGlint* glint = nullptr;
    engine::RectTransform* stripe = nullptr;
    {
        engine::World::BuildScope scope(ui.world);
        stripe = &engine::RectTransform::Ensure(ui.world.CreateObject("Stripe", &widget));
        stripe->sizeDelta({20.0f, 100.0f});
        glint = &widget.AddComponent<HighlightGlint>(ui.contexts());
        glint->_glintStripe = stripe;
    }
    // The stripe counts as sweeping only strictly between the edges; resting at 0 or at 1 both
    // read as waiting.
    const auto sweeping = [&] { return stripe->anchorMin().x > 0.0f && stripe->anchorMin().x < 1.0f; };
    ui.Run(1.9);
    EXPECT_FALSE(sweeping()) << "waiting out the delay";
    // One loop is 2.0 s of delay plus 0.5 s of sweep, so 2.2 s lies 0.2 s into the first sweep.
    ui.Run(0.3);
    EXPECT_TRUE(sweeping());
    ui.Run(0.5);  // 2.7 s: the second loop's delay
    EXPECT_FALSE(sweeping());
    // The second loop starts at 2.5 s and its sweep runs from 4.5 s to 5.0 s, so 4.75 s is the
    // middle of it.
    ui.Run(2.05);  // 4.75 s: the second sweep
    EXPECT_TRUE(sweeping());

    glint->enabled(false);
    EXPECT_FALSE(stripe->gameObject().activeSelf());
}

TEST_F(AttentionAnimationsTest, StoppingAVisiblePulseEasesBackAndAnInvisibleOneSnapsBack) {
    engine::GameObject& button = ui.world.CreateObject("Button", ui.canvas);
    auto& pulse = button.AddComponent<HighlightScaleBounce>(ui.contexts());
    ui.Run(0.25);
    EXPECT_GT(button.transform().localScale().x, 1.0f);

    // Only the component goes off here and the button stays visible, so the scale has to come down
    // over several frames; line by line the checks catch it part-way, then at exactly 1.
    pulse.enabled(false);
    const float stopped = button.transform().localScale().x;
    ui.Run(0.1);
    EXPECT_LT(button.transform().localScale().x, stopped);
    EXPECT_GT(button.transform().localScale().x, 1.0f) << "easing back";
    ui.Run(0.5);
    EXPECT_FLOAT_EQ(button.transform().localScale().x, 1.0f);

    pulse.enabled(true);
    ui.Run(0.25);
    // Here the whole object goes inactive in mid-pulse, and the scale is read without running
    // another frame.
    button.SetActive(false);
    EXPECT_FLOAT_EQ(button.transform().localScale().x, 1.0f) << "snapped back at once";
}

TEST_F(AttentionAnimationsTest, WithoutStartOnEnableItStaysStillButStillStops) {
    engine::GameObject& widget = ui.world.CreateObject("Widget", ui.canvas);
    engine::RectTransform* stripe = nullptr;
    {
        engine::World::BuildScope scope(ui.world);
        stripe = &engine::RectTransform::Ensure(ui.world.CreateObject("Stripe", &widget));
        auto& glint = widget.AddComponent<HighlightGlint>(ui.contexts());
        glint._glintStripe = stripe;
        glint._startOnEnable = false;
    }
    const glm::vec2 still = stripe->anchorMin();
    ui.Run(3.0);
    EXPECT_EQ(stripe->anchorMin(), still);
    // Nothing was ever started, yet disabling must still hide the stripe, as it does after a
    // running glint.
    widget.GetComponent<HighlightGlint>()->enabled(false);
    EXPECT_FALSE(stripe->gameObject().activeSelf());
}

}  // namespace
