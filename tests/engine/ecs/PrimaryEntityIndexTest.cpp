/*
 * Checks an index that finds the one entity for a key and follows its group as names are added,
 * replaced or removed.
 */
#include "engine/ecs/PrimaryEntityIndex.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/ecs/EcsException.hpp"
#include "tests/engine/ecs/TestContext.hpp"

using namespace ecs_test;

namespace {

using NameIndex = engine::PrimaryEntityIndex<TestEntity, std::string>;

// The key is read from the component passed in when there is one, because during a removal or
// replacement the entity may no longer hold the old value. Otherwise it is read from the entity.
NameIndex& AddNameIndex(TestContext& context) {
    auto index = std::make_unique<NameIndex>(
        "Name", context.GetGroup(engine::Matcher::AllOf({Name})), [](TestEntity& e, engine::IComponent* c) {
            return static_cast<NameComponent*>(c != nullptr ? c : e.GetComponent(Name))->value;
        });
    // Taken before the move: the index stays at the same address when its unique_ptr changes
    // hands, so the reference holds for as long as the index lives.
    NameIndex& ref = *index;
    context.AddEntityIndex(std::move(index));
    return ref;
}

}  // namespace

TEST(PrimaryEntityIndexTest, FindsByKeyAndReKeysOnReplacement) {
    TestContext context;
    // Named before the index exists, so it is found only if the index also reads the members
    // already in the group.
    TestEntity* early = context.CreateEntity();
    early->SetName("early");
    NameIndex& index = AddNameIndex(context);
    EXPECT_EQ(index.GetEntity("early"), early);

    TestEntity* e = context.CreateEntity();
    e->SetName("old");
    e->SetName("new", true);
    EXPECT_EQ(index.GetEntity("old"), nullptr);
    EXPECT_EQ(index.GetEntity("new"), e);
    e->Destroy();
    EXPECT_EQ(index.GetEntity("new"), nullptr);
    EXPECT_EQ(static_cast<NameIndex*>(context.GetEntityIndex("Name")), &index);
}

TEST(PrimaryEntityIndexTest, DuplicateKeyAndUnknownIndexNameAreErrors) {
    TestContext context;
    AddNameIndex(context);
    context.CreateEntity()->SetName("same");
    EXPECT_THROW(context.CreateEntity()->SetName("same"), engine::EcsException);
    EXPECT_THROW(context.GetEntityIndex("Nope"), engine::EcsException);
    EXPECT_THROW(AddNameIndex(context), engine::EcsException);
}
