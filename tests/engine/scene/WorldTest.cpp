/*
 * Drives a World through creation, frame steps and destruction, and checks which callbacks the
 * behaviours receive and in what order. Probes append their callbacks to a shared Log; tests clear
 * it after the setup so that only the phase of interest is compared. Destroy only marks its
 * target, and the removal happens at FlushDestroyed or towards the end of a frame step, while
 * DestroyImmediate acts at once. Later tests cover searches by type, including by an interface
 * that is not itself a behaviour.
 */
#include "engine/scene/World.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "SceneTestSupport.hpp"
#include "engine/scene/ObjectRef.hpp"

using scenetest::FrameFixture;
using scenetest::Log;
using scenetest::Only;
using scenetest::Probe;

TEST(WorldTest, DestroyTakesEffectAfterLateUpdateAndTheObjectWorksUntilThen) {
    FrameFixture f;
    Log log;
    auto& killer = f.world.CreateObject("killer").AddComponent<Probe>(log, "killer");
    auto& victimObject = f.world.CreateObject("victim");
    victimObject.AddComponent<Probe>(log, "victim");
    // A reference that turns false once the object is gone, so the killer's callback can test it
    // before each use.
    const engine::ObjectRef<engine::GameObject> victim(victimObject);
    killer.onUpdate = [&](Probe& self) {
        if (victim) {
            self.world().Destroy(*victim.get());
        }
    };
    log.clear();

    f.Step();

    // Destroy is called during Update, yet the victim still gets its LateUpdate; OnDisable and
    // OnDestroy follow only after that.
    EXPECT_EQ(Only(log, "victim"), (Log{"victim.Start", "victim.FixedUpdate", "victim.Update",
                                        "victim.LateUpdate", "victim.OnDisable", "victim.OnDestroy"}));
    EXPECT_FALSE(victim.alive());
    // The remaining root is the killer.
    EXPECT_EQ(f.world.scenes().GetActiveScene().rootCount(), 1u);
}

TEST(WorldTest, DestroyingAnObjectDestroysItsChildrenAndExpiresEveryToken) {
    engine::World world;
    Log log;
    auto& parent = world.CreateObject("parent");
    auto& child = parent.CreateChild("child");
    auto& probe = child.AddComponent<Probe>(log, "child");
    auto childToken = child.AliveToken();
    auto behaviourToken = probe.AliveToken();

    world.Destroy(parent);
    // Marking the same object twice must be harmless: the log below holds a single OnDestroy.
    world.Destroy(parent);
    EXPECT_TRUE(parent.isMarkedForDestruction());
    // Until the flush the objects still exist, so tokens and references to them remain usable.
    // After it, parent, child and probe are dangling references and must not be touched.
    EXPECT_FALSE(childToken.expired());
    world.FlushDestroyed();

    EXPECT_TRUE(childToken.expired());
    EXPECT_TRUE(behaviourToken.expired());
    EXPECT_EQ(log, (Log{"child.Awake", "child.OnEnable", "child.OnDisable", "child.OnDestroy"}));
    EXPECT_EQ(world.behaviourCount(), 0u);
}

TEST(WorldTest, OnDestroyRunsOnlyForBehavioursThatAwoke) {
    engine::World world;
    Log log;
    auto& object = world.CreateObject("sleeper");
    // Deactivated before the Probe is added, so the Probe never wakes and its destruction has
    // nothing to report.
    object.SetActive(false);
    object.AddComponent<Probe>(log, "sleeper");
    world.DestroyImmediate(object);
    EXPECT_TRUE(log.empty());
}

TEST(WorldTest, ABehaviourDestroyedImmediatelyDuringUpdateIsSkippedSafely) {
    FrameFixture f;
    Log log;
    auto& a = f.world.CreateObject("a").AddComponent<Probe>(log, "a");
    auto& bObject = f.world.CreateObject("b");
    bObject.AddComponent<Probe>(log, "b");
    // One full frame first, so that Start is already behind both probes and does not appear in the
    // log of the second frame.
    f.Step();
    a.onUpdate = [&](Probe& self) { self.world().DestroyImmediate(bObject); };
    log.clear();

    f.Step();

    // FixedUpdate precedes Update, so b still receives it. Then a, created earlier, updates first
    // and removes b, whose own Update in that frame must be skipped.
    EXPECT_EQ(Only(log, "b"), (Log{"b.FixedUpdate", "b.OnDisable", "b.OnDestroy"}));
    EXPECT_EQ(f.world.behaviourCount(), 1u);
}

TEST(WorldTest, DestroyingABehaviourLeavesItsObject) {
    engine::World world;
    Log log;
    auto& object = world.CreateObject("a");
    auto& first = object.AddComponent<Probe>(log, "first");
    object.AddComponent<Probe>(log, "second");
    log.clear();

    // Takes a behaviour instead of an object, so its sibling component and the object itself stay.
    world.Destroy(first);
    world.FlushDestroyed();

    EXPECT_EQ(log, (Log{"first.OnDisable", "first.OnDestroy"}));
    ASSERT_EQ(object.componentCount(), 1u);
    EXPECT_EQ(object.GetComponent<Probe>()->name(), "second");
}

TEST(WorldTest, ObjectsDestroyedFromOnDestroyGoInTheSameFrame) {
    FrameFixture f;
    Log log;
    auto& first = f.world.CreateObject("first");
    auto& second = f.world.CreateObject("second");
    second.AddComponent<Probe>(log, "second");
    // The second object is marked while the first is being torn down, so the removal has to go on
    // until nothing marked is left rather than walk a fixed list.
    first.AddComponent<Probe>(log, "first").onDestroy = [&](Probe& self) { self.world().Destroy(second); };
    f.world.Destroy(first);
    log.clear();

    f.Step();

    EXPECT_EQ(Only(log, "second.OnDestroy"), (Log{"second.OnDestroy"}));
    EXPECT_EQ(f.world.scenes().GetActiveScene().rootCount(), 0u);
}

TEST(WorldTest, FindObjectsOfTypeListsBehavioursOfActiveObjectsInCreationOrder) {
    engine::World world;
    Log log;
    auto& hidden = world.CreateObject("hidden");
    auto& c = world.CreateObject("c").AddComponent<Probe>(log, "c");
    // Added after c although its object was created first. The expected order c, h, a therefore
    // follows the creation of the behaviours, not of their objects.
    auto& h = hidden.AddComponent<Probe>(log, "h");
    hidden.SetActive(false);
    auto& a = world.CreateObject("a").AddComponent<Probe>(log, "a");
    // Disabling the behaviour does not hide it from the search; only an inactive object does,
    // unless true is passed.
    a.enabled(false);

    EXPECT_EQ(world.FindObjectsOfType<Probe>(), (std::vector<Probe*>{&c, &a}));
    EXPECT_EQ(world.FindObjectsOfType<Probe>(true), (std::vector<Probe*>{&c, &h, &a}));
    EXPECT_EQ(world.FindObjectOfType<Probe>(), &c);
}

TEST(WorldTest, AnExtensionIsMadeOnceForTheWorld) {
    struct Service {
        explicit Service(engine::World& w) : world(&w) {}
        engine::World* world;
    };
    engine::World world;
    EXPECT_EQ(world.FindExtension<Service>(), nullptr);
    // The first call builds the Service with the world as its constructor argument, and the next
    // returns the same instance. FindExtension above only looks and creates nothing.
    Service& made = world.Extension<Service>();
    EXPECT_EQ(&world.Extension<Service>(), &made);
    EXPECT_EQ(made.world, &world);
}

TEST(WorldTest, DestroyAllCallsOnDestroyEverywhere) {
    engine::World world;
    Log log;
    world.CreateObject("a").AddComponent<Probe>(log, "a");
    // The Probe sits on a child, so DestroyAll must reach below the roots.
    world.CreateObject("b").CreateChild("c").AddComponent<Probe>(log, "c");
    log.clear();

    world.DestroyAll();

    EXPECT_EQ(Only(log, "a.OnDestroy").size(), 1u);
    EXPECT_EQ(Only(log, "c.OnDestroy").size(), 1u);
    EXPECT_EQ(world.behaviourCount(), 0u);
}

namespace {
// Has no link to Behaviour, so a search for it must work from the dynamic type. The virtual
// destructor makes it polymorphic, which the dynamic_cast in the test relies on.
class IMarked {
public:
    virtual ~IMarked() = default;
};
// The interface is the second base, so the behaviour and the interface sit at different addresses.
class Marked : public engine::Behaviour, public IMarked {};
}  // namespace

TEST(WorldTest, TheRegistryOfAKindFollowsBehavioursThatComeAndGoAfterTheFirstQuestion) {
    engine::World world;
    Marked& first = world.CreateObject("first").AddComponent<Marked>();
    // The first question about this kind. Behaviours added or destroyed from here on must be
    // reflected in later answers.
    EXPECT_EQ(world.FindObjectsOfType<IMarked>(), (std::vector<IMarked*>{&first}));
    Marked& second = world.CreateObject("second").AddComponent<Marked>();
    Marked& third = world.CreateObject("third").AddComponent<Marked>();
    world.DestroyImmediate(first.gameObject());
    EXPECT_EQ(world.FindObjectsOfType<IMarked>(), (std::vector<IMarked*>{&second, &third}));
    EXPECT_EQ(world.FindObjectOfType<IMarked>(), static_cast<IMarked*>(&second));

    // While walking: one made is visited at the end, one destroyed before its turn is not.
    std::vector<engine::Behaviour*> visited;
    // Doubles as a flag: it is null only on the first visit, so the callback creates and destroys
    // just once instead of adding an object on every visit.
    Marked* made = nullptr;
    world.ForEachObjectOfType<IMarked>([&](IMarked& marked, engine::Behaviour& behaviour) {
        // The callback receives the same behaviour through both bases, so the interface pointer
        // must be the properly adjusted one, not a plain reinterpretation of the address.
        EXPECT_EQ(&marked, dynamic_cast<IMarked*>(&behaviour));
        visited.push_back(&behaviour);
        if (made == nullptr) {
            made = &world.CreateObject("made").AddComponent<Marked>();
            world.DestroyImmediate(third.gameObject());
        }
    });
    // The walk starts with second and third. Visiting second destroys third and adds the new one,
    // so the visits are second and then the new one.
    EXPECT_EQ(visited, (std::vector<engine::Behaviour*>{&second, made}));
    EXPECT_EQ(world.FindObjectsOfType<IMarked>(), (std::vector<IMarked*>{&second, made}));
}
