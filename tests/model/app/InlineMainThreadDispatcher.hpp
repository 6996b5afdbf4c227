#pragma once

#include <functional>

#include "model/app/IMainThreadDispatcher.hpp"

// Runs every action at once on the caller's thread, for tests whose callbacks all come on the test's
// own thread and should land without waiting for a frame's queue run.
class InlineMainThreadDispatcher final : public IMainThreadDispatcher {
public:
    void Enqueue(std::function<void()> action) override {
        if (action) {
            action();
        }
    }
    bool IsMainThread() const override { return true; }
};
