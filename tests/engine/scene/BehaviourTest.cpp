/*
 * Checks when a behaviour receives Awake, OnEnable, Start, the update callbacks and OnDisable. A
 * Probe writes each callback to a shared log as its name, a dot and the callback, and the tests
 * compare that log after switching objects or behaviours and stepping frames. Awake and OnEnable
 * arrive within the call that activates the behaviour, while Start waits for the next frame and
 * comes just before the first updates.
 */
#include "engine/scene/Behaviour.hpp"

#include <gtest/gtest.h>

#include "SceneTestSupport.hpp"
#include "engine/scene/World.hpp"

using scenetest::FrameFixture;
using scenetest::Log;
using scenetest::Only;
using scenetest::Probe;

TEST(BehaviourTest, AddedToAnActiveObjectItAwakesAndEnablesAtOnce) {
    engine::World world;
    Log log;
    auto& probe = world.CreateObject("a").AddComponent<Probe>(log, "a");
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable"}));
    EXPECT_TRUE(probe.isActiveAndEnabled());
}

TEST(BehaviourTest, OnAnInactiveObjectItAwakesOnlyWhenTheObjectBecomesActive) {
    engine::World world;
    Log log;
    auto& parent = world.CreateObject("parent");
    parent.SetActive(false);
    auto& child = parent.CreateChild("child");
    // The child is not switched off itself; its inactive parent alone holds the callbacks back.
    auto& probe = child.AddComponent<Probe>(log, "child");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(probe.isActiveAndEnabled());

    // Awake comes with the first activation only, whereas OnEnable and OnDisable follow every
    // switch.
    parent.SetActive(true);
    parent.SetActive(false);
    parent.SetActive(true);

    EXPECT_EQ(log, (Log{"child.Awake", "child.OnEnable", "child.OnDisable", "child.OnEnable"}));
}

TEST(BehaviourTest, ADisabledBehaviourAwakesButStartsAndUpdatesOnlyOnceEnabled) {
    FrameFixture f;
    Log log;
    auto& object = f.world.CreateObject("a");
    Probe* probe = nullptr;
    {
        // The scope holds the callbacks back until it closes, so the probe can be disabled first.
        // Without it, AddComponent would log a.OnEnable at once.
        engine::World::BuildScope scope(f.world);
        probe = &object.AddComponent<Probe>(log, "a");
        probe->enabled(false);
    }
    f.Step();
    EXPECT_EQ(log, (Log{"a.Awake"}));

    probe->enabled(true);
    f.Step();
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));

    probe->enabled(false);
    f.Step();
    // OnDisable is still the last entry after a whole frame, so the disabled probe got no update.
    EXPECT_EQ(log.back(), "a.OnDisable");
}

// A pooled object waits inactive for many frames and may be switched on and off within one: it starts
// once, before its first update, and only while it is on.
TEST(BehaviourTest, AnObjectWaitingInactiveStartsOnceWhenItIsFinallyActive) {
    FrameFixture f;
    Log log;
    auto& object = f.world.CreateObject("a");
    object.AddComponent<Probe>(log, "a");
    object.SetActive(false);
    for (int i = 0; i < 5; ++i) f.Step();
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.OnDisable"}));

    object.SetActive(true);
    // Switched on and off again between two frames: this logs an enable and a disable, but the
    // step that follows must not start the probe.
    object.SetActive(false);
    f.Step();
    object.SetActive(true);
    f.Step();
    f.Step();
    EXPECT_EQ(Only(log, "a.Start"), (Log{"a.Start"}));
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.OnDisable", "a.OnEnable",
                        "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate", "a.FixedUpdate", "a.Update",
                        "a.LateUpdate"}));
}

TEST(BehaviourTest, ABehaviourCreatedDuringUpdateStartsAndUpdatesFromTheNextFrame) {
    FrameFixture f;
    Log log;
    auto& spawner = f.world.CreateObject("spawner").AddComponent<Probe>(log, "spawner");
    spawner.onUpdate = [&](Probe& self) {
        // Limits the spawning to one frame; otherwise the second step would add another "late" and
        // its entries to the log.
        if (self.world().time().frameCount() == 1) {
            self.world().CreateObject("late").AddComponent<Probe>(log, "late");
        }
    };

    f.Step();
    // The new probe awakes within the running frame but gets not even that frame's LateUpdate.
    EXPECT_EQ(Only(log, "late"), (Log{"late.Awake", "late.OnEnable"}));
    f.Step();
    EXPECT_EQ(Only(log, "late"), (Log{"late.Awake", "late.OnEnable", "late.Start", "late.FixedUpdate",
                                      "late.Update", "late.LateUpdate"}));
}

TEST(BehaviourTest, CallbacksFollowCreationOrderNotTheHierarchy) {
    FrameFixture f;
    Log log;
    auto& first = f.world.CreateObject("first");
    auto& second = f.world.CreateObject("second");
    // The probes are added in the reverse order of their objects: b goes to the second object
    // before a goes to the first. The expected order therefore follows the creation of the
    // behaviours, not that of the objects.
    second.AddComponent<Probe>(log, "b");
    first.AddComponent<Probe>(log, "a");
    second.SetAsFirstSibling();
    first.SetParent(&second);
    // Drops the Awake and OnEnable entries written while the scene was set up.
    log.clear();

    f.Step();

    Log updates;
    for (const auto& entry : log) {
        // The dot matters: without it, FixedUpdate and LateUpdate would match as well.
        if (entry.ends_with(".Update")) {
            updates.push_back(entry);
        }
    }
    EXPECT_EQ(updates, (Log{"b.Update", "a.Update"}));
}

TEST(BehaviourTest, OnEnableThatDisablesItselfIsFollowedByOnDisable) {
    engine::World world;
    Log log;
    auto& object = world.CreateObject("a");
    // Keeps the object inactive until the hook is set, as OnEnable would otherwise run inside
    // AddComponent, before the hook exists.
    object.SetActive(false);
    auto& probe = object.AddComponent<Probe>(log, "a");
    probe.onEnable = [](Probe& self) { self.enabled(false); };

    object.SetActive(true);

    // The disable happens inside OnEnable, yet OnDisable is logged after it and only once.
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    EXPECT_FALSE(probe.isActiveAndEnabled());
}
