/*
 * Measures the cost of the scene frame itself, without any drawing. One benchmark mixes nested
 * transforms with moving colliders, one runs behaviours with empty updates, and one builds and
 * destroys a small object tree. Each drives its frame with a manual clock that advances 0.02
 * seconds before every tick, so the amount of simulated time does not depend on the speed of the
 * machine.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/scene/Frame.hpp"
#include "engine/scene/ManualClock.hpp"
#include "engine/scene/Rotation.hpp"
#include "engine/scene/World.hpp"

namespace {

// Typical per-object work: spin in Update, drift in FixedUpdate, read the world position late.
class Spinner : public engine::Behaviour {
public:
    explicit Spinner(float phase) : _phase(phase) {}
    // Collects the positions read in LateUpdate, so that the reads have a result.
    float sink = 0.0f;

protected:
    void FixedUpdate() override { _phase += world().time().deltaTime(); }
    void Update() override {
        transform().Rotate({0.0f, 0.0f, 1.0f}, 90.0f * world().time().deltaTime(), engine::Space::Self);
    }
    // For a child the world position depends on its group, which also turned during Update, so
    // this read comes after both rotations.
    void LateUpdate() override { sink += transform().position().x; }

private:
    float _phase;
};

// Moves a marble around a circle; neighbours run at different speeds, so contacts start and end all the time.
class Orbit : public engine::Behaviour {
public:
    Orbit(float phase, float speed) : _phase(phase), _speed(speed) {}

protected:
    void FixedUpdate() override {
        _phase += _speed * world().time().deltaTime();
        // Sets a point on a circle of radius 3 outright, so the path follows from the phase and
        // not from collisions.
        transform().position({3.0f * std::cos(_phase), 3.0f * std::sin(_phase), 0.0f});
    }

private:
    float _phase;
    float _speed;
};

// Does nothing: what the frame itself costs per behaviour.
class Idle : public engine::Behaviour {
protected:
    void Update() override {}
};

// The frame is built from the world and the clock, so it must stay declared after them.
struct Scene {
    engine::ManualClock clock;
    engine::World world;
    engine::Frame frame{world, clock};

    Scene(int objects, int colliders) {
        engine::PhysicsWorld::Of(world);
        // Integer division drops any remainder: 1000 objects make 100 groups of one parent and
        // nine children, while 105 make only 10 groups.
        const int groups = objects / 10;
        for (int g = 0; g < groups; ++g) {
            auto& group = world.CreateObject("group");
            group.transform().position({static_cast<float>(g % 10), static_cast<float>(g / 10), 0.0f});
            group.AddComponent<Spinner>(static_cast<float>(g));
            for (int c = 0; c < 9; ++c) {
                auto& child = group.CreateChild("child");
                child.transform().localPosition({0.1f * static_cast<float>(c), 0.0f, 0.0f});
                child.AddComponent<Spinner>(static_cast<float>(c));
            }
        }
        for (int i = 0; i < colliders; ++i) {
            auto& marble = world.CreateObject("marble");
            // Spreads the marbles evenly round the circle: of 50, marble 25 starts half a turn
            // from marble 0. Speeds then cycle through 1, 2 and 3 radians per second.
            const float phase = 6.2831853f * static_cast<float>(i) / static_cast<float>(colliders);
            marble.AddComponent<Orbit>(phase, 1.0f + static_cast<float>(i % 3));
            auto& sphere = marble.AddComponent<engine::SphereCollider>();
            sphere.radius(0.3f);
            sphere.isTrigger(i % 2 == 0);
            // Every fifth marble is not kinematic and every second one is a trigger, so the pairs
            // mix kinds: marble 0 is a non-kinematic trigger, marble 5 non-kinematic but solid.
            marble.AddComponent<engine::Rigidbody>().isKinematic(i % 5 != 0);
        }
    }
};

void BM_FrameWithBehavioursAndColliders(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    scene.clock.Advance(0.02);
    scene.frame.Tick();  // wakes and starts everything outside the measurement
    for (auto _ : state) {
        scene.clock.Advance(0.02);  // exactly one fixed step per frame
        scene.frame.Tick();
    }
    state.counters["behaviours"] = static_cast<double>(scene.world.behaviourCount());
    // The number of contacts at the end of the run, not an average.
    state.counters["overlapping pairs"] =
        static_cast<double>(engine::PhysicsWorld::Of(scene.world).contactCount());
}
BENCHMARK(BM_FrameWithBehavioursAndColliders)
    ->Args({1000, 50})
    ->Args({1000, 0})
    ->Args({100, 50})
    ->Unit(benchmark::kMicrosecond);

void BM_FrameWithIdleBehaviours(benchmark::State& state) {
    engine::ManualClock clock;
    engine::World world;
    engine::Frame frame(world, clock);
    for (int i = 0; i < state.range(0); ++i) {
        world.CreateObject("idle").AddComponent<Idle>();
    }
    for (auto _ : state) {
        clock.Advance(0.02);
        frame.Tick();
    }
}
BENCHMARK(BM_FrameWithIdleBehaviours)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_InstantiateAndDestroyTree(benchmark::State& state) {
    engine::ManualClock clock;
    engine::World world;
    engine::Frame frame(world, clock);
    // Registered once, outside the timing; each Instantiate then builds a root with 20 children.
    world.templates().Register("Tree", [](engine::GameObject& root) {
        for (int i = 0; i < 20; ++i) {
            root.CreateChild("leaf").AddComponent<Spinner>(0.0f);
        }
    });
    for (auto _ : state) {
        engine::GameObject* tree = world.templates().Instantiate("Tree");
        world.Destroy(*tree);
        clock.Advance(0.02);
        // The tick belongs to the measured work: it lets the world finish the destruction, so that
        // trees do not pile up from one iteration to the next.
        frame.Tick();
    }
}
BENCHMARK(BM_InstantiateAndDestroyTree)->Unit(benchmark::kMicrosecond);

}  // namespace
