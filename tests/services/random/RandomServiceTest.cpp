/*
 * Checks the random service in three ways: its sequence for a given seed, the bounds of its draws,
 * and its answers to invalid arguments. Seeds are fixed throughout, so a failure repeats on the
 * next run. A subclass with fixed primitives shows that the derived draws go through the virtual
 * methods, which other scripted services depend on.
 */
#include "services/random/RandomService.hpp"

#include <climits>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/CapturingAppender.hpp"
#include "engine/log/LogRegistry.hpp"

namespace {

constexpr int kDraws = 20000;

// The service is taken by reference, so its state moves on and a second call would continue the
// sequence.
std::vector<int> Draw(RandomService& random, int count, const std::function<int(RandomService&)>& draw) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(draw(random));
    }
    return values;
}

TEST(RandomServiceTest, SequenceIsFixedForASeedOnEveryPlatform) {
    RandomService random(12345);
    // Pinned: a change here changes every seeded run (and breaks recorded ones).
    EXPECT_EQ(Draw(random, 8, [](RandomService& r) { return r.Int(100); }),
              (std::vector<int>{44, 97, 5, 50, 63, 46, 46, 68}));
}

TEST(RandomServiceTest, SameSeedRepeatsAndOtherSeedsDiffer) {
    // Each call builds its own service, so equal seeds start from equal states.
    const auto sequence = [](int seed) {
        RandomService random(seed);
        return Draw(random, 32, [](RandomService& r) { return r.Int(); });
    };
    EXPECT_EQ(sequence(7), sequence(7));
    EXPECT_NE(sequence(7), sequence(8));
    EXPECT_NE(sequence(0), sequence(-1));
}

struct RangeCase {
    const char* name;
    std::function<int(RandomService&)> draw;
    int lowest;   // inclusive
    int highest;  // inclusive
    // False for ranges too wide for kDraws samples to be expected to hit both ends; then only the
    // bounds are checked.
    bool reachesBothEnds;
};

class RandomRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RandomRangeTest, StaysWithinItsBounds) {
    RandomService random(99);
    std::set<int> seen;
    for (int value : Draw(random, kDraws, GetParam().draw)) {
        ASSERT_GE(value, GetParam().lowest);
        ASSERT_LE(value, GetParam().highest);
        seen.insert(value);
    }
    if (GetParam().reachesBothEnds) {
        EXPECT_TRUE(seen.contains(GetParam().lowest));
        EXPECT_TRUE(seen.contains(GetParam().highest));
    }
}

// The maximum is exclusive, so Int(-3, 2) gives -3 to 1. Int(0) and equal bounds would leave an
// empty range, yet must give 0 and the minimum. The width of INT_MIN to INT_MAX is 4294967295,
// which doesn't fit in an int, so that case guards against overflow in the range arithmetic.
INSTANTIATE_TEST_SUITE_P(
    Ranges, RandomRangeTest,
    ::testing::Values(
        RangeCase{"IntOfThreeNeverGivesThree", [](RandomService& r) { return r.Int(3); }, 0, 2, true},
        RangeCase{"IntOfOneIsZero", [](RandomService& r) { return r.Int(1); }, 0, 0, true},
        RangeCase{"IntOfZeroIsZero", [](RandomService& r) { return r.Int(0); }, 0, 0, true},
        RangeCase{"EqualBoundsGiveTheMinimum", [](RandomService& r) { return r.Int(5, 5); }, 5, 5, true},
        RangeCase{"NegativeRange", [](RandomService& r) { return r.Int(-3, 2); }, -3, 1, true},
        RangeCase{"WholeIntRange", [](RandomService& r) { return r.Int(INT_MIN, INT_MAX); }, INT_MIN,
                  INT_MAX - 1, false},
        RangeCase{"PlainIntIsBelowIntMax", [](RandomService& r) { return r.Int(); }, 0, INT_MAX - 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RandomServiceTest, FloatsStayInTheUnitRangeAndBoolOfZeroIsNeverTrue) {
    RandomService random(3);
    for (int i = 0; i < kDraws; ++i) {
        const float value = random.Float();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        // A draw of exactly 0 is possible, so this holds only because Bool compares with strictly
        // less.
        ASSERT_FALSE(random.Bool(0.0f));
        const float scaled = random.Float(-2.0f, 6.0f);
        ASSERT_GE(scaled, -2.0f);
        ASSERT_LE(scaled, 6.0f);
    }
}

// Overrides the primitives only; the composite draws must follow them.
class ScriptedRandom : public RandomService {
public:
    ScriptedRandom() : RandomService(0) {}
    float Float() override { return nextFloat; }
    // Gives the largest allowed value, so picking from three elements lands on index 3 - 1 = 2,
    // which is "c".
    int Int(int minValue, int maxValue) override { return maxValue - 1; }
    using RandomService::Float;
    using RandomService::Int;

    float nextFloat = 0.5f;
};

TEST(RandomServiceTest, CompositeDrawsGoThroughTheVirtualPrimitives) {
    ScriptedRandom random;
    // The scaled draw is 10 + 0.25 * (14 - 10) = 11. A quarter is exact in binary, so Bool(0.25f)
    // below tests true equality.
    random.nextFloat = 0.25f;

    EXPECT_FLOAT_EQ(random.Float(10.0f, 14.0f), 11.0f);
    EXPECT_TRUE(random.Bool(0.26f));
    EXPECT_FALSE(random.Bool(0.25f));  // strictly less
    EXPECT_EQ(random.Element(std::vector<std::string>{"a", "b", "c"}), "c");
}

// A negative maximum gives 0, reversed bounds give the minimum, and an empty list gives 0 for int.
// Each logs one entry, hence three in all.
TEST(RandomServiceTest, InvalidArgumentsLogAndGiveTheSafeValue) {
    auto capture = std::make_shared<engine::CapturingAppender>();
    engine::LogRegistry::Global().AddAppender(capture);
    RandomService random(1);

    EXPECT_EQ(random.Int(-4), 0);
    EXPECT_EQ(random.Int(9, 2), 9);
    EXPECT_EQ(random.Element(std::vector<int>{}), 0);

    // The global registry outlives the test, so the appender is taken off again; the entries stay
    // readable through the local pointer.
    engine::LogRegistry::Global().RemoveAppender(capture);
    EXPECT_EQ(capture->entries().size(), 3u);
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Error, "maxValue -4 is negative"));
}

}  // namespace
