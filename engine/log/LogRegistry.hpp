#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/ILogAppender.hpp"
#include "engine/log/LogLevel.hpp"
#include "engine/log/Logger.hpp"
#include "engine/log/StartupLogBuffer.hpp"

namespace engine {

// Owns the loggers by name and the appenders every logger writes to. An appender added here reaches
// every logger, also those made later; before the first appender messages go nowhere, unless a
// program holds them in a startup buffer.
// One lock serialises delivery, so lines from concurrent callers never interleave and every appender
// sees the same order.
class LogRegistry {
public:
    // The process-wide registry behind `Logger::Get`.
    static LogRegistry& Global();

    LogRegistry() = default;
    LogRegistry(const LogRegistry&) = delete;
    LogRegistry& operator=(const LogRegistry&) = delete;

    Logger& GetLogger(std::string_view name);
    bool HasLogger(std::string_view name) const;

    void AddAppender(std::shared_ptr<ILogAppender> appender);
    void RemoveAppender(const std::shared_ptr<ILogAppender>& appender);
    void RemoveAllAppenders();

    // Until the first appender is added, messages go to the buffer; that appender then receives
    // what it kept and the registry lets the buffer go. Null takes a buffer away unreleased.
    void HoldUntilFirstAppender(std::shared_ptr<StartupLogBuffer> buffer);

    // Every logger's own threshold and appenders as a new logger has them. The registry's appenders,
    // threshold and start-up buffer stay: they are how the program that hosts the game hears it (its
    // terminal, a tool's quieter threshold, a test's capture), set before an application starts.
    void ResetLoggers();

    // Applies to every logger on top of each logger's own threshold.
    LogLevel threshold() const { return _threshold.load(std::memory_order_relaxed); }
    void threshold(LogLevel level) { _threshold.store(level, std::memory_order_relaxed); }

private:
    friend class Logger;

    void Dispatch(const Logger& logger, LogLevel level, std::string_view message);

    // Recursive so that an appender may log or change the appenders while it is called.
    mutable std::recursive_mutex _mutex;
    std::map<std::string, std::unique_ptr<Logger>, std::less<>> _loggers;
    std::vector<std::shared_ptr<ILogAppender>> _appenders;
    std::shared_ptr<StartupLogBuffer> _startup;
    std::atomic<LogLevel> _threshold{LogLevel::On};
};

}  // namespace engine
