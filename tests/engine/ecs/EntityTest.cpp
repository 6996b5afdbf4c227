/*
 * Checks the life of an entity: adding and replacing components, destruction, and the return of
 * components and entities to their pools. A destroyed entity can be reused only after its last
 * owner has released it, so the tests use the address of a local int as an owner to hold one back.
 */
#include "engine/ecs/Entity.hpp"

#include <gtest/gtest.h>

#include "engine/ecs/EcsException.hpp"
#include "tests/engine/ecs/TestContext.hpp"

using namespace ecs_test;

TEST(EntityTest, AddingTwiceFailsWithMessageAndHint) {
    TestContext context;
    TestEntity* e = context.CreateEntity();
    e->SetPosition(1);
    // EXPECT_THROW would not give access to the message and the hint, so the error is caught by
    // hand.
    try {
        e->SetPosition(2);
        FAIL() << "expected an error";
    } catch (const engine::EcsException& error) {
        EXPECT_EQ(error.message(), "Cannot add component 'Position' to Entity_0(Position)!");
        EXPECT_NE(error.hint().find("entity.ReplacePosition()"), std::string::npos);
    }
    EXPECT_EQ(e->position(), 1);
}

TEST(EntityTest, RemovedAndReplacedComponentsReturnToTheirPool) {
    TestContext context;
    TestEntity* e = context.CreateEntity();
    e->SetPosition(1);
    engine::IComponent* first = e->GetComponent(Position);
    e->SetPosition(2, true);
    // Stops the test here if the pool is empty, since back() below needs an element.
    ASSERT_EQ(context.componentPools()[Position].size(), 1u);
    EXPECT_EQ(context.componentPools()[Position].back().get(), first);
    // The freed instance is handed out again rather than a new one.
    TestEntity* other = context.CreateEntity();
    other->SetPosition(3);
    EXPECT_EQ(other->GetComponent(Position), first);
    EXPECT_TRUE(context.componentPools()[Position].empty());
}

TEST(EntityTest, ChangingADestroyedEntityFails) {
    TestContext context;
    TestEntity* e = context.CreateEntity();
    int keeper = 0;
    e->Retain(&keeper);  // keeps it out of the reusable pool
    e->Destroy();
    EXPECT_FALSE(e->isEnabled());
    EXPECT_THROW(e->SetPosition(1), engine::EcsException);
    EXPECT_THROW(e->Destroy(), engine::EcsException);
    e->Release(&keeper);
}

TEST(EntityTest, DestroyedEntityIsReusedOnlyWhenNothingRetainsIt) {
    TestContext context;
    TestEntity* e = context.CreateEntity();
    int owner = 0;
    e->Retain(&owner);
    EXPECT_THROW(e->Retain(&owner), engine::EcsException);
    e->Destroy();
    EXPECT_EQ(context.retainedEntitiesCount(), 1);
    EXPECT_EQ(context.reusableEntitiesCount(), 0);
    // While the owner holds e, a different entity has to be handed out, and it uses up creation
    // index 1.
    EXPECT_NE(context.CreateEntity(), e);

    e->Release(&owner);
    EXPECT_EQ(context.retainedEntitiesCount(), 0);
    EXPECT_EQ(context.reusableEntitiesCount(), 1);
    TestEntity* reused = context.CreateEntity();
    EXPECT_EQ(reused, e);
    // Reuse gives a fresh index: e had 0, the entity made in between took 1, so this life gets 2.
    EXPECT_EQ(reused->creationIndex(), 2);
    // The owner from the earlier life has no hold on the reused entity, so releasing it again is
    // an error.
    EXPECT_THROW(reused->Release(&owner), engine::EcsException);
}

TEST(EntityTest, DestroyRemovesEveryComponent) {
    TestContext context;
    auto& positions = context.GetGroup(engine::Matcher::AllOf({Position}));
    TestEntity* e = context.CreateEntity();
    e->SetPosition(4);
    e->SetFlag(true);
    e->Destroy();
    EXPECT_EQ(positions.count(), 0);
    EXPECT_EQ(context.count(), 0);
    // The destroyed entity is kept for reuse, so it can still be asked for its count.
    EXPECT_EQ(e->componentCount(), 0);
}
