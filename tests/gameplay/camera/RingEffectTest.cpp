/*
 * Plays the two-ring goal effect and follows it through time. Play puts both rings at their start
 * scale and colour and emits the particles at once, and the default tweens, advanced by Step, then
 * grow and fade the rings. The checks depend on the durations set in the fixture, so changing
 * those means recounting the steps.
 */
#include "gameplay/camera/RingEffect.hpp"

#include <gtest/gtest.h>
#include <glm/vec3.hpp>

#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/gameplay/camera/CameraTestSupport.hpp"

namespace {

class RingEffectTest : public CameraTest {
protected:
    RingEffectTest() {
        _effect.Ring1StartScale = glm::vec3(0.4f);
        _effect.Ring1EndScale = glm::vec3(1.4f);
        _effect.Ring1ScaleDuration = 0.5f;
        _effect.Ring2StartScale = glm::vec3(0.4f);
        _effect.Ring2EndScale = glm::vec3(1.9f);
        _effect.Ring2ScaleDuration = 0.6f;
        // The second ring ends at 0.1 + 0.6 = 0.7 seconds, the first already at 0.5.
        _effect.Ring2Delay = 0.1f;
        // Particles live long enough to be counted after the burst.
        _effect.ParticleSystem->startLifetime({5.0f, 5.0f});
    }

    engine::SpriteRenderer& ring1() { return *_effect.Ring1Sprite.get(); }
    engine::SpriteRenderer& ring2() { return *_effect.Ring2Sprite.get(); }

    engine::GameObject& _goal = _world.CreateObject("Goal");
    RingEffect& _effect = RingEffect::Create(_goal);
    const engine::Color _marble{0.2f, 0.4f, 0.9f, 1.0f};
};

TEST_F(RingEffectTest, RingsAreHiddenUntilPlayed) {
    EXPECT_EQ(ring1().alpha(), 0.0f);
    EXPECT_EQ(ring2().alpha(), 0.0f);
}

TEST_F(RingEffectTest, RingsGrowAndFlashInTheMarbleColourTheSecondLaterAndParticlesBurst) {
    _effect.Play(_marble);
    // The marble's own alpha of 1 is replaced by the flash's starting alpha of 0.3.
    EXPECT_EQ(ring1().color(), engine::Color(0.2f, 0.4f, 0.9f, 0.3f));
    EXPECT_EQ(ring2().transform().localScale(), glm::vec3(0.4f));
    EXPECT_EQ(_effect.ParticleSystem->particleCount(), RingEffect::ParticleCount);

    Step(0.05f);
    EXPECT_GT(ring1().transform().localScale().x, 0.4f);
    EXPECT_GT(ring1().alpha(), 0.3f);
    // Still in its delay.
    EXPECT_EQ(ring2().transform().localScale(), glm::vec3(0.4f));
    EXPECT_FLOAT_EQ(ring2().alpha(), 0.3f);

    // Now 0.25 seconds in, 0.15 past the second ring's delay.
    Steps(4, 0.05f);
    EXPECT_GT(ring2().transform().localScale().x, 0.4f);

    // Reaches 0.75 seconds in total, just beyond the 0.7 at which the second ring ends.
    Steps(10, 0.05f);
    EXPECT_EQ(ring1().transform().localScale(), glm::vec3(1.4f));
    EXPECT_EQ(ring1().alpha(), 0.0f);
    EXPECT_EQ(ring2().transform().localScale(), glm::vec3(1.9f));
    EXPECT_EQ(ring2().alpha(), 0.0f);
    // Fading changes alpha alone; the marble's colour stays on the hidden ring.
    EXPECT_EQ(ring1().color().b, 0.9f);
}

TEST_F(RingEffectTest, PlayingAgainRestartsFromTheStart) {
    _effect.Play(_marble);
    Steps(4, 0.05f);

    _effect.Play(engine::Color(1.0f, 0.0f, 0.0f));
    // A step of no length runs the tweens without moving them on. If those of the first Play were
    // still alive, they would write their later scale and colour over the restart.
    Step(0.0f);

    EXPECT_EQ(ring1().transform().localScale(), glm::vec3(0.4f));
    EXPECT_EQ(ring1().color(), engine::Color(1.0f, 0.0f, 0.0f, 0.3f));
}

TEST_F(RingEffectTest, DestroyingTheGoalMidEffectEndsItsTweens) {
    _effect.Play(_marble);
    Step(0.05f);
    // Guards the final check, which would pass for nothing if no tween had been started.
    ASSERT_GT(engine::TweenManager::Default().ActiveCount(), 0);

    _world.Destroy(_goal);
    Steps(2, 0.05f);

    // The manager is shared by all tests, so a tween left here would go on into the next one.
    EXPECT_EQ(engine::TweenManager::Default().ActiveCount(), 0);
}

TEST_F(RingEffectTest, EffectWithoutItsRingsStillBursts) {
    // The rings go missing in two ways: one object is destroyed while the effect still refers to
    // it, the other reference is cleared. Play and the following tween steps must cope with both.
    _world.DestroyImmediate(*_goal.FindChild("RingEffect/Ring1"));
    _effect.Ring2Sprite = nullptr;

    _effect.Play(_marble);
    Steps(3, 0.05f);

    EXPECT_EQ(_effect.ParticleSystem->particleCount(), RingEffect::ParticleCount);
}

}  // namespace
