/*
 * Checks when the skin button asks for attention and that a tap on it opens the skin screen. The
 * fixture registers a small button template, and Build instantiates it on the canvas once the
 * world has started. Tests then change the balance or a skin's flags, run a few frames, and read
 * the outcome from whether the animation is enabled.
 */
#include "gameplay/skins/SkinButton.hpp"

#include <string>

#include <gtest/gtest.h>

#include "engine/canvas/Image.hpp"
#include "model/game/GameMatcher.hpp"
#include "tests/gameplay/skins/SkinScreenWorld.hpp"
#include "ui/buttons/UiImageButton.hpp"
#include "ui/elements/UiImage.hpp"

namespace {

using skinscreentest::SkinScreenWorld;

// Counts its runs; stands for the button's pulse.
class CountingAnimation : public UiAnimation {
public:
    void StartAnimation() override { ++starts; }
    void StopAnimation() override {}
    int starts = 0;
};

class SkinButtonTest : public ::testing::Test {
protected:
    SkinButtonTest() {
        // The lambda runs at Instantiate, not here. It wires by hand the button, its hit area and
        // the animation that SkinButton works on.
        world.ui.Template("SkinButtonView", [this](engine::GameObject& root) {
            auto& image = root.AddComponent<engine::Image>();
            root.AddComponent<UiElement>(world.ui.contexts());
            auto& hit = root.AddComponent<UiImage>();
            hit.Image = &image;
            auto& button = root.AddComponent<UiImageButton>();
            button.HitArea = &hit;
            auto& skins = root.AddComponent<SkinButton>(world.ui.contexts());
            skins._button = &button;
            skins._animations.push_back(&root.AddComponent<CountingAnimation>());
        });
    }
    // The tests call this after world.Start, so the balance is already set when the button has its
    // first frame.
    void Build() {
        engine::GameObject* object =
            world.ui.world.templates().Instantiate("SkinButtonView", world.ui.canvas);
        button = object->GetComponent<SkinButton>();
        animation = object->GetComponent<CountingAnimation>();
        world.ui.Tick();
    }
    bool attention() const { return animation->enabled(); }

    SkinScreenWorld world;
    SkinButton* button = nullptr;
    CountingAnimation* animation = nullptr;
};

TEST_F(SkinButtonTest, PulsesExactlyWhileASkinIsNewOrAffordable) {
    world.Start(0);
    Build();
    EXPECT_FALSE(attention()) << "a fresh install has nothing new and nothing affordable";

    // The cheapest coin skin costs 300, so 300 must pulse and 299 must not: a balance equal to the
    // price is enough.
    world.game().ReplaceCurrency(300);
    world.ui.Tick();
    EXPECT_TRUE(attention()) << "the first coin skin can be bought";
    world.game().ReplaceCurrency(299);
    world.ui.Run(2.0 / 60.0);
    EXPECT_FALSE(attention());

    // The balance is still 299, so the unseen skin is the only reason left to pulse.
    world.skin("Sunny").isSkinUnlocked(true);  // new, never applied
    world.ui.Run(2.0 / 60.0);
    EXPECT_TRUE(attention());
    world.skin("Sunny").isSkinSeen(true);
    world.ui.Run(2.0 / 60.0);
    EXPECT_FALSE(attention());
}

TEST_F(SkinButtonTest, AlreadyFlaggedAtItsFirstFrameItPulsesFromTheStart) {
    world.Start(1000);
    Build();
    EXPECT_TRUE(attention());
    // The enabled flag alone would not show that the animation was started, so the starts are
    // counted too.
    EXPECT_GE(animation->starts, 1);
}

TEST_F(SkinButtonTest, ClickOpensThePooledSkinScreenForMarblesOnly) {
    world.Start(0);
    Build();
    world.Tap(button->gameObject());
    world.ui.Run(0.5);
    int screens = 0;
    // Counting the live screen entities, where finding one would do, also catches a single tap
    // that opens two.
    for (GameEntity* entity : world.game().GetGroup(GameMatcher::Asset()).GetEntities()) {
        if (entity->asset().Value == SkinSelectorScreenView::AssetName && !entity->isDestroyed()) {
            ++screens;
            EXPECT_TRUE(entity->isPooled());
        }
    }
    EXPECT_EQ(screens, 1);
}

}  // namespace
