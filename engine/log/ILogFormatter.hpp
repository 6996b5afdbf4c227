#pragma once

#include <string>
#include <string_view>

#include "engine/log/LogLevel.hpp"

namespace engine {

// Turns one message into the line an appender writes.
class ILogFormatter {
public:
    virtual ~ILogFormatter() = default;
    virtual std::string Format(LogLevel level, std::string_view loggerName,
                               std::string_view message) const = 0;
};

}  // namespace engine
