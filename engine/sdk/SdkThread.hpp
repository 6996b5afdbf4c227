#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// The thread on which the SDK stand-ins answer. An answer is posted with a latency in pumps; the frame
// loop pumps once per frame, and each pump runs the answers that fell due on a worker thread and waits
// for them, so answers arrive off the main thread yet at a frame that a test can count on.
class SdkThread {
public:
    // Runs the action at the `pumps`-th pump from now (at least the next one). Safe from any thread.
    void Post(std::function<void()> action, int pumps = 1);
    // Runs what fell due, in posting order, on a worker thread; returns when it has run. What those
    // actions post waits for a later pump. An action that throws is reported and the rest still run.
    void Pump();
    std::size_t pendingCount() const;

private:
    struct Pending {
        std::function<void()> action;
        int pumps;
    };

    mutable std::mutex _mutex;
    std::vector<Pending> _pending;
};

}  // namespace engine
