/*
 * Front end of the registry: a logger checks its level and passes what is left to Dispatch, while
 * its own appender list is changed under the registry's lock.
 */
#include "engine/log/Logger.hpp"

#include <algorithm>
#include <mutex>

#include "engine/log/LogRegistry.hpp"

namespace engine {

Logger& Logger::Get(std::string_view name) {
    return LogRegistry::Global().GetLogger(name);
}

Logger::Logger(LogRegistry& registry, std::string name) : _registry(registry), _name(std::move(name)) {}

bool Logger::IsEnabled(LogLevel level) const {
    // The first test matters for Off, which would pass both thresholds. With the logger at Debug
    // and the registry at Warn, Info passes the second test and fails the third.
    return IsMessageLevel(level) && level >= threshold() && level >= _registry.threshold();
}

void Logger::Log(LogLevel level, std::string_view message) {
    if (IsEnabled(level)) {
        _registry.Dispatch(*this, level, message);
    }
}

void Logger::AddAppender(std::shared_ptr<ILogAppender> appender) {
    if (!appender) {
        return;
    }
    std::lock_guard lock(_registry._mutex);
    _appenders.push_back(std::move(appender));
}

void Logger::RemoveAppender(const std::shared_ptr<ILogAppender>& appender) {
    std::lock_guard lock(_registry._mutex);
    std::erase(_appenders, appender);
}

}  // namespace engine
