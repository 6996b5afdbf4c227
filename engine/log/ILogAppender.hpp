#pragma once

#include <string_view>

#include "engine/log/LogLevel.hpp"

namespace engine {

// Receives every message that passed the thresholds. Calls are serialised by the registry, so an
// appender sees one message at a time and in one order across all threads; it may log itself.
class ILogAppender {
public:
    virtual ~ILogAppender() = default;
    virtual void Append(LogLevel level, std::string_view loggerName, std::string_view message) = 0;
};

}  // namespace engine
