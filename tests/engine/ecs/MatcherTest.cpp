/*
 * Checks which entities a matcher accepts, when two matchers count as equal and how one is
 * printed. Each table row builds an entity with the chosen components and compares the answer of
 * Matches with the expected one. Equality matters beyond the matcher itself, because a context
 * hands out the same group for equal matchers.
 */
#include "engine/ecs/Matcher.hpp"

#include <gtest/gtest.h>

#include "tests/engine/ecs/TestContext.hpp"

using namespace ecs_test;
using engine::Matcher;

struct MatchCase {
    const char* name;
    Matcher matcher;
    // Which components the entity is given, in the order the table rows fill them in.
    bool position, nameComponent, flag;
    bool expected;
};

// GoogleTest calls this to show a parameter by its name instead of as raw bytes.
void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << c.name;
}

class MatcherTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MatcherTest, Matches) {
    const auto& c = GetParam();
    TestContext context;
    TestEntity* e = context.CreateEntity();
    if (c.position)
        e->SetPosition(1);
    if (c.nameComponent)
        e->SetName("n");
    if (c.flag)
        e->SetFlag(true);
    EXPECT_EQ(c.matcher.Matches(*e), c.expected) << c.matcher.ToString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, MatcherTest,
    ::testing::Values(
        MatchCase{"AllOfBoth", Matcher::AllOf({Position, Name}), true, true, false, true},
        MatchCase{"AllOfMissingOne", Matcher::AllOf({Position, Name}), true, false, false, false},
        MatchCase{"AnyOfOne", Matcher::AnyOf({Name, Flag}), false, false, true, true},
        MatchCase{"AnyOfNone", Matcher::AnyOf({Name, Flag}), true, false, false, false},
        MatchCase{"NoneOfHit", Matcher::AllOf({Position}).NoneOf({Flag}), true, false, true, false},
        MatchCase{"NoneOfMiss", Matcher::AllOf({Position}).NoneOf({Flag}), true, true, false, true},
        MatchCase{"AllAnyNone", Matcher::AllOf({Position}).AlsoAnyOf({Name, Flag}), true, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MatcherEqualityTest, EqualIndicesInAnyOrderAreOneMatcherAndOneGroup) {
    TestContext context;
    // Order and repeats do not count: the second matcher lists Position twice and is still equal.
    EXPECT_EQ(Matcher::AllOf({Name, Position}), Matcher::AllOf({Position, Name, Position}));
    // The same index under a different rule makes a different matcher.
    EXPECT_FALSE(Matcher::AllOf({Position}) == Matcher::AnyOf({Position}));
    EXPECT_EQ(&context.GetGroup(Matcher::AllOf({Name, Position})),
              &context.GetGroup(Matcher::AllOf({Position, Name})));
    // Nested matchers are flattened into one list of indices.
    EXPECT_EQ(Matcher::AllOf({Matcher::AllOf({Position}), Matcher::AllOf({Name})}).indices(),
              (std::vector<int>{Position, Name}));
}

TEST(MatcherEqualityTest, PrintsComponentNamesOnceTheGroupNamedThem) {
    TestContext context;
    auto& group = context.GetGroup(Matcher::AllOf({Position}).NoneOf({Flag}));
    // Prints the matcher held by the group, which shows component names in place of the index
    // numbers it was built from.
    EXPECT_EQ(group.matcher().ToString(), "AllOf(Position).NoneOf(Flag)");
}
