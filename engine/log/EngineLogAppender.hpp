#pragma once

#include <memory>

#include "engine/log/ILogAppender.hpp"
#include "engine/log/ILogFormatter.hpp"

namespace engine {

// Formats each message and writes the line to the engine console as a plain message.
class EngineLogAppender : public ILogAppender {
public:
    // Without a formatter the basic one is used.
    explicit EngineLogAppender(std::shared_ptr<const ILogFormatter> formatter = nullptr);

    void Append(LogLevel level, std::string_view loggerName, std::string_view message) override;

private:
    std::shared_ptr<const ILogFormatter> _formatter;
};

}  // namespace engine
