#pragma once

#include "engine/log/ILogFormatter.hpp"

namespace engine {

// "INFO AdService: message" - what the engine's own appenders write when given no formatter.
class BasicLogFormatter : public ILogFormatter {
public:
    std::string Format(LogLevel level, std::string_view loggerName, std::string_view message) const override;
};

}  // namespace engine
