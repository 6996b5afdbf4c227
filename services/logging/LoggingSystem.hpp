#pragma once

#include <memory>
#include <string_view>

#include "engine/ecs/ISystem.hpp"
#include "services/logging/LogType.hpp"

class Contexts;

namespace engine {
class ILogAppender;
class LogRegistry;
}  // namespace engine

// Makes the services' log messages visible: at initialization it adds one appender that formats each
// message as a game log line and writes it to the engine log. Messages logged before that go nowhere.
// The appender is taken away again when the system goes, so a rebuilt list never writes lines twice.
class LoggingSystem : public engine::IInitializeSystem {
public:
    explicit LoggingSystem(Contexts& contexts);
    // For tests: the registry whose loggers get the appender.
    LoggingSystem(Contexts& contexts, engine::LogRegistry& registry);
    ~LoggingSystem() override;
    LoggingSystem(const LoggingSystem&) = delete;
    LoggingSystem& operator=(const LoggingSystem&) = delete;

    void Initialize() override;

    // Maps one engine log message into this system's logger: errors, warnings and exceptions keep
    // their stack trace on the following lines.
    void OnLog(std::string_view condition, std::string_view stackTrace, LogType type);

private:
    Contexts& _contexts;
    engine::LogRegistry& _registry;
    std::shared_ptr<engine::ILogAppender> _appender;
};
