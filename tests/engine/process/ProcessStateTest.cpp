/*
 * Checks how actions registered under a stage and a name are run by Reset. The actions only append
 * to a list or bump a counter, so the tests judge a reset by its effects. Each test builds its own
 * ProcessState and shares no registrations with the other.
 */
#include "engine/process/ProcessState.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Stage = ProcessState::Stage;

TEST(ProcessStateTest, ResetsStageByStageAndWithinAStageInRegistrationOrder) {
    ProcessState state;
    std::vector<std::string> order;
    // The name is copied into the action because the parameter is gone by the time Reset runs it;
    // the list is held by reference.
    const auto note = [&order](std::string name) { return [&order, name] { order.push_back(name); }; };
    EXPECT_TRUE(state.Register(Stage::Entities, "contexts", note("contexts")));
    EXPECT_TRUE(state.Register(Stage::Values, "store", note("store")));
    EXPECT_TRUE(state.Register(Stage::Services, "ads", note("ads")));
    EXPECT_TRUE(state.Register(Stage::Values, "look", note("look")));
    EXPECT_TRUE(state.Register(Stage::Activity, "tweens", note("tweens")));
    EXPECT_TRUE(state.Register(Stage::Services, "time", note("time")));

    state.Reset();
    EXPECT_EQ(order, (std::vector<std::string>{"tweens", "ads", "time", "store", "look", "contexts"}));
    // Every application resets at its start and its end: each reset runs every time.
    state.Reset();
    // Six actions run twice make 12 entries, so a reset keeps its registrations.
    EXPECT_EQ(order.size(), 12u);
}

TEST(ProcessStateTest, AValueRegistersOnceAndOnlyWithAReset) {
    ProcessState state;
    int first = 0;
    int second = 0;
    EXPECT_TRUE(state.Register(Stage::Values, "look", [&first] { ++first; }));
    // A name is taken across all stages, and the refused action never runs.
    EXPECT_FALSE(state.Register(Stage::Activity, "look", [&second] { ++second; }));
    EXPECT_FALSE(state.Register(Stage::Values, "nothing", nullptr));
    state.Reset();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

}  // namespace
}  // namespace engine
