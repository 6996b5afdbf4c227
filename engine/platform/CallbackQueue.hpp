#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Answers of the device waiting to be delivered on the main thread. Posting is safe from any thread.
class CallbackQueue {
public:
    void Post(std::function<void()> action);
    // Runs, in posting order, what was posted before the call; what those post waits for the next run.
    void RunPending();
    std::size_t pendingCount() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
};

}  // namespace engine
