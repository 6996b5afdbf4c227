/*
 * Drives a reactive system that collects entities whose Position is set and handles them in one
 * batch. Calling Execute() without arguments passes the collected entities to the protected
 * override, which notes the position of each enabled one in `seen` and then calls `onEach`. The
 * tests change entities after the system is built and compare `seen` and `runs` afterwards.
 */
#include "engine/ecs/ReactiveSystem.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/engine/ecs/TestContext.hpp"

using namespace ecs_test;
using engine::Matcher;

namespace {

class PositionSystem : public engine::ReactiveSystem<TestEntity> {
public:
    using ReactiveSystem::Execute;
    // GetTrigger is static because it runs while the base is being constructed, before this
    // object's own members exist.
    explicit PositionSystem(TestContext& context) : ReactiveSystem(GetTrigger(context)) {}
    static std::unique_ptr<engine::Collector<TestEntity>> GetTrigger(TestContext& context) {
        return context.CreateCollector(Matcher::AllOf({Position}));
    }
    std::function<void(TestEntity*)> onEach;
    std::vector<int> seen;
    int runs = 0;

protected:
    bool Filter(TestEntity* e) override { return e->HasComponent(Position); }
    void Execute(std::vector<TestEntity*>& entities) override {
        ++runs;
        for (TestEntity* e : entities) {
            // Skips entities an earlier one destroyed: they are retained, so still safe to look at.
            if (!e->isEnabled()) {
                continue;
            }
            seen.push_back(e->position());
            if (onEach)
                onEach(e);
        }
    }
};

}  // namespace

TEST(ReactiveSystemTest, RunsOnceOnTheLatestValuesOfCollectedEntitiesThatPassTheFilter) {
    TestContext context;
    PositionSystem system(context);
    TestEntity* a = context.CreateEntity();
    a->SetPosition(1);
    a->SetPosition(5, true);
    TestEntity* gone = context.CreateEntity();
    gone->SetPosition(2);
    gone->RemoveComponent(Position);
    system.Execute();
    // `a` was set to 1 and then to 5 but appears once, with 5, because the position is read during
    // the run. `gone` has lost its Position by then.
    EXPECT_EQ(system.seen, (std::vector<int>{5}));
    system.Execute();  // nothing new
    EXPECT_EQ(system.runs, 1);
}

TEST(ReactiveSystemTest, EntityDestroyedByAnEarlierOneIsNotReusedDuringTheRun) {
    TestContext context;
    PositionSystem system(context);
    TestEntity* a = context.CreateEntity();
    TestEntity* b = context.CreateEntity();
    a->SetPosition(1);
    b->SetPosition(2);
    system.onEach = [&](TestEntity* e) {
        if (e == a) {
            b->Destroy();
            // The running batch still retains `b`, so the context has to hand out another entity;
            // `b` counts as reusable once the run is over.
            EXPECT_NE(context.CreateEntity(), b);
        }
    };
    system.Execute();
    EXPECT_EQ(system.seen, (std::vector<int>{1}));
    EXPECT_EQ(context.reusableEntitiesCount(), 1);
}

TEST(ReactiveSystemTest, DeactivatedSystemForgetsAndIgnoresChanges) {
    TestContext context;
    PositionSystem system(context);
    context.CreateEntity()->SetPosition(1);
    system.Deactivate();
    context.CreateEntity()->SetPosition(2);
    system.Activate();
    system.Execute();
    EXPECT_TRUE(system.seen.empty());
}
