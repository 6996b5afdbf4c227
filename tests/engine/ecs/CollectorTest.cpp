/*
 * Checks which entities a collector gathers from group events and how long it holds them. A
 * collected entity is listed once, in order of first arrival, and stays retained until
 * ClearCollectedEntities is called, which also holds back the reuse of a destroyed one. A
 * collector can watch several groups at once and can be switched off and on.
 */
#include "engine/ecs/Collector.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ecs/TestContext.hpp"

using namespace ecs_test;
using engine::GroupEvent;
using engine::Matcher;

namespace {
std::vector<TestEntity*> Collected(const engine::Collector<TestEntity>& collector) {
    std::vector<TestEntity*> entities;
    for (TestEntity* e : collector.collectedEntities()) {
        entities.push_back(e);
    }
    return entities;
}
}  // namespace

TEST(CollectorTest, CollectsInFirstArrivalOrderWithoutDuplicates) {
    TestContext context;
    auto collector = context.CreateCollector(Matcher::AllOf({Position}));
    TestEntity* a = context.CreateEntity();
    TestEntity* b = context.CreateEntity();
    b->SetPosition(1);
    a->SetPosition(2);
    // The replacement reports b as added a second time, which changes neither its place nor the
    // length of the list.
    b->SetPosition(3, true);
    EXPECT_EQ(Collected(*collector), (std::vector<TestEntity*>{b, a}));
    EXPECT_TRUE(a->IsRetainedBy(collector.get()));
    collector->ClearCollectedEntities();
    EXPECT_EQ(collector->count(), 0);
    EXPECT_FALSE(a->IsRetainedBy(collector.get()));
}

TEST(CollectorTest, RemovedTriggerSeesRemovalsReplacementsAndDestruction) {
    TestContext context;
    auto removed = context.CreateCollector(Matcher::AllOf({Flag}), GroupEvent::Removed);
    TestEntity* a = context.CreateEntity();
    a->SetFlag(true);
    EXPECT_EQ(removed->count(), 0);
    // Destroying the entity strips its components, and that removal of Flag is what the collector
    // catches.
    a->Destroy();
    EXPECT_EQ(Collected(*removed), (std::vector<TestEntity*>{a}));
    // The collector keeps the destroyed entity out of the pool until it is cleared.
    EXPECT_EQ(context.reusableEntitiesCount(), 0);
    removed->ClearCollectedEntities();
    EXPECT_EQ(context.reusableEntitiesCount(), 1);
}

TEST(CollectorTest, SeveralGroupsAndAddedOrRemoved) {
    TestContext context;
    auto collector = context.CreateCollector({{Matcher::AllOf({Position}), GroupEvent::Added},
                                              {Matcher::AllOf({Name}), GroupEvent::AddedOrRemoved}});
    TestEntity* a = context.CreateEntity();
    TestEntity* b = context.CreateEntity();
    a->SetName("a");
    b->SetPosition(1);
    // Drops what the set-up collected, so that the check below sees the effect of the two removals
    // alone.
    collector->ClearCollectedEntities();
    b->RemoveComponent(Position);  // not collected: only additions of Position count
    a->RemoveComponent(Name);
    EXPECT_EQ(Collected(*collector), (std::vector<TestEntity*>{a}));
}

TEST(CollectorTest, DeactivatedCollectorCollectsNothing) {
    TestContext context;
    auto collector = context.CreateCollector(Matcher::AllOf({Position}));
    collector->Deactivate();
    context.CreateEntity()->SetPosition(1);
    EXPECT_EQ(collector->count(), 0);
    collector->Activate();
    // The entity changed while the collector was off is not caught up on, so the count becomes 1
    // and not 2.
    context.CreateEntity()->SetPosition(2);
    EXPECT_EQ(collector->count(), 1);
}
