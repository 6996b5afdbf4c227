/*
 * Looks loggers up by name, creating them on demand, and passes each dispatched message first to
 * the registry's appenders, then to the logger's own. The registry's methods here share one
 * recursive lock, so lookup, appender changes and delivery exclude one another across threads.
 * Dispatch checks no threshold itself.
 */
#include "engine/log/LogRegistry.hpp"

#include <algorithm>

#include "engine/process/ProcessState.hpp"

namespace engine {

namespace {

// Index-based with a copied handle: an appender that adds or removes appenders while it runs neither
// invalidates the walk nor destroys itself mid-call.
void AppendToAll(const std::vector<std::shared_ptr<ILogAppender>>& appenders, LogLevel level,
                 std::string_view loggerName, std::string_view message) {
    // The size is read again on each pass, so an appender added during the walk also gets the
    // current message.
    for (std::size_t i = 0; i < appenders.size(); ++i) {
        std::shared_ptr<ILogAppender> appender = appenders[i];
        appender->Append(level, loggerName, message);
    }
}

[[maybe_unused]] const bool kRegistered = ProcessState::Global().Register(
    ProcessState::Stage::Values, "LogRegistry", [] { LogRegistry::Global().ResetLoggers(); });

}  // namespace

LogRegistry& LogRegistry::Global() {
    static LogRegistry registry;
    return registry;
}

Logger& LogRegistry::GetLogger(std::string_view name) {
    std::lock_guard lock(_mutex);
    auto it = _loggers.find(name);
    if (it == _loggers.end()) {
        // The map holds pointers, so returned references stay valid as more loggers are added.
        it = _loggers.emplace(std::string(name), std::make_unique<Logger>(*this, std::string(name))).first;
    }
    return *it->second;
}

bool LogRegistry::HasLogger(std::string_view name) const {
    std::lock_guard lock(_mutex);
    return _loggers.find(name) != _loggers.end();
}

void LogRegistry::AddAppender(std::shared_ptr<ILogAppender> appender) {
    if (!appender) {
        return;
    }
    std::lock_guard lock(_mutex);
    _appenders.push_back(appender);
    // Moving the buffer out empties the member first, so a second appender gets no replay.
    if (std::shared_ptr<StartupLogBuffer> startup = std::move(_startup)) {
        startup->Release(*appender);
    }
}

void LogRegistry::HoldUntilFirstAppender(std::shared_ptr<StartupLogBuffer> buffer) {
    std::lock_guard lock(_mutex);
    // With an appender already present the buffer is dropped, since nothing would trigger its
    // release.
    _startup = _appenders.empty() ? std::move(buffer) : nullptr;
}

void LogRegistry::RemoveAppender(const std::shared_ptr<ILogAppender>& appender) {
    std::lock_guard lock(_mutex);
    std::erase(_appenders, appender);
}

void LogRegistry::RemoveAllAppenders() {
    std::lock_guard lock(_mutex);
    _appenders.clear();
}

void LogRegistry::ResetLoggers() {
    std::lock_guard lock(_mutex);
    for (auto& [name, logger] : _loggers) {
        logger->threshold(LogLevel::On);
        logger->_appenders.clear();
    }
}

void LogRegistry::Dispatch(const Logger& logger, LogLevel level, std::string_view message) {
    std::lock_guard lock(_mutex);
    // A logger's own appenders don't count here: they receive the message below even while it is
    // also buffered.
    if (_startup && _appenders.empty()) {
        _startup->Append(level, logger.name(), message);
    }
    AppendToAll(_appenders, level, logger.name(), message);
    AppendToAll(logger._appenders, level, logger.name(), message);
}

}  // namespace engine
