/*
 * Checks shuffling and random picking by installing a random service that answers from a fixed
 * list, then comparing both the resulting list and the log of ranges that were asked for. A test
 * scripts the draws first, calls the list function next, and reads the log last through the
 * reference it kept. The final test installs a real generator with a fixed seed instead, so it
 * proves repeatability and completeness, not exact positions.
 */
#include "services/random/ListExtensions.hpp"

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/contexts/Contexts.hpp"
#include "services/installed/InstalledServices.hpp"

namespace {

// Answers Int(n) and Int(min, max) from a script, so a test can follow every draw.
class ScriptedRandom : public RandomService {
public:
    explicit ScriptedRandom(std::deque<int> script) : RandomService(0), _script(std::move(script)) {}
    int Int(int maxValue) override {
        calls.push_back("Int(" + std::to_string(maxValue) + ")");
        return Next();
    }
    int Int(int minValue, int maxValue) override {
        calls.push_back("Int(" + std::to_string(minValue) + ", " + std::to_string(maxValue) + ")");
        return Next();
    }
    using RandomService::Int;

    std::vector<std::string> calls;

private:
    int Next() {
        // The script must hold a value for every draw, because front() on an empty deque is
        // undefined behaviour.
        const int value = _script.front();
        _script.pop_front();
        return value;
    }
    std::deque<int> _script;
};

class ListExtensionsTest : public ::testing::Test {
protected:
    void TearDown() override { InstalledServices::Clear(); }

    ScriptedRandom& Script(std::deque<int> values) {
        auto random = std::make_unique<ScriptedRandom>(std::move(values));
        // Taken before the move, since ownership then passes to the installed services; the
        // reference is good only while they keep the object.
        ScriptedRandom& result = *random;
        InstalledServices::Install(contexts, {.appRandom = std::move(random)});
        return result;
    }

    Contexts contexts;
};

TEST_F(ListExtensionsTest, ShuffleSwapsFromTheEndWithTheAppDraws) {
    ScriptedRandom& random = Script({0, 0, 0});
    std::vector<std::string> list{"a", "b", "c", "d"};

    ListExtensions::Shuffle(list);

    // k = 0 each time: [d b c a] -> [c b d a] -> [b c d a].
    EXPECT_EQ(list, (std::vector<std::string>{"b", "c", "d", "a"}));
    // Four elements need three draws with shrinking ranges; the one element left at the front has
    // nothing to swap with.
    EXPECT_EQ(random.calls, (std::vector<std::string>{"Int(4)", "Int(3)", "Int(2)"}));
}

TEST_F(ListExtensionsTest, ShuffleOfAShortListDrawsNothing) {
    ScriptedRandom& random = Script({});
    std::vector<int> one{7};
    std::vector<int> none;
    ListExtensions::Shuffle(one);
    ListExtensions::Shuffle(none);
    EXPECT_EQ(one, std::vector<int>{7});
    EXPECT_TRUE(random.calls.empty());
}

TEST_F(ListExtensionsTest, RandomPicksTheElementAtTheAppDraw) {
    ScriptedRandom& random = Script({2});
    EXPECT_EQ(ListExtensions::Random(std::vector<std::string>{"Great!", "Nice!", "Wow!"}), "Wow!");
    EXPECT_EQ(random.calls, std::vector<std::string>{"Int(0, 3)"});
}

TEST_F(ListExtensionsTest, SeededShuffleIsARepeatablePermutation) {
    const auto shuffled = [this] {
        // A new generator with the same seed restarts the sequence, so both calls see the same
        // draws.
        InstalledServices::Install(contexts, {.appRandom = std::make_unique<RandomService>(5)});
        std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        ListExtensions::Shuffle(list);
        return list;
    };
    const std::vector<int> first = shuffled();
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());

    EXPECT_EQ(first, shuffled());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Rules out a shuffle that leaves the list as it was.
    EXPECT_NE(first, sorted);
}

}  // namespace
