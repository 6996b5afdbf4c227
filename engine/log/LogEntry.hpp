#pragma once

#include <string>

#include "engine/log/LogLevel.hpp"

namespace engine {

// One message as an appender received it.
struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string loggerName;
    std::string message;

    bool operator==(const LogEntry&) const = default;
};

}  // namespace engine
