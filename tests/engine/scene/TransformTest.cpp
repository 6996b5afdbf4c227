/*
 * Places objects in small hierarchies and compares their world-space values with results worked
 * out by hand. Local values are set on parents and children, then read back through position,
 * rotation, right and lossyScale, which combine the whole chain of ancestors. Several tests read a
 * value before changing an ancestor, so that a cached result would show up if it were not
 * refreshed. Most rotations are quarter turns, which keep the expected vectors on the axes.
 */
#include "engine/scene/Transform.hpp"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Rotation.hpp"
#include "engine/scene/World.hpp"

namespace {

// Compares each component separately, so a failure names the axis that is off; the tolerance
// absorbs float rounding from the rotations.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Same rotation, whichever sign the quaternion carries.
void ExpectSameRotation(const glm::quat& actual, const glm::quat& expected) {
    // q and -q describe the same rotation, and for unit quaternions the dot product is then 1 or
    // -1. Taking the absolute value accepts both.
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f);
}

}  // namespace

TEST(TransformTest, WorldPlacementComposesTheParentsTranslationRotationAndScale) {
    engine::World world;
    auto& parent = world.CreateObject("parent");
    parent.transform().localPosition({10.0f, 0.0f, 0.0f});
    parent.transform().localRotation(engine::Rotation::Euler(0.0f, 0.0f, 90.0f));
    parent.transform().localScale({2.0f, 2.0f, 2.0f});
    auto& child = parent.CreateChild("child");
    child.transform().localPosition({1.0f, 0.0f, 0.0f});
    child.transform().localRotation(engine::Rotation::Euler(0.0f, 0.0f, 90.0f));

    // Scale comes first, then rotation, then translation: (1, 0, 0) doubles to (2, 0, 0), turns by
    // 90 degrees about z to (0, 2, 0), and moves by (10, 0, 0) to (10, 2, 0).
    ExpectNear(child.transform().position(), {10.0f, 2.0f, 0.0f});
    // The two quarter turns add up to 180 degrees about z, so the child's +x points along world
    // -x.
    ExpectNear(child.transform().right(), {-1.0f, 0.0f, 0.0f});
    ExpectNear(child.transform().lossyScale(), {2.0f, 2.0f, 2.0f});
    ExpectNear(child.transform().InverseTransformPoint(child.transform().TransformPoint({1.0f, 2.0f, 3.0f})),
               {1.0f, 2.0f, 3.0f});
    // A vector takes rotation and scale but no translation, hence length 2; a direction takes the
    // rotation alone and keeps length 1.
    ExpectNear(child.transform().TransformVector({1.0f, 0.0f, 0.0f}), {-2.0f, 0.0f, 0.0f});
    ExpectNear(child.transform().TransformDirection({1.0f, 0.0f, 0.0f}), {-1.0f, 0.0f, 0.0f});
}

TEST(TransformTest, SettingWorldValuesUnderATransformedParentRoundTrips) {
    engine::World world;
    auto& parent = world.CreateObject("parent");
    parent.transform().localPosition({1.0f, 2.0f, 3.0f});
    parent.transform().localRotation(engine::Rotation::Euler(30.0f, 45.0f, 60.0f));
    parent.transform().localScale({2.0f, 2.0f, 2.0f});
    auto& child = parent.CreateChild("child");
    const glm::quat target = engine::Rotation::Euler(-21.0f, 0.1f, 0.0f);

    // The setters take world values, so they have to be converted through the parent's inverse
    // before they are stored locally. The looser tolerance below allows for the rounding of that
    // trip there and back.
    child.transform().position({-4.0f, 5.0f, 6.0f});
    child.transform().rotation(target);

    ExpectNear(child.transform().position(), {-4.0f, 5.0f, 6.0f}, 1e-4f);
    ExpectSameRotation(child.transform().rotation(), target);
}

TEST(TransformTest, ACachedChildFollowsWhenAnAncestorMoves) {
    engine::World world;
    auto& root = world.CreateObject("root");
    auto& middle = root.CreateChild("middle");
    auto& leaf = middle.CreateChild("leaf");
    leaf.transform().localPosition({0.0f, 1.0f, 0.0f});
    // This read comes before any ancestor moves, so the leaf has a computed world position that
    // the next change must invalidate.
    ExpectNear(leaf.transform().position(), {0.0f, 1.0f, 0.0f});

    root.transform().position({5.0f, 0.0f, 0.0f});
    ExpectNear(leaf.transform().position(), {5.0f, 1.0f, 0.0f});
    // Scaling the middle object stretches the leaf's local offset of 1 along y to 3; the root's x
    // of 5 is untouched.
    middle.transform().localScale({1.0f, 3.0f, 1.0f});
    ExpectNear(leaf.transform().position(), {5.0f, 3.0f, 0.0f});

    // A clean object moved under a stale parent must go stale with it.
    auto& other = world.CreateObject("other");
    other.transform().position({0.0f, 0.0f, 7.0f});
    // Reading the leaf brings it up to date, while the other object has been moved and not read
    // since. That is the mix the reparenting below needs, so this line must stay before SetParent.
    ExpectNear(leaf.transform().position(), {5.0f, 3.0f, 0.0f});
    // Passing false keeps the local offset (0, 1, 0), so under the other object at z = 8 the leaf
    // ends at (0, 1, 8).
    leaf.SetParent(&other, false);
    other.transform().position({0.0f, 0.0f, 8.0f});
    ExpectNear(leaf.transform().position(), {0.0f, 1.0f, 8.0f});
}

// The parameter is SetParent's second argument; the suite instantiation below runs the test with
// false and with true.
class SetParentTest : public ::testing::TestWithParam<bool> {};

TEST_P(SetParentTest, KeepsEitherTheWorldPlacementOrTheLocalValues) {
    const bool worldPositionStays = GetParam();
    engine::World world;
    auto& parent = world.CreateObject("parent");
    parent.transform().localPosition({10.0f, 0.0f, 0.0f});
    parent.transform().localRotation(engine::Rotation::Euler(0.0f, 0.0f, 90.0f));
    parent.transform().localScale({2.0f, 2.0f, 2.0f});
    auto& object = world.CreateObject("object");
    object.transform().localPosition({1.0f, 1.0f, 0.0f});

    object.SetParent(&parent, worldPositionStays);

    if (worldPositionStays) {
        // The local values must change to cancel the parent's offset, quarter turn and scale of 2,
        // so that the object looks unmoved in the world.
        ExpectNear(object.transform().position(), {1.0f, 1.0f, 0.0f});
        ExpectNear(object.transform().lossyScale(), {1.0f, 1.0f, 1.0f});
        ExpectSameRotation(object.transform().rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    } else {
        ExpectNear(object.transform().localPosition(), {1.0f, 1.0f, 0.0f});
        // With local (1, 1, 0) kept, the parent doubles it to (2, 2, 0), turns it to (-2, 2, 0)
        // and adds (10, 0, 0), which gives (8, 2, 0).
        ExpectNear(object.transform().position(), {8.0f, 2.0f, 0.0f});
    }
}

INSTANTIATE_TEST_SUITE_P(WorldPositionStays, SetParentTest, ::testing::Bool());

TEST(TransformTest, RotatesAboutLocalOrWorldAxesAndAboutAPoint) {
    engine::World world;
    auto& object = world.CreateObject("object");
    const glm::quat tilted =
        engine::Rotation::Euler(90.0f, 0.0f, 0.0f);  // local +y now points along world +z

    object.transform().localRotation(tilted);
    // About the object's own y axis, which the tilt has laid along world +z, so +x turns to +y.
    object.transform().Rotate({0.0f, 1.0f, 0.0f}, 90.0f, engine::Space::Self);
    ExpectNear(object.transform().right(), {0.0f, 1.0f, 0.0f});

    // The tilt is set again so that both variants start from the same rotation.
    object.transform().localRotation(tilted);
    // About world +y, a quarter turn takes +x to -z, which tells this case apart from the Self
    // case.
    object.transform().Rotate({0.0f, 1.0f, 0.0f}, 90.0f, engine::Space::World);
    ExpectNear(object.transform().right(), {0.0f, 0.0f, -1.0f});

    object.transform().rotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    object.transform().position({2.0f, 0.0f, 0.0f});
    // The object sits 1 to the right of the pivot (1, 0, 0). A quarter turn about z makes that
    // offset (0, 1, 0), so it lands on (1, 1, 0), and its own orientation turns along with it.
    object.transform().RotateAround({1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 90.0f);
    ExpectNear(object.transform().position(), {1.0f, 1.0f, 0.0f});
    ExpectNear(object.transform().right(), {0.0f, 1.0f, 0.0f});
}

TEST(TransformTest, TranslateMovesAlongLocalOrWorldAxes) {
    engine::World world;
    auto& object = world.CreateObject("object");
    object.transform().rotation(engine::Rotation::Euler(0.0f, 0.0f, 90.0f));
    // Without a space argument the move follows the local axes: local +x points along world +y
    // after the quarter turn.
    object.transform().Translate({1.0f, 0.0f, 0.0f});
    ExpectNear(object.transform().position(), {0.0f, 1.0f, 0.0f});
    object.transform().Translate({1.0f, 0.0f, 0.0f}, engine::Space::World);
    ExpectNear(object.transform().position(), {1.0f, 1.0f, 0.0f});
}
