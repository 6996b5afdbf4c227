#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/ILogAppender.hpp"
#include "engine/log/LogLevel.hpp"

namespace engine {

class LogRegistry;

// A named logger, one per class, named by that class: `Logger::Get("AdService").Info("...")`.
// Loggers live as long as their registry, so holding a reference is safe. Every call may come from
// any thread; a message below the logger's or the registry's threshold is dropped.
class Logger {
public:
    // The logger of that name in the process-wide registry, made on first use.
    static Logger& Get(std::string_view name);

    Logger(LogRegistry& registry, std::string name);
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    const std::string& name() const { return _name; }
    LogLevel threshold() const { return _threshold.load(std::memory_order_relaxed); }
    void threshold(LogLevel level) { _threshold.store(level, std::memory_order_relaxed); }
    bool IsEnabled(LogLevel level) const;

    void Log(LogLevel level, std::string_view message);
    void Trace(std::string_view message) { Log(LogLevel::Trace, message); }
    void Debug(std::string_view message) { Log(LogLevel::Debug, message); }
    void Info(std::string_view message) { Log(LogLevel::Info, message); }
    void Warn(std::string_view message) { Log(LogLevel::Warn, message); }
    void Error(std::string_view message) { Log(LogLevel::Error, message); }
    void Fatal(std::string_view message) { Log(LogLevel::Fatal, message); }

    // Appenders of this logger only, in addition to the registry's.
    void AddAppender(std::shared_ptr<ILogAppender> appender);
    void RemoveAppender(const std::shared_ptr<ILogAppender>& appender);

private:
    friend class LogRegistry;

    LogRegistry& _registry;
    std::string _name;
    std::atomic<LogLevel> _threshold{LogLevel::On};
    std::vector<std::shared_ptr<ILogAppender>> _appenders;  // guarded by the registry's lock
};

}  // namespace engine
