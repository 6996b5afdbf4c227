/*
 * Plays colour and fade tweens on two small types: one with a colour and a lifetime token, one
 * with an alpha property beside its colour. The tests start a tween on the fixture's manager,
 * advance it with Step and then read the object's fields directly.
 */
#include "engine/tween/ColorTweens.hpp"

#include <memory>

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Sprite {
    Color tint{1.0f, 0.0f, 0.0f, 1.0f};
    int sets = 0;
    std::shared_ptr<int> alive = std::make_shared<int>(0);

    Color color() const { return tint; }
    void color(const Color& value) {
        tint = value;
        // Counting writes tells a stopped tween from one that goes on writing.
        ++sets;
    }
    std::weak_ptr<const void> AliveToken() const { return alive; }
};

struct Group {
    float opacity = 1.0f;
    float alpha() const { return opacity; }
    void alpha(float value) { opacity = value; }
    Color color() const { return Color::White(); }
    void color(const Color&) { FAIL() << "a fade of a group goes through its alpha"; }
};

class ColorTweensTest : public testing::Test {
protected:
    void Step(float seconds) { manager.Update(seconds, seconds); }
    TweenManager manager;
};

TEST_F(ColorTweensTest, FadeMovesOnlyAlphaAndLeavesTheOtherChannelsFree) {
    Sprite sprite;
    TweenFade(sprite, 0.0f, 1.0f, manager).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_EQ(sprite.tint, Color(1.0f, 0.0f, 0.0f, 0.5f));
    // The fade has to read the current colour whenever it writes; one that wrote back the colour
    // captured at its start would reset green to 0 here.
    sprite.tint.g = 0.25f;  // someone recolours it mid-fade
    Step(0.5f);
    EXPECT_EQ(sprite.tint, Color(1.0f, 0.25f, 0.0f, 0.0f));
}

TEST_F(ColorTweensTest, ColorTweenReachesTheColourAndTargetsTheObject) {
    Sprite sprite;
    TweenHandle tween = TweenColor(sprite, Color::Black(), 1.0f, manager);
    Step(1.0f);
    EXPECT_EQ(sprite.tint, Color::Black());
    TweenColor(sprite, Color::White(), 1.0f, manager);
    // The tween to black ended in the step above, so the one to white is the single tween counted.
    EXPECT_EQ(manager.KillTweensOf(&sprite), 1);
}

TEST_F(ColorTweensTest, OwnAlphaPropertyIsPreferred) {
    Group group;
    TweenFade(group, 0.0f, 1.0f, manager);
    Step(1.0f);
    EXPECT_EQ(group.opacity, 0.0f);
}

TEST_F(ColorTweensTest, ObjectWithAnAliveTokenIsLinked) {
    Sprite sprite;
    TweenHandle tween = TweenFade(sprite, 0.0f, 1.0f, manager);
    Step(0.25f);
    const int sets = sprite.sets;
    // Dropping the last strong reference expires the token while the sprite itself still exists,
    // so a late write would show up in the count instead of touching freed memory.
    sprite.alive.reset();
    Step(0.25f);
    EXPECT_EQ(sprite.sets, sets);
    EXPECT_FALSE(tween.IsActive());
}

}  // namespace
}  // namespace engine
