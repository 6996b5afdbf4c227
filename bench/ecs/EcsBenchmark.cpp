#include <benchmark/benchmark.h>

#include <vector>

#include "model/contexts/Contexts.hpp"
#include "model/game/GameEventSystems.hpp"
#include "model/game/GameMatcher.hpp"

namespace {

void CreateAndDestroyEntities(benchmark::State& state) {
    Contexts contexts;
    std::vector<GameEntity*> entities(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        for (auto& e : entities) e = contexts.game().CreateEntity();
        for (auto* e : entities) e->Destroy();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CreateAndDestroyEntities)->Arg(1000);

void AddReplaceRemoveComponent(benchmark::State& state) {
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
BENCHMARK(AddReplaceRemoveComponent);

// Each flag change updates groups watching the flag; the range is how many groups do.
void GroupNotification(benchmark::State& state) {
    Contexts contexts;
    auto& game = contexts.game();
    std::vector<engine::Matcher> matchers = {
        GameMatcher::Moving(), GameMatcher::AllOf({GameMatcher::Moving(), GameMatcher::Marble()}),
        GameMatcher::AnyOf({GameMatcher::Moving(), GameMatcher::Angle()}),
        GameMatcher::AllOf({GameMatcher::Marble()}).NoneOf({GameMatcher::Moving()})};
    for (int i = 0; i < state.range(0); ++i) game.GetGroup(matchers[static_cast<std::size_t>(i)]);
    std::vector<GameEntity*> marbles;
    for (int i = 0; i < 100; ++i) {
        marbles.push_back(game.CreateEntity());
        marbles.back()->isMarble(true);
    }
    bool on = true;
    for (auto _ : state) {
        for (auto* m : marbles) m->isMoving(on);
        on = !on;
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(GroupNotification)->DenseRange(1, 4);

struct CountingListener : IAnyMovingListener {
    long calls = 0;
    void OnAnyMoving(GameEntity*) override { ++calls; }
};

// A frame's worth of event delivery: changes collected, filtered and handed to listeners.
void ReactiveEventThroughput(benchmark::State& state) {
    Contexts contexts;
    GameEventSystems events(contexts);
    CountingListener listener;
    for (int i = 0; i < 10; ++i) contexts.game().CreateEntity()->AddAnyMovingListener(&listener);
    std::vector<GameEntity*> marbles;
    for (int i = 0; i < state.range(0); ++i) marbles.push_back(contexts.game().CreateEntity());
    bool on = true;
    for (auto _ : state) {
        for (auto* m : marbles) m->isMoving(on);
        on = !on;
        events.Execute();
    }
    benchmark::DoNotOptimize(listener.calls);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReactiveEventThroughput)->Arg(100)->Arg(1000);

}  // namespace
