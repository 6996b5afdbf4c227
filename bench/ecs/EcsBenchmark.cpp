#include <benchmark/benchmark.h>

#include <vector>

#include "model/contexts/Contexts.hpp"
#include "model/game/GameEventSystems.hpp"
#include "model/game/GameMatcher.hpp"

// The entity operations of the model. Every benchmark named Rollway/X has a twin EnTT/X (bench/ecs/entt)
// doing the same work when the comparison is built; items are entities or operations, so the two
// compare per item.

namespace {

constexpr int kEntities = 1000;
constexpr int kIterated = 10000;
constexpr int kChanged = 1000;
constexpr int kListenerEntities = 10;

void CreateDestroy(benchmark::State& state) {
    Contexts contexts;
    std::vector<GameEntity*> entities(kEntities);
    for (auto _ : state) {
        for (auto& e : entities) {
            e = contexts.game().CreateEntity();
        }
        for (auto* e : entities) {
            e->Destroy();
        }
    }
    state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(CreateDestroy)->Name("Rollway/CreateDestroy");

void AddReplaceRemove(benchmark::State& state) {
    Contexts contexts;
    GameEntity* e = contexts.game().CreateEntity();
    float angle = 0;
    for (auto _ : state) {
        e->AddAngle(angle);
        e->ReplaceAngle(angle + 1);
        e->RemoveAngle();
        angle += 1;
    }
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(AddReplaceRemove)->Name("Rollway/AddReplaceRemove");

// One group watches the flag; each change moves the entity in or out of it.
void FlagToggle(benchmark::State& state) {
    Contexts contexts;
    auto& game = contexts.game();
    game.GetGroup(GameMatcher::Moving());
    std::vector<GameEntity*> marbles;
    for (int i = 0; i < kEntities; ++i) {
        marbles.push_back(game.CreateEntity());
    }
    bool on = true;
    for (auto _ : state) {
        for (auto* m : marbles) {
            m->isMoving(on);
        }
        on = !on;
    }
    state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(FlagToggle)->Name("Rollway/FlagToggle");

// More groups on one flag: how the cost of a change grows with its watchers.
void GroupNotification(benchmark::State& state) {
    Contexts contexts;
    auto& game = contexts.game();
    std::vector<engine::Matcher> matchers = {
        GameMatcher::Moving(), GameMatcher::AllOf({GameMatcher::Moving(), GameMatcher::Marble()}),
        GameMatcher::AnyOf({GameMatcher::Moving(), GameMatcher::Angle()}),
        GameMatcher::AllOf({GameMatcher::Marble()}).NoneOf({GameMatcher::Moving()})};
    for (int i = 0; i < state.range(0); ++i) {
        game.GetGroup(matchers[static_cast<std::size_t>(i)]);
    }
    std::vector<GameEntity*> marbles;
    for (int i = 0; i < 100; ++i) {
        marbles.push_back(game.CreateEntity());
        marbles.back()->isMarble(true);
    }
    bool on = true;
    for (auto _ : state) {
        for (auto* m : marbles) {
            m->isMoving(on);
        }
        on = !on;
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(GroupNotification)->DenseRange(1, 4)->Name("Rollway/GroupNotification");

// Reads two data components of every member of a group, as a system does each frame.
void IterateTwoComponents(benchmark::State& state) {
    Contexts contexts;
    auto& game = contexts.game();
    for (int i = 0; i < kIterated; ++i) {
        GameEntity* e = game.CreateEntity();
        e->AddPosition3(glm::vec3(static_cast<float>(i), 0.0f, 0.0f));
        e->AddSpeed(1.0f);
    }
    auto& group = game.GetGroup(GameMatcher::AllOf({GameMatcher::Position3(), GameMatcher::Speed()}));
    for (auto _ : state) {
        float sum = 0.0f;
        for (GameEntity* e : group.GetEntities()) {
            sum += e->position3().Value.x * e->speed().Value;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kIterated);
}
BENCHMARK(IterateTwoComponents)->Name("Rollway/IterateTwoComponents");

struct CountingListener : IAnyMovingListener {
    long calls = 0;
    void OnAnyMoving(GameEntity*) override { ++calls; }
};

// A frame's worth of event delivery: flags set, the changes collected, filtered and handed to the
// listeners of every listener entity, the flags cleared again.
void ReactiveDelivery(benchmark::State& state) {
    Contexts contexts;
    AnyMovingEventSystem events(contexts);
    CountingListener listener;
    for (int i = 0; i < kListenerEntities; ++i) {
        contexts.game().CreateEntity()->AddAnyMovingListener(&listener);
    }
    std::vector<GameEntity*> marbles;
    for (int i = 0; i < kChanged; ++i) {
        marbles.push_back(contexts.game().CreateEntity());
    }
    for (auto _ : state) {
        for (auto* m : marbles) {
            m->isMoving(true);
        }
        events.Execute();
        for (auto* m : marbles) {
            m->isMoving(false);
        }
    }
    benchmark::DoNotOptimize(listener.calls);
    state.SetItemsProcessed(state.iterations() * kChanged);
}
BENCHMARK(ReactiveDelivery)->Name("Rollway/ReactiveDelivery");

// The whole generated list, most of whose systems have nothing to deliver in a frame.
void GameEventSystemsExecute(benchmark::State& state) {
    Contexts contexts;
    GameEventSystems events(contexts);
    CountingListener listener;
    for (int i = 0; i < kListenerEntities; ++i) {
        contexts.game().CreateEntity()->AddAnyMovingListener(&listener);
    }
    std::vector<GameEntity*> marbles;
    for (int i = 0; i < state.range(0); ++i) {
        marbles.push_back(contexts.game().CreateEntity());
    }
    bool on = true;
    for (auto _ : state) {
        for (auto* m : marbles) {
            m->isMoving(on);
        }
        on = !on;
        events.Execute();
    }
    benchmark::DoNotOptimize(listener.calls);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(GameEventSystemsExecute)->Arg(100)->Arg(1000)->Name("Rollway/GameEventSystems");

}  // namespace
