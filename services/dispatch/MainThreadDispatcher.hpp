#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "model/app/IMainThreadDispatcher.hpp"

// Hands actions from any thread to the main thread. On the main thread an action runs at once;
// from any other thread it waits in a list until the main thread next runs the queue. The lock
// guards only the list: actions always run on the main thread with the lock released, so an action
// may queue more (those wait for the next run).
class MainThreadDispatcher final : public IMainThreadDispatcher {
public:
    explicit MainThreadDispatcher(std::thread::id mainThread);
    MainThreadDispatcher(const MainThreadDispatcher&) = delete;
    MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

    // Safe from any thread. An empty action is ignored.
    void Enqueue(std::function<void()> action) override;
    // Runs, in the order they were queued, the actions waiting when it is called. Only on the main
    // thread; a call from another thread runs nothing.
    void RunQueue();

    bool IsMainThread() const override { return std::this_thread::get_id() == _mainThread; }
    std::thread::id mainThread() const { return _mainThread; }

private:
    const std::thread::id _mainThread;
    std::mutex _mutex;
    std::vector<std::function<void()>> _actions;
};
