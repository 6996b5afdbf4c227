/*
 * Splits early messages by level: Warn and above go straight to the console, lower ones are stored
 * until Release replays them. It has no lock of its own and relies on the registry calling it
 * under one.
 */
#include "engine/log/StartupLogBuffer.hpp"

#include <string>

#include "engine/log/BasicLogFormatter.hpp"
#include "engine/log/EngineLog.hpp"

namespace engine {

StartupLogBuffer::StartupLogBuffer(std::shared_ptr<const ILogFormatter> formatter, std::size_t capacity)
    : _formatter(formatter ? std::move(formatter) : std::make_shared<BasicLogFormatter>()),
      _capacity(capacity) {}

void StartupLogBuffer::Append(LogLevel level, std::string_view loggerName, std::string_view message) {
    if (level >= LogLevel::Warn) {
        EngineLog::Log(_formatter->Format(level, loggerName, message));
        return;
    }
    // The first lines of a start tell most; a runaway logger must not grow the buffer without end.
    if (_kept.size() >= _capacity) {
        ++_dropped;
        return;
    }
    _kept.push_back(LogEntry{level, std::string(loggerName), std::string(message)});
}

void StartupLogBuffer::Release(ILogAppender& appender) {
    // The state is taken out and reset before the replay, so the loop stays valid even if the
    // appender causes new messages to be stored here.
    std::vector<LogEntry> kept = std::move(_kept);
    const std::size_t dropped = _dropped;
    _kept.clear();
    _dropped = 0;
    for (const LogEntry& entry : kept) {
        appender.Append(entry.level, entry.loggerName, entry.message);
    }
    if (dropped > 0) {
        // With a capacity of 1000 and 1003 Info messages, the first 1000 are replayed and this
        // line reports 3.
        appender.Append(LogLevel::Warn, "StartupLogBuffer",
                        std::to_string(dropped) + " more messages logged while starting were dropped");
    }
}

}  // namespace engine
