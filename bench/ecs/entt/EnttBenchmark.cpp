/*
 * Times EnTT registries on entity creation, component changes, iteration and listener delivery.
 * Each benchmark sets up its own registry outside the timed loop and reports its items, from which
 * RatioReporter derives nanoseconds per item. Results are paired by name: the text after the
 * slash, up to a colon, must equal that of a Rollway/ benchmark, or no ratio is printed.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include <entt/entity/registry.hpp>
#include <glm/glm.hpp>

// The twins of the Rollway/ benchmarks on EnTT, doing the same work per item: the same entity counts,
// the same component shapes, listeners called through a copied list as the generated event systems do.

namespace {

// These counts are repeated in bench/ecs/EcsBenchmark.cpp; change both together, because time per
// item can vary with the number of entities.
constexpr int kEntities = 1000;
constexpr int kIterated = 10000;
constexpr int kChanged = 1000;
constexpr int kListenerEntities = 10;

struct Angle {
    float Value;
};
// An empty type, so EnTT keeps only which entities have it and no value.
struct Moving {};
struct Position3 {
    glm::vec3 Value;
};
struct Speed {
    float Value;
};

void CreateDestroy(benchmark::State& state) {
    entt::registry registry;
    std::vector<entt::entity> entities(kEntities);
    for (auto _ : state) {
        for (auto& e : entities) {
            e = registry.create();
        }
        for (auto e : entities) {
            registry.destroy(e);
        }
    }
    state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(CreateDestroy)->Name("EnTT/CreateDestroy");

void AddReplaceRemove(benchmark::State& state) {
    entt::registry registry;
    const entt::entity e = registry.create();
    float angle = 0;
    for (auto _ : state) {
        registry.emplace<Angle>(e, angle);
        registry.replace<Angle>(e, angle + 1);
        // The removal restores the starting state: emplace needs the component absent, and replace
        // needs it present.
        registry.remove<Angle>(e);
        angle += 1;
    }
    // One pass counts as three items: the add, the replace and the remove.
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(AddReplaceRemove)->Name("EnTT/AddReplaceRemove");

void FlagToggle(benchmark::State& state) {
    entt::registry registry;
    // The group owns no storage and is made before the loop, so each toggle also pays for updating
    // its membership, as the watching group does in the Rollway twin.
    auto group = registry.group<>(entt::get<Moving>);
    std::vector<entt::entity> marbles(kEntities);
    for (auto& e : marbles) {
        e = registry.create();
    }
    bool on = true;
    for (auto _ : state) {
        for (auto e : marbles) {
            if (on) {
                registry.emplace<Moving>(e);
            } else {
                registry.remove<Moving>(e);
            }
        }
        // Passes alternate between adding to all marbles and removing from all, so emplace never
        // meets an entity that already has the flag.
        on = !on;
    }
    benchmark::DoNotOptimize(group.size());
    state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(FlagToggle)->Name("EnTT/FlagToggle");

// Fills both iteration benchmarks with the same data, outside their timed loops.
void Populate(entt::registry& registry) {
    for (int i = 0; i < kIterated; ++i) {
        const entt::entity e = registry.create();
        registry.emplace<Position3>(e, glm::vec3(static_cast<float>(i), 0.0f, 0.0f));
        registry.emplace<Speed>(e, 1.0f);
    }
}

void IterateTwoComponents(benchmark::State& state) {
    entt::registry registry;
    Populate(registry);
    auto view = registry.view<const Position3, const Speed>();
    for (auto _ : state) {
        float sum = 0.0f;
        view.each(
            [&sum](const Position3& position, const Speed& speed) { sum += position.Value.x * speed.Value; });
        // Keeps the compiler from dropping the loop whose sum is otherwise unused.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kIterated);
}
BENCHMARK(IterateTwoComponents)->Name("EnTT/IterateTwoComponents");

// The same sum through a group that owns both storages and keeps its members packed in the same
// order, so that they are read side by side. The reporter cuts the name at the colon, so this
// variant is also compared with Rollway/IterateTwoComponents.
void IterateTwoComponentsOwningGroup(benchmark::State& state) {
    entt::registry registry;
    auto group = registry.group<Position3, Speed>();
    Populate(registry);
    for (auto _ : state) {
        float sum = 0.0f;
        group.each(
            [&sum](const Position3& position, const Speed& speed) { sum += position.Value.x * speed.Value; });
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kIterated);
}
BENCHMARK(IterateTwoComponentsOwningGroup)->Name("EnTT/IterateTwoComponents:owning-group");

struct IMovingListener {
    virtual ~IMovingListener() = default;
    virtual void OnAnyMoving(entt::entity entity) = 0;
};
struct AnyMovingListener {
    std::vector<IMovingListener*> value;
};
struct CountingListener : IMovingListener {
    long calls = 0;
    void OnAnyMoving(entt::entity) override { ++calls; }
};

// Each pass sets the flag on all marbles, walks the entities recorded as changed, calls the
// listeners for them and clears the flags again.
void ReactiveDelivery(benchmark::State& state) {
    entt::registry registry;
    auto& changed = registry.storage<entt::reactive>(entt::hashed_string::value("moving"));
    // Only the adding of the flag is recorded, so the removals at the end of a pass leave nothing
    // behind for the next one.
    changed.on_construct<Moving>();
    CountingListener listener;
    for (int i = 0; i < kListenerEntities; ++i) {
        registry.emplace<AnyMovingListener>(registry.create(), std::vector<IMovingListener*>{&listener});
    }
    auto listeners = registry.view<AnyMovingListener>();
    std::vector<entt::entity> marbles(kChanged);
    for (auto& e : marbles) {
        e = registry.create();
    }
    std::vector<entt::entity> entityBuffer;
    std::vector<IMovingListener*> listenerBuffer;
    for (auto _ : state) {
        for (auto e : marbles) {
            registry.emplace<Moving>(e);
        }
        entityBuffer.assign(listeners.begin(), listeners.end());
        for (auto e : changed) {
            // No marble loses its flag before this point; the test stands for the filtering that
            // the Rollway side does.
            if (!registry.all_of<Moving>(e)) {
                continue;
            }
            for (auto listenerEntity : entityBuffer) {
                // Copying the list per delivery is part of the measured work; it also lets a
                // listener change its own list during the calls. The buffer outlives the passes,
                // so its capacity is reused.
                listenerBuffer = listeners.get<AnyMovingListener>(listenerEntity).value;
                for (IMovingListener* each : listenerBuffer) {
                    each->OnAnyMoving(e);
                }
            }
        }
        // Without this the storage would still hold the marbles already delivered when the next
        // pass starts.
        changed.clear();
        for (auto e : marbles) {
            registry.remove<Moving>(e);
        }
    }
    benchmark::DoNotOptimize(listener.calls);
    // Items are changed marbles, not calls: a pass makes 1000 x 10 = 10000 listener calls but
    // counts 1000 items.
    state.SetItemsProcessed(state.iterations() * kChanged);
}
BENCHMARK(ReactiveDelivery)->Name("EnTT/ReactiveDelivery");

}  // namespace
