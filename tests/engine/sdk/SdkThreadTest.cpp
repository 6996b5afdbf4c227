/*
 * Posts answers to an SdkThread and checks that Pump runs those that are due, in posting order and
 * on another thread. The results are read directly after Pump without a lock, so Pump must not
 * return before the answers have run.
 */
#include "engine/sdk/SdkThread.hpp"

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(SdkThreadTest, AnswersRunOffTheCallingThreadAtTheirPumpInPostingOrder) {
    engine::SdkThread thread;
    std::vector<std::string> ran;
    std::vector<std::thread::id> threads;
    // Posted first but due only at the second pump, so it must not run ahead of the others.
    thread.Post([&] { ran.push_back("second pump"); }, 2);
    thread.Post([&] {
        ran.push_back("first pump");
        threads.push_back(std::this_thread::get_id());
    });
    // An answer that throws must neither end the thread nor stop the answers behind it.
    thread.Post([] { throw std::runtime_error("broken answer"); });
    thread.Post([&] { ran.push_back("after the broken one"); });

    thread.Pump();
    EXPECT_EQ(ran, (std::vector<std::string>{"first pump", "after the broken one"}));
    ASSERT_EQ(threads.size(), 1u);
    EXPECT_NE(threads[0], std::this_thread::get_id());
    EXPECT_EQ(thread.pendingCount(), 1u);

    thread.Pump();
    EXPECT_EQ(ran.back(), "second pump");
    EXPECT_EQ(thread.pendingCount(), 0u);
}

}  // namespace
