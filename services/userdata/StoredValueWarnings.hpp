#pragma once

#include <string_view>

namespace engine {
class Logger;
}  // namespace engine

// Warnings about values read back from the preference store that the game never writes, so that only a
// damaged or edited store holds them. Each is said once per run however often the value is read (the
// highest level is read at every round start, level end and skin unlock): one line tells all there is,
// and a log that repeats it hides everything else. Main thread only, as the store is; the application
// forgets what was said when a run ends.
class StoredValueWarnings {
public:
    StoredValueWarnings() = delete;

    // Warns with `message` through `logger` unless this run already warned about `key` holding `value`.
    static void Warn(engine::Logger& logger, std::string_view key, std::string_view value,
                     std::string_view message);
    // Forgets every warning said, so that the next run says them again.
    static void Reset();
};
