/*
 * Turns each message into one line through the formatter and hands it to the engine console; an
 * empty formatter is replaced at construction, so Append needs no check.
 */
#include "engine/log/EngineLogAppender.hpp"

#include "engine/log/BasicLogFormatter.hpp"
#include "engine/log/EngineLog.hpp"

namespace engine {

EngineLogAppender::EngineLogAppender(std::shared_ptr<const ILogFormatter> formatter)
    : _formatter(formatter ? std::move(formatter) : std::make_shared<BasicLogFormatter>()) {}

void EngineLogAppender::Append(LogLevel level, std::string_view loggerName, std::string_view message) {
    EngineLog::Log(_formatter->Format(level, loggerName, message));
}

}  // namespace engine
