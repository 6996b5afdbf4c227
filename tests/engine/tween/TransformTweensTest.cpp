/*
 * Checks the shortcuts that move, rotate, scale, punch, shake or lead a transform along a path. A
 * table pairs a function that starts a shortcut with one that judges the final pose, and a shared
 * test plays the tween between the two. Separate tests cover turns beyond a full circle, an object
 * destroyed under a running tween, and finding tweens by their transform. The fixture gives each
 * test its own world, object and manager, with a known starting pose.
 */
#include "engine/tween/TransformTweens.hpp"

#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Rotation.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"

namespace engine {
namespace {

// Allows for rounding in interpolated or parent-relative values; rows that must land exactly on a
// value use == instead.
bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(a, b) < 1e-5f;
}
// A quaternion and its negation are the same rotation, hence the absolute value. For unit
// quaternions the dot product is the cosine of half the angle between them, so this threshold
// accepts about half a degree.
bool SameRotation(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f;
}

// The three components differ, so a shortcut that writes the wrong axis cannot pass by
// coincidence.
const glm::vec3 kStart(1.0f, 2.0f, -0.18f);
const glm::quat kStartRotation = Rotation::Euler(0.0f, 0.0f, 30.0f);

struct ShortcutCase {
    const char* name;
    std::function<TweenHandle(Transform&, TweenManager&)> start;
    // Sees the transform after the tween has ended, so it can judge the final pose but not the way
    // there.
    std::function<bool(const Transform&)> ended;
};

class TransformTweensTest : public testing::Test {
protected:
    // Members are initialised in the order of their declarations, not of this list, so `world` has
    // to stay declared before `object`, and `object` before `transform`.
    TransformTweensTest() : object(world.CreateObject("marble")), transform(object.transform()) {
        transform.localPosition(kStart);
        transform.localRotation(kStartRotation);
    }

    World world;
    GameObject& object;
    Transform& transform;
    TweenManager manager;
};

class TransformShortcutTest : public TransformTweensTest, public testing::WithParamInterface<ShortcutCase> {};

TEST_P(TransformShortcutTest, EndsWhereItShould) {
    TweenHandle tween = GetParam().start(transform, manager);
    // 40 steps of 0.05 make 2 seconds, twice the longest duration in the table, so a row with a
    // longer tween needs more steps.
    for (int i = 0; i < 40; ++i) {
        manager.Update(0.05f, 0.05f);
    }
    EXPECT_TRUE(GetParam().ended(transform));
    EXPECT_FALSE(tween.IsActive());
}

INSTANTIATE_TEST_SUITE_P(
    Shortcuts, TransformShortcutTest,
    testing::Values(
        ShortcutCase{"Move",
                     [](Transform& t, TweenManager& m) {
                         return TweenMove(t, {3, 4, 5}, 1.0f, m);
                     },
                     [](const Transform& t) {
                         return Near(t.position(), {3, 4, 5});
                     }},
        ShortcutCase{"MoveZKeepsXAndY",
                     [](Transform& t, TweenManager& m) { return TweenMoveZ(t, -1.0f, 1.0f, m); },
                     [](const Transform& t) {
                         // x and y are compared with the starting pose as well, which catches a
                         // shortcut that overwrites the whole position.
                         return Near(t.position(), {1, 2, -1});
                     }},
        ShortcutCase{"LocalMoveX",
                     [](Transform& t, TweenManager& m) { return TweenLocalMoveX(t, 0.0f, 1.0f, m); },
                     [](const Transform& t) {
                         return Near(t.localPosition(), {0, 2, -0.18f});
                     }},
        ShortcutCase{
            "LocalRotate",
            [](Transform& t, TweenManager& m) {
                // From 30 degrees the shortest way to -10 is 40 degrees back through zero.
                return TweenLocalRotate(t, glm::vec3(0, 0, -10), 1.0f, RotateMode::Shortest, m);
            },
            [](const Transform& t) { return SameRotation(t.localRotation(), Rotation::Euler(0, 0, -10)); }},
        ShortcutCase{"Scale", [](Transform& t, TweenManager& m) { return TweenScale(t, 1.1f, 0.5f, m); },
                     [](const Transform& t) { return Near(t.localScale(), glm::vec3(1.1f)); }},
        ShortcutCase{"PunchPositionReturns",
                     [](Transform& t, TweenManager& m) {
                         // The return is compared with ==, because even a small error left by one
                         // punch would add up over repeated ones.
                         return TweenPunchPosition(t, {0, 0, -0.03f}, 0.2f, 10, 1.0f, m);
                     },
                     [](const Transform& t) { return t.localPosition() == kStart; }},
        ShortcutCase{"PunchRotationReturns",
                     [](Transform& t, TweenManager& m) {
                         // The pose starts at 30 degrees, so a punch that came back to no rotation
                         // instead of its start would fail.
                         return TweenPunchRotation(t, {0, 0, 20}, 0.5f, 10, 1.0f, m);
                     },
                     [](const Transform& t) { return SameRotation(t.localRotation(), kStartRotation); }},
        ShortcutCase{"ShakePositionReturns",
                     [](Transform& t, TweenManager& m) {
                         return TweenShakePosition(t, 0.2f, glm::vec3(0.03f), 30, 90.0f, true, m);
                     },
                     [](const Transform& t) { return t.localPosition() == kStart; }},
        ShortcutCase{"LocalPath",
                     [](Transform& t, TweenManager& m) {
                         // The first point equals the current position, so the path is in effect
                         // one unit up y.
                         return TweenLocalPath(t, {kStart, kStart + glm::vec3(0, 1, 0)}, 1.0f,
                                               PathType::CatmullRom, 10, m);
                     },
                     [](const Transform& t) { return t.localPosition() == kStart + glm::vec3(0, 1, 0); }}),
    [](const testing::TestParamInfo<ShortcutCase>& info) { return std::string(info.param.name); });

TEST_F(TransformTweensTest, EulerModeKeepsTurnsBeyondAFullCircle) {
    // The quaternion constructor takes w first, so this is the identity and the angles below count
    // from zero.
    transform.localRotation(glm::quat(1, 0, 0, 0));
    // Half of 450 is 225. Taking the shortest way would reduce 450 to 90 and stand at 45 by then.
    TweenLocalRotate(transform, glm::vec3(0, 0, 450), 1.0f, RotateMode::Euler, manager).SetEase(Ease::Linear);
    manager.Update(0.5f, 0.5f);
    EXPECT_TRUE(SameRotation(transform.localRotation(), Rotation::Euler(0, 0, 225)));
}

TEST_F(TransformTweensTest, TweenDiesWithItsSceneObject) {
    TweenHandle tween = TweenMove(transform, {3, 4, 5}, 1.0f, manager);
    manager.Update(0.25f, 0.25f);
    // The tween is a quarter done, so both the next update and the explicit Complete meet a tween
    // whose transform is gone.
    world.DestroyImmediate(object);  // the sanitizer reports any later touch of the transform
    manager.Update(0.25f, 0.25f);
    // On a live tween this would write the end value; here it must not write at all.
    tween.Complete();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TransformTweensTest, TransformIsTheTargetOfItsTweens) {
    TweenMove(transform, {3, 4, 5}, 1.0f, manager);
    TweenScale(transform, 2.0f, 1.0f, manager);
    // Both tweens are found by the transform's address although they drive different properties,
    // and the result is the number killed.
    EXPECT_EQ(manager.KillTweensOf(&transform), 2);
}

}  // namespace
}  // namespace engine
