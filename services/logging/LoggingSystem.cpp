/*
 * Connects the log registry to the engine log and offers OnLog to route engine messages into a
 * logger of the same registry. Initialize adds the appender and the destructor removes it, so the
 * registry must outlive this system.
 */
#include "services/logging/LoggingSystem.hpp"

#include <string>

#include "engine/log/EngineLogAppender.hpp"
#include "engine/log/LogRegistry.hpp"
#include "engine/log/Logger.hpp"
#include "services/logging/LogLineFormatter.hpp"

LoggingSystem::LoggingSystem(Contexts& contexts) : LoggingSystem(contexts, engine::LogRegistry::Global()) {}

LoggingSystem::LoggingSystem(Contexts& contexts, engine::LogRegistry& registry)
    : _contexts(contexts), _registry(registry) {}

LoggingSystem::~LoggingSystem() {
    // The appender is null if Initialize never ran, and then there is nothing to remove.
    if (_appender) {
        _registry.RemoveAppender(_appender);
    }
}

void LoggingSystem::Initialize() {
    // A second Initialize keeps the first appender; adding another would write each line twice.
    if (_appender) {
        return;
    }
    _appender = std::make_shared<engine::EngineLogAppender>(std::make_shared<LogLineFormatter>());
    _registry.AddAppender(_appender);
}

void LoggingSystem::OnLog(std::string_view condition, std::string_view stackTrace, LogType type) {
    engine::Logger& logger = _registry.GetLogger("LoggingSystem");
    // Joins message and trace only when called, so the cases that log the bare condition build no
    // extra string.
    const auto withTrace = [&] {
        std::string text(condition);
        text.push_back('\n');
        text.append(stackTrace);
        return text;
    };
    switch (type) {
        case LogType::Error:
            logger.Error(withTrace());
            break;
        case LogType::Assert:
            logger.Info(condition);
            break;
        case LogType::Warning:
            logger.Warn(withTrace());
            break;
        case LogType::Log:
            logger.Debug(condition);
            break;
        case LogType::Exception:
            logger.Fatal(withTrace());
            break;
    }
}
