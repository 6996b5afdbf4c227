/*
 * Checks when and where queued actions run, depending on the thread that queues them and the
 * thread that runs the queue. The fixture's dispatcher takes the test's own thread as the main
 * one, and actions leave their names in a shared list. Background work is joined before the test
 * goes on, so that list needs no lock.
 */
#include "services/dispatch/MainThreadDispatcher.hpp"

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

class MainThreadDispatcherTest : public ::testing::Test {
protected:
    // Queues from a real second thread and waits for it, so the actions are in the list afterwards.
    void FromBackground(std::function<void()> body) {
        std::thread thread(std::move(body));
        thread.join();
    }

    MainThreadDispatcher _dispatcher{std::this_thread::get_id()};
    std::vector<std::string> _ran;
};

TEST_F(MainThreadDispatcherTest, ActionFromTheMainThreadRunsBeforeEnqueueReturns) {
    _dispatcher.Enqueue([this] { _ran.push_back("now"); });
    EXPECT_EQ(_ran, std::vector<std::string>{"now"});
}

// The thread ids are recorded inside the actions, which shows where they ran rather than where
// they were queued. The second RunQueue proves that the first emptied the queue: the count stays
// at 2.
TEST_F(MainThreadDispatcherTest, ActionsFromAnotherThreadWaitForTheQueueAndRunInOrderOnTheMainThread) {
    std::vector<std::thread::id> threads;
    FromBackground([&] {
        _dispatcher.Enqueue([&] {
            _ran.push_back("first");
            threads.push_back(std::this_thread::get_id());
        });
        _dispatcher.Enqueue([&] {
            _ran.push_back("second");
            threads.push_back(std::this_thread::get_id());
        });
    });
    EXPECT_TRUE(_ran.empty());

    _dispatcher.RunQueue();

    EXPECT_EQ(_ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(threads,
              (std::vector<std::thread::id>{std::this_thread::get_id(), std::this_thread::get_id()}));
    _dispatcher.RunQueue();
    EXPECT_EQ(_ran.size(), 2u);
}

// The inner action has to come from another thread, because one enqueued on the main thread would
// run at once. The first run therefore gives only "outer", and the second adds "inner".
TEST_F(MainThreadDispatcherTest, ActionQueuedWhileTheQueueRunsWaitsForTheNextRun) {
    FromBackground([&] {
        _dispatcher.Enqueue([&] {
            _ran.push_back("outer");
            // Would deadlock if the list's lock were held while actions run.
            FromBackground([&] { _dispatcher.Enqueue([&] { _ran.push_back("inner"); }); });
        });
    });

    _dispatcher.RunQueue();
    EXPECT_EQ(_ran, std::vector<std::string>{"outer"});
    _dispatcher.RunQueue();
    EXPECT_EQ(_ran, (std::vector<std::string>{"outer", "inner"}));
}

// A refused run must also leave the queue intact, so the later run on the main thread still finds
// the action.
TEST_F(MainThreadDispatcherTest, RunningTheQueueOffTheMainThreadRunsNothing) {
    FromBackground([&] {
        _dispatcher.Enqueue([&] { _ran.push_back("queued"); });
        _dispatcher.RunQueue();
    });
    EXPECT_TRUE(_ran.empty());
    _dispatcher.RunQueue();
    EXPECT_EQ(_ran, std::vector<std::string>{"queued"});
}

}  // namespace
