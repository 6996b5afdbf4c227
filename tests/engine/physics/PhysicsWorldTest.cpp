/*
 * Checks trigger contacts, body movement, layers and overlap queries of the physics world by
 * placing spheres and advancing a manual clock. Each sphere carries a ContactLog that writes to
 * the fixture's shared log, so a contact normally leaves one entry per side and the order of
 * entries is the order of delivery. A tick runs as many fixed steps as the elapsed time allows,
 * and contacts are reported at the end of each step. The last test repeats a whole scripted scene
 * to show that it is deterministic.
 */
#include "engine/physics/PhysicsWorld.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/scene/Frame.hpp"
#include "engine/scene/ManualClock.hpp"
#include "engine/scene/Routine.hpp"
#include "engine/scene/World.hpp"

namespace {

using Log = std::vector<std::string>;

// Writes "<object>.FixedUpdate" and "<object><-<other>" for each trigger contact it is told of.
class ContactLog : public engine::Behaviour {
public:
    explicit ContactLog(Log& log) : _log(log) {}
    std::function<void(ContactLog&, engine::Collider&)> onContact;
    bool logFixedUpdate = false;

protected:
    void FixedUpdate() override {
        if (logFixedUpdate) {
            _log.push_back(gameObject().name() + ".FixedUpdate");
        }
    }
    void OnTriggerEnter(engine::Collider& other) override {
        // Logged before the callback runs, so the entry is there even when the callback switches
        // the collider off.
        _log.push_back(gameObject().name() + "<-" + other.gameObject().name());
        if (onContact) {
            onContact(*this, other);
        }
    }

private:
    Log& _log;
};

// The defaults describe a kinematic trigger of radius 0.5. Two of them touch when their centres
// are less than 1.0 apart, so the usual distance of 0.8 overlaps.
struct SphereSetup {
    bool trigger = true;
    bool body = true;
    bool kinematic = true;
    float radius = 0.5f;
    int layer = 0;
};

struct PhysicsFixture {
    // The clock and the world come first because the frame and the physics reference below are
    // initialised from them.
    engine::ManualClock clock;
    engine::World world;
    engine::Frame frame{world, clock};
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(world);
    Log log;

    engine::GameObject& Sphere(const std::string& name, glm::vec3 position, SphereSetup setup = {}) {
        engine::World::BuildScope scope(world);
        auto& object = world.CreateObject(name);
        object.transform().position(position);
        object.layer(setup.layer);
        auto& collider = object.AddComponent<engine::SphereCollider>();
        collider.radius(setup.radius);
        collider.isTrigger(setup.trigger);
        if (setup.body) {
            object.AddComponent<engine::Rigidbody>().isKinematic(setup.kinematic);
        }
        object.AddComponent<ContactLog>(log);
        return object;
    }
    // The default of 0.02 seconds makes one fixed step, so Steps(10) simulates 0.2 seconds.
    void Step(double seconds = 0.02) {
        clock.Advance(seconds);
        frame.Tick();
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
        }
    }
};

}  // namespace

TEST(PhysicsWorldTest, ObjectsCreatedOverlappingMeetOnTheFirstStepAndOnlyOnce) {
    PhysicsFixture f;
    f.Sphere("a", {0.0f, 0.0f, 0.0f});
    f.Sphere("b", {0.8f, 0.0f, 0.0f});

    f.Step();
    EXPECT_EQ(f.log, (Log{"a<-b", "b<-a"}));
    f.Steps(5);
    // The spheres still overlap, but entering is reported once per meeting. The contact count is 1
    // because it counts pairs, while the log has an entry for each side.
    EXPECT_EQ(f.log, (Log{"a<-b", "b<-a"}));
    EXPECT_EQ(f.physics.contactCount(), 1u);
}

TEST(PhysicsWorldTest, APairMeetsAgainAfterItSeparated) {
    PhysicsFixture f;
    f.Sphere("a", {0.0f, 0.0f, 0.0f});
    auto& b = f.Sphere("b", {0.8f, 0.0f, 0.0f});
    f.Step();
    // At a distance of 5 the pair is forgotten during the next step, which is what allows the
    // return to 0.5 to count as a new meeting.
    b.transform().position({5.0f, 0.0f, 0.0f});
    f.Step();
    EXPECT_EQ(f.physics.contactCount(), 0u);
    b.transform().position({0.5f, 0.0f, 0.0f});
    f.Step();
    EXPECT_EQ(f.log, (Log{"a<-b", "b<-a", "a<-b", "b<-a"}));
}

TEST(PhysicsWorldTest, ReEnablingAColliderWhileOverlappingReportsTheContactAgain) {
    PhysicsFixture f;
    f.Sphere("a", {0.0f, 0.0f, 0.0f});
    auto& b = f.Sphere("b", {0.8f, 0.0f, 0.0f});
    f.Step();
    auto* collider = b.GetComponent<engine::SphereCollider>();

    collider->enabled(false);
    collider->enabled(true);  // within one step: still forgotten
    f.Step();
    // This time the collider stays off for two whole steps, which add nothing to the log.
    collider->enabled(false);
    f.Steps(2);
    b.SetActive(false);
    // An enabled collider on an inactive object takes no part, so the third meeting is reported
    // after the object is active again and not in the step before.
    collider->enabled(true);
    f.Step();
    b.SetActive(true);
    f.Step();

    EXPECT_EQ(f.log, (Log{"a<-b", "b<-a", "a<-b", "b<-a", "a<-b", "b<-a"}));
}

TEST(PhysicsWorldTest, ContactsArriveAfterEveryFixedUpdateOfTheStepOnBothSides) {
    PhysicsFixture f;
    auto& a = f.Sphere("a", {0.0f, 0.0f, 0.0f});
    auto& b = f.Sphere("b", {0.8f, 0.0f, 0.0f});
    a.GetComponent<ContactLog>()->logFixedUpdate = true;
    b.GetComponent<ContactLog>()->logFixedUpdate = true;

    // 0.04 seconds make two fixed steps in one tick. The contact falls between them, after both
    // FixedUpdate calls of the first, and the second step adds none because the pair is still
    // touching.
    f.Step(0.04);

    EXPECT_EQ(f.log,
              (Log{"a.FixedUpdate", "b.FixedUpdate", "a<-b", "b<-a", "a.FixedUpdate", "b.FixedUpdate"}));
}

TEST(PhysicsWorldTest, NewPairsAreDeliveredInTheOrderTheCollidersWereCreated) {
    PhysicsFixture f;
    // Positions run against creation order, so that the sweep meets them the other way round.
    f.Sphere("a", {2.0f, 0.0f, 0.0f}, {.radius = 2.0f});
    f.Sphere("b", {1.0f, 0.0f, 0.0f});
    f.Sphere("c", {0.2f, 0.0f, 0.0f});

    f.Step();

    // Along x the spheres begin at 0.0 for a, 0.5 for b and -0.3 for c, and all three overlap one
    // another. The expected order follows creation instead: a with b, a with c, then b with c.
    EXPECT_EQ(f.log, (Log{"a<-b", "b<-a", "a<-c", "c<-a", "b<-c", "c<-b"}));
}

TEST(PhysicsWorldTest, AColliderSwitchedOffByAnEarlierContactMissesItsLaterPairs) {
    PhysicsFixture f;
    f.Sphere("goal", {0.0f, 0.0f, 0.0f}, {.body = false});
    auto& marble = f.Sphere("marble", {0.5f, 0.0f, 0.0f});
    f.Sphere("resting", {1.2f, 0.0f, 0.0f});
    // The marble overlaps both others: 0.5 from the goal and 0.7 from the resting sphere. The
    // goal's pair comes first by creation order, and its callback switches the marble off before
    // the second pair is delivered.
    marble.GetComponent<ContactLog>()->onContact = [](ContactLog& self, engine::Collider& other) {
        if (other.gameObject().name() == "goal") {
            self.GetComponent<engine::SphereCollider>()->enabled(false);
        }
    };

    // The second step shows that the skipped contact isn't delivered late.
    f.Steps(2);

    EXPECT_EQ(f.log, (Log{"goal<-marble", "marble<-goal"}));
}

struct PairCase {
    const char* name;
    SphereSetup a;
    SphereSetup b;
    bool ignoreLayers;
    bool reports;
};

class PairRulesTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(PairRulesTest, OnlyPairsWithATriggerAndABodyOnCollidingLayersReport) {
    const PairCase& pair = GetParam();
    PhysicsFixture f;
    // Layers 8 and 9 are set in each case, but spheres on the default layer 0 aren't affected by
    // it.
    f.physics.IgnoreLayerCollision(8, 9, pair.ignoreLayers);
    f.Sphere("a", {0.0f, 0.0f, 0.0f}, pair.a);
    f.Sphere("b", {0.8f, 0.0f, 0.0f}, pair.b);
    f.Step();
    EXPECT_EQ(!f.log.empty(), pair.reports) << pair.name;
}

// An empty setup is the default kinematic trigger. A pair reports when at least one side is a
// trigger, at least one has a body and their layers aren't set to ignore each other; the two may
// be different sides, as in "trigger without body meets body".
INSTANTIATE_TEST_SUITE_P(
    Pairs, PairRulesTest,
    ::testing::Values(
        PairCase{"two triggers with bodies", {}, {}, false, true},
        PairCase{"trigger without body meets body", {.body = false}, {}, false, true},
        PairCase{"solid dynamic body meets trigger", {.trigger = false, .kinematic = false}, {}, false, true},
        PairCase{"two solids", {.trigger = false}, {.trigger = false}, false, false},
        PairCase{"no bodies", {.body = false}, {.body = false}, false, false},
        PairCase{"ignored layers", {.layer = 8}, {.layer = 9}, true, false},
        PairCase{"other layers still meet", {.layer = 8}, {.layer = 8}, true, true}),
    [](const auto& info) {
        // GoogleTest doesn't accept spaces in these names, so "two solids" becomes "two_solids".
        // The names also have to differ from each other.
        std::string name = info.param.name;
        for (char& c : name) {
            if (c == ' ') {
                c = '_';
            }
        }
        return name;
    });

TEST(PhysicsWorldTest, DynamicBodiesMoveByTheirVelocityAndKinematicOnesStay) {
    PhysicsFixture f;
    auto& free = f.Sphere("free", {0.0f, 0.0f, 0.0f}, {.trigger = false, .kinematic = false});
    auto& held = f.Sphere("held", {10.0f, 0.0f, 0.0f});
    auto& falling = f.Sphere("falling", {20.0f, 0.0f, 0.0f}, {.trigger = false, .kinematic = false});
    free.GetComponent<engine::Rigidbody>()->velocity({1.0f, 2.0f, 0.0f});
    // The held sphere is kinematic by default, so this velocity must not move it.
    held.GetComponent<engine::Rigidbody>()->velocity({1.0f, 0.0f, 0.0f});
    falling.GetComponent<engine::Rigidbody>()->useGravity(true);
    f.physics.gravity({0.0f, -10.0f, 0.0f});

    f.Steps(10);

    const glm::vec3 moved = free.transform().position();
    // Ten steps make 0.2 seconds: x is 1 * 0.2 = 0.2 and y is 2 * 0.2 = 0.4. The world's gravity
    // leaves this body alone because useGravity wasn't switched on for it.
    EXPECT_NEAR(moved.x, 0.2f, 1e-5f);
    EXPECT_NEAR(moved.y, 0.4f, 1e-5f);
    EXPECT_EQ(held.transform().position(), glm::vec3(10.0f, 0.0f, 0.0f));
    // Gravity of -10 over 0.2 seconds gives a speed of -2.
    EXPECT_NEAR(falling.GetComponent<engine::Rigidbody>()->velocity().y, -2.0f, 1e-5f);
    EXPECT_LT(falling.transform().position().y, 0.0f);
}

TEST(PhysicsWorldTest, OverlapSphereFiltersByLayerMaskAndTriggers) {
    PhysicsFixture f;
    f.physics.SetLayerName(8, "Marbles");
    auto& marble = f.Sphere("marble", {0.0f, 0.0f, 0.0f}, {.layer = 8});
    auto& solid = f.Sphere("solid", {0.5f, 0.0f, 0.0f}, {.trigger = false});
    f.Sphere("far", {5.0f, 0.0f, 0.0f});
    engine::Collider* marbleCollider = marble.GetComponent<engine::Collider>();
    engine::Collider* solidCollider = solid.GetComponent<engine::Collider>();

    // The query sphere lies 0.2 from the marble and 0.3 from the solid, both within the combined
    // radius of 0.6. The mask then leaves the marble, and leaving out triggers leaves the solid.
    EXPECT_EQ(f.physics.OverlapSphere({0.2f, 0.0f, 0.0f}, 0.1f),
              (std::vector<engine::Collider*>{marbleCollider, solidCollider}));
    EXPECT_EQ(f.physics.OverlapSphere({0.2f, 0.0f, 0.0f}, 0.1f, f.physics.GetMask({"Marbles"})).size(), 1u);
    EXPECT_EQ(
        f.physics.OverlapSphere({0.2f, 0.0f, 0.0f}, 0.1f, engine::LayerMask::Everything(), false).size(), 1u);
    // This sphere spans 2.5 to 3.5 on x, between the solid's end at 1.0 and the far sphere's start
    // at 4.5.
    EXPECT_FALSE(f.physics.CheckSphere({3.0f, 0.0f, 0.0f}, 0.5f));
    EXPECT_EQ(f.physics.NameToLayer("Marbles"), 8);
    EXPECT_EQ(f.physics.NameToLayer("Nope"), -1);
    EXPECT_EQ(f.physics.LayerToName(5), "UI");
    // The unknown name adds no bit, so the mask is 1 + 256 = 257.
    EXPECT_EQ(f.physics.GetMask({"Default", "Nope", "Marbles"}).value(), (1 << 0) | (1 << 8));
}

TEST(PhysicsWorldTest, TheWorldRadiusGrowsWithTheObjectsScale) {
    PhysicsFixture f;
    auto& a = f.Sphere("a", {0.0f, 0.0f, 0.0f});
    f.Sphere("b", {1.5f, 0.0f, 0.0f});
    f.Step();
    EXPECT_TRUE(f.log.empty());
    // Only y is scaled although the spheres are apart on x: the sphere stays round and takes the
    // largest scale. Its radius becomes 1.5, and 1.5 + 0.5 = 2.0 now exceeds the distance of 1.5.
    a.transform().localScale({1.0f, 3.0f, 1.0f});
    f.Step();
    EXPECT_EQ(f.log, (Log{"a<-b", "b<-a"}));
}

namespace {

// A small scene with everything that depends on time: bodies, contacts, behaviours and routines.
std::vector<std::string> ScriptedRun() {
    std::vector<std::string> trace;
    PhysicsFixture f;
    auto& thrown = f.Sphere("thrown", {-3.0f, 0.0f, 0.0f}, {.trigger = false, .kinematic = false});
    // The sphere flies along x from -3 at 4 units a second, through the goal at 0 and on towards
    // the hopper, rising slightly.
    thrown.GetComponent<engine::Rigidbody>()->velocity({4.0f, 0.3f, 0.0f});
    f.Sphere("goal", {0.0f, 0.0f, 0.0f}, {.body = false});
    auto& hopper = f.Sphere("hopper", {2.0f, 0.0f, 0.0f});
    hopper.GetComponent<ContactLog>()->onContact = [&](ContactLog& self, engine::Collider&) {
        trace.push_back("contact at " + std::to_string(self.world().time().fixedTime()));
    };
    f.world.routines().Start([&]() -> engine::Routine {
        for (int i = 0; i < 4; ++i) {
            co_await engine::Wait::Seconds(0.13);
            // Four hops of 0.4 take the hopper from 2.0 to 0.4. The third leaves it at 0.8, close
            // enough to touch the goal.
            hopper.transform().position(hopper.transform().position() - glm::vec3(0.4f, 0.0f, 0.0f));
            trace.push_back("hop at " + std::to_string(f.world.time().time()));
        }
    });
    // Uneven frame times make the number of fixed steps differ between frames. Six of them add up
    // to 0.145 seconds, so the 60 frames cover 1.45 seconds, enough for all hops and contacts.
    const double deltas[] = {0.016, 0.033, 0.021, 0.05, 0.007, 0.018};
    for (int frame = 0; frame < 60; ++frame) {
        f.Step(deltas[frame % 6]);
        const glm::vec3 p = thrown.transform().position();
        trace.push_back(std::to_string(f.world.time().frameCount()) + ": " + std::to_string(p.x) + "," +
                        std::to_string(p.y) + " steps " + std::to_string(f.frame.fixedStepsLastFrame()));
    }
    // The contacts go at the end of the trace, so comparing two traces compares their order as
    // well.
    trace.insert(trace.end(), f.log.begin(), f.log.end());
    return trace;
}

}  // namespace

TEST(PhysicsWorldTest, TheSameScriptedRunTwiceGivesTheSameResults) {
    const auto first = ScriptedRun();
    // Each run builds its own world and clock, so the second starts from the same state as the
    // first.
    const auto second = ScriptedRun();
    EXPECT_EQ(first, second);
    // Counts the entries that start with the prefix; rfind from position 0 can match only at the
    // beginning.
    auto count = [&first](const std::string& prefix) {
        return std::count_if(first.begin(), first.end(),
                             [&prefix](const std::string& entry) { return entry.rfind(prefix, 0) == 0; });
    };
    // The run is only worth comparing when everything in it happened.
    EXPECT_EQ(count("hop at"), 4);
    EXPECT_EQ(count("goal<-thrown"), 1);
    EXPECT_EQ(count("hopper<-thrown"), 1);
    EXPECT_EQ(count("hopper<-goal"), 1);
}
