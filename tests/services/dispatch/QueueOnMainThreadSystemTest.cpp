/*
 * Follows the dispatcher through the system's life: Initialize puts it into the app context,
 * Execute runs what other threads queued, and destruction removes the component again.
 */
#include "services/dispatch/QueueOnMainThreadSystem.hpp"

#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "model/contexts/Contexts.hpp"
#include "model/contexts/Feature.hpp"
#include "services/dispatch/MainThreadDispatcher.hpp"

namespace {

TEST(QueueOnMainThreadSystemTest, PublishesItsDispatcherAndRunsTheQueueInTheNextFrame) {
    Contexts contexts;
    Feature systems;
    // The systems are declared after the contexts and so are destroyed first, while the context
    // their component lives in still exists.
    auto& queue = systems.Emplace<QueueOnMainThreadSystem>(contexts, std::this_thread::get_id());
    systems.Initialize();
    ASSERT_TRUE(contexts.app().hasMainThreadDispatcher());
    IMainThreadDispatcher* dispatcher = contexts.app().mainThreadDispatcher().Value;
    EXPECT_EQ(dispatcher, &queue.dispatcher());

    std::vector<int> ran;
    std::thread sdk([&] {
        dispatcher->Enqueue([&] { ran.push_back(1); });
        dispatcher->Enqueue([&] { ran.push_back(2); });
    });
    // Joining first makes the empty list meaningful: both actions are queued by now and wait only
    // for Execute.
    sdk.join();
    EXPECT_TRUE(ran.empty());

    systems.Execute();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST(QueueOnMainThreadSystemTest, TakesItsComponentAwayWhenItGoes) {
    Contexts contexts;
    // The optional lets the test end the system's life early, while the contexts are still there
    // to be inspected.
    std::optional<QueueOnMainThreadSystem> system(std::in_place, contexts, std::this_thread::get_id());
    system->Initialize();
    system.reset();
    EXPECT_FALSE(contexts.app().hasMainThreadDispatcher());
}

}  // namespace
