/*
 * Collects actions under a mutex and runs them later, in batches, on the thread that calls
 * RunPending.
 */
#include "engine/platform/CallbackQueue.hpp"

#include <utility>

namespace engine {

void CallbackQueue::Post(std::function<void()> action) {
    // Calling an empty std::function would throw in RunPending, far from whoever posted it.
    if (!action) {
        return;
    }
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(action));
}

void CallbackQueue::RunPending() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(_mutex);
        ready.swap(_pending);
    }
    // Outside the lock: an action may post again.
    for (std::function<void()>& action : ready) {
        action();
    }
}

std::size_t CallbackQueue::pendingCount() const {
    std::lock_guard lock(_mutex);
    return _pending.size();
}

}  // namespace engine
