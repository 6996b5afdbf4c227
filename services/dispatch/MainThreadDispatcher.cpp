/*
 * Runs actions on the main thread, either directly in Enqueue or later from the locked list that
 * RunQueue empties.
 */
#include "services/dispatch/MainThreadDispatcher.hpp"

#include <utility>

#include "engine/log/Logger.hpp"

MainThreadDispatcher::MainThreadDispatcher(std::thread::id mainThread) : _mainThread(mainThread) {}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    if (!action) {
        return;
    }
    if (IsMainThread()) {
        action();
        return;
    }
    std::lock_guard lock(_mutex);
    _actions.push_back(std::move(action));
}

void MainThreadDispatcher::RunQueue() {
    if (!IsMainThread()) {
        engine::Logger::Get("MainThreadDispatcher").Warn("RunQueue called off the main thread; nothing ran");
        return;
    }
    std::vector<std::function<void()>> actions;
    {
        std::lock_guard lock(_mutex);
        if (_actions.empty()) {
            return;
        }
        // Swapping takes the whole batch and leaves the list empty, so the lock is held briefly
        // and an action that queues work from another thread's callback cannot deadlock.
        actions.swap(_actions);
    }
    for (std::function<void()>& action : actions) {
        action();
    }
}
