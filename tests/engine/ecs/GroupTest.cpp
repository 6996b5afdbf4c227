/*
 * These tests drive a group through the context that hands it out: entities gain, change and lose
 * components, and the tests check who belongs and what observers hear. Recording observers turn
 * every notification into a line of text, so a whole sequence can be compared as one list. Two
 * sets of cases run as parameterised tests: matchers that must be refused, and observers that
 * unsubscribe while the group is notifying them.
 */
#include "engine/ecs/Group.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ecs/EcsException.hpp"
#include "engine/ecs/IGroupObserver.hpp"
#include "tests/engine/ecs/TestContext.hpp"

using namespace ecs_test;
using engine::Matcher;

namespace {

// Writes down what a group reports, with the component value it was given.
class RecordingObserver : public engine::IGroupObserver {
public:
    void OnEntityAdded(engine::GroupBase&, engine::Entity&, int, engine::IComponent* c) override {
        log.push_back("added " + Value(c));
    }
    void OnEntityRemoved(engine::GroupBase&, engine::Entity&, int, engine::IComponent* c) override {
        log.push_back("removed " + Value(c));
    }
    void OnEntityUpdated(engine::GroupBase&, engine::Entity&, int, engine::IComponent* p,
                         engine::IComponent* n) override {
        log.push_back("updated " + Value(p) + "->" + Value(n));
    }
    static std::string Value(engine::IComponent* c) {
        // A null component, or one that is no position, gives a null cast and is logged as "-".
        auto* position = dynamic_cast<PositionComponent*>(c);
        return position ? std::to_string(position->x) : "-";
    }
    std::vector<std::string> log;
};

}  // namespace

// With the flag set, SetPosition replaces the component, and one replacement yields three lines:
// the old value removed, the new one added, then an update carrying both. Going from 1 to 2 gives
// "removed 1", "added 2", "updated 1->2".
TEST(GroupTest, ReplacementIsReportedAsRemovalThenAddition) {
    TestContext context;
    auto& group = context.GetGroup(Matcher::AllOf({Position}));
    RecordingObserver observer;
    group.AddObserver(&observer);
    TestEntity* e = context.CreateEntity();
    e->SetPosition(1);
    e->SetPosition(2, true);
    e->SetPosition(2, true);  // same value still counts
    e->RemoveComponent(Position);
    EXPECT_EQ(observer.log, (std::vector<std::string>{"added 1", "removed 1", "added 2", "updated 1->2",
                                                      "removed 2", "added 2", "updated 2->2", "removed 2"}));
    // The observer is declared after the context and so dies before it; unsubscribing keeps the
    // group from holding a pointer to a dead object.
    group.RemoveObserver(&observer);
}

TEST(GroupTest, NewGroupPicksUpExistingEntitiesAndFollowsChanges) {
    TestContext context;
    TestEntity* a = context.CreateEntity();
    a->SetPosition(1);
    TestEntity* b = context.CreateEntity();
    b->SetPosition(2);
    b->SetFlag(true);
    // The group is asked for after the entities exist, so it must gather them itself. Both have a
    // position but b is flagged, which leaves a alone; swapping the flags below swaps the members.
    auto& unflagged = context.GetGroup(Matcher::AllOf({Position}).NoneOf({Flag}));
    EXPECT_EQ(unflagged.count(), 1);
    EXPECT_TRUE(unflagged.ContainsEntity(*a));
    a->SetFlag(true);
    b->SetFlag(false);
    EXPECT_EQ(unflagged.GetSingleEntity(), b);
    // Members are retained by the group while they belong to it.
    EXPECT_TRUE(b->IsRetainedBy(&unflagged));
    EXPECT_FALSE(a->IsRetainedBy(&unflagged));
}

TEST(GroupTest, SingleEntityIsNullWhenEmptyAndAnErrorWhenSeveral) {
    TestContext context;
    auto& group = context.GetGroup(Matcher::AllOf({Flag}));
    EXPECT_EQ(group.GetSingleEntity(), nullptr);
    context.CreateEntity()->SetFlag(true);
    context.CreateEntity()->SetFlag(true);
    // With two members there is no single entity to return, so the call throws instead of picking
    // one.
    EXPECT_THROW(group.GetSingleEntity(), engine::EcsException);
}

TEST(GroupTest, BufferCopyAllowsDestroyingMembersWhileWalking) {
    TestContext context;
    for (int i = 0; i < 5; ++i) {
        context.CreateEntity()->SetFlag(true);
    }
    auto& group = context.GetGroup(Matcher::AllOf({Flag}));
    std::vector<TestEntity*> buffer;
    // Destroying an entity takes it out of the group, so the loop walks a separate list of
    // pointers that does not shrink under it.
    group.GetEntities(buffer);
    for (TestEntity* e : buffer) {
        e->Destroy();
    }
    EXPECT_EQ(group.count(), 0);
    // Destroyed entities are kept for reuse, so all five are counted here although the group is
    // empty.
    EXPECT_EQ(context.reusableEntitiesCount(), 5);
}

namespace {
// One refused matcher, tried either on an empty context or on one that already has entities.
struct BadMatcherCase {
    const char* name;
    Matcher matcher;
    bool withEntities;
};

std::vector<BadMatcherCase> BadMatcherCases() {
    std::vector<BadMatcherCase> cases;
    // Valid indices run from 0 to Total - 1, so Total is the first one too high. Most lists also
    // hold a valid index, so checking only the first entry, or only the AllOf part, would miss a
    // bad one.
    const std::pair<const char*, Matcher> matchers[] = {
        {"AllOfBeyondTheLast", Matcher::AllOf({Position, Total})},
        {"AnyOfNegative", Matcher::AnyOf({-1, Name})},
        {"NoneOfFarOutside", Matcher::AllOf({Position}).NoneOf({Flag, 1000})},
        {"SingleOutside", Matcher::AllOf({Total + 1})},
    };
    for (const auto& [name, matcher] : matchers) {
        cases.push_back({name, matcher, false});
        cases.push_back({name, matcher, true});
    }
    return cases;
}

class BadMatcherTest : public ::testing::TestWithParam<BadMatcherCase> {};
}  // namespace

// A matcher naming an index the context does not have is refused before anything is registered: the
// context goes on working, and asking again fails again instead of handing out a broken group.
TEST_P(BadMatcherTest, IsRefusedWithoutLeavingAGroupBehind) {
    TestContext context;
    std::vector<TestEntity*> entities;
    if (GetParam().withEntities) {
        for (int i = 0; i < 3; ++i) {
            entities.push_back(context.CreateEntity());
            entities.back()->SetPosition(i);
            // Entities 0 and 2 are flagged and 1 is not, so the entities differ in what a flag
            // matcher would make of them.
            entities.back()->SetFlag(i % 2 == 0);
        }
    }
    EXPECT_THROW(context.GetGroup(GetParam().matcher), engine::EcsException);
    // The second request would succeed if the first had stored its group before failing.
    EXPECT_THROW(context.GetGroup(GetParam().matcher), engine::EcsException);

    for (TestEntity* e : entities) {
        // A group retains its members, so a higher count would mean that a refused group still
        // holds the entity.
        EXPECT_EQ(e->retainCount(), 1);  // the context only
        // These changes touch the components named in the matchers, so a group left registered for
        // one of them would be reached here.
        e->SetPosition(10, true);
        e->SetFlag(false);
        e->SetName("changed");
    }
    TestEntity* fresh = context.CreateEntity();
    fresh->SetPosition(7);
    fresh->SetFlag(true);
    // With entities the group holds the three old ones and the fresh one, 4 in all; without them
    // it holds 1.
    EXPECT_EQ(context.GetGroup(Matcher::AllOf({Position})).count(), static_cast<int>(entities.size()) + 1);
    for (TestEntity* e : entities) {
        e->Destroy();
    }
    fresh->Destroy();
    EXPECT_EQ(context.count(), 0);
}

// The case name and the suffix together keep the test names unique, as in "AnyOfNegativeEmpty" and
// "AnyOfNegativeWithEntities".
INSTANTIATE_TEST_SUITE_P(Matchers, BadMatcherTest, ::testing::ValuesIn(BadMatcherCases()),
                         [](const auto& info) {
                             return std::string(info.param.name) +
                                    (info.param.withEntities ? "WithEntities" : "Empty");
                         });

namespace {

// Leaves the group the first time it is told anything.
class LeavingObserver : public RecordingObserver {
public:
    void OnEntityAdded(engine::GroupBase& group, engine::Entity& e, int i, engine::IComponent* c) override {
        // Recording comes before leaving, so the log includes the very notification during which
        // the observer unsubscribes. Updates are not overridden: the base class would still log
        // one if the group went on telling this observer.
        RecordingObserver::OnEntityAdded(group, e, i, c);
        group.RemoveObserver(this);
    }
    void OnEntityRemoved(engine::GroupBase& group, engine::Entity& e, int i, engine::IComponent* c) override {
        RecordingObserver::OnEntityRemoved(group, e, i, c);
        group.RemoveObserver(this);
    }
};

struct LeavingCase {
    const char* name;
    bool startWithMember;  // the entity already belongs to the group before the observers subscribe
    // A plain function pointer is enough, because the lambdas in the cases capture nothing.
    void (*change)(TestEntity&);
    std::vector<std::string> heardByLeaver;
    std::vector<std::string> heardByNext;
};

class ObserverLeavingWhileToldTest : public ::testing::TestWithParam<LeavingCase> {};

}  // namespace

TEST_P(ObserverLeavingWhileToldTest, NextObserverIsStillToldAndTheLeaverNoMore) {
    const LeavingCase& c = GetParam();
    TestContext context;
    auto& group = context.GetGroup(Matcher::AllOf({Position}));
    TestEntity* e = context.CreateEntity();
    if (c.startWithMember) {
        e->SetPosition(1);
    }
    LeavingObserver leaver;
    RecordingObserver next;
    // The leaver must subscribe first. Its removal then happens ahead of the next observer in the
    // list, where closing the gap at once could make the running loop skip that observer.
    group.AddObserver(&leaver);
    group.AddObserver(&next);
    c.change(*e);
    EXPECT_EQ(leaver.log, c.heardByLeaver);
    EXPECT_EQ(next.log, c.heardByNext);
    // The blank left by the leaver is gone: a later addition reaches the remaining observer once.
    next.log.clear();
    TestEntity* other = context.CreateEntity();
    other->SetPosition(7);
    EXPECT_EQ(next.log, (std::vector<std::string>{"added 7"}));
    EXPECT_EQ(leaver.log, c.heardByLeaver);
    // The leaver has already unsubscribed itself in each case, so only the second observer is left
    // to remove.
    group.RemoveObserver(&next);
}

INSTANTIATE_TEST_SUITE_P(
    Notifications, ObserverLeavingWhileToldTest,
    ::testing::Values(
        LeavingCase{"Added", false, [](TestEntity& e) { e.SetPosition(1); }, {"added 1"}, {"added 1"}},
        LeavingCase{"Removed",
                    true,
                    [](TestEntity& e) { e.RemoveComponent(Position); },
                    {"removed 1"},
                    {"removed 1"}},
        // The leaver goes at the removal half of a replacement and hears neither the addition nor the update.
        LeavingCase{"Replaced",
                    true,
                    [](TestEntity& e) { e.SetPosition(2, true); },
                    {"removed 1"},
                    {"removed 1", "added 2", "updated 1->2"}}),
    [](const ::testing::TestParamInfo<LeavingCase>& info) { return std::string(info.param.name); });
