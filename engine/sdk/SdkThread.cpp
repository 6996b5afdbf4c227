/*
 * Keeps posted actions in a list and counts them down once per Pump. Pump collects the due ones
 * under the lock, then runs them without it on a worker thread that it joins, so an action can
 * itself call Post without deadlocking.
 */
#include "engine/sdk/SdkThread.hpp"

#include <algorithm>
#include <exception>
#include <thread>
#include <utility>

#include "engine/log/Logger.hpp"

namespace engine {

void SdkThread::Post(std::function<void()> action, int pumps) {
    if (!action) {
        return;
    }
    std::lock_guard lock(_mutex);
    _pending.push_back({std::move(action), std::max(pumps, 1)});
}

void SdkThread::Pump() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(_mutex);
        std::vector<Pending> later;
        for (Pending& pending : _pending) {
            // Counts this pump: an action posted with 2 is kept at 1 on the first pump and runs on
            // the second. Post raises 0 to 1.
            if (--pending.pumps <= 0) {
                due.push_back(std::move(pending.action));
            } else {
                later.push_back(std::move(pending));
            }
        }
        _pending.swap(later);
    }
    if (due.empty()) {
        return;
    }
    std::thread worker([&due] {
        for (std::function<void()>& action : due) {
            try {
                action();
            } catch (const std::exception& e) {
                Logger::Get("SdkThread").Warn(std::string("An SDK answer failed: ") + e.what());
            } catch (...) {
                Logger::Get("SdkThread").Warn("An SDK answer failed");
            }
        }
    });
    worker.join();
}

std::size_t SdkThread::pendingCount() const {
    std::lock_guard lock(_mutex);
    return _pending.size();
}

}  // namespace engine
