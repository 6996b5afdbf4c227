/*
 * Checks how game log messages reach the engine log and how engine messages come back as game log
 * entries. The fixture points the process-wide engine log at a string stream, so the forwarding
 * tests can compare its whole text. The last test goes the other way: it calls OnLog and reads
 * what a capturing appender on the registry received.
 */
#include "services/logging/LoggingSystem.hpp"

#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>

#include "engine/log/CapturingAppender.hpp"
#include "engine/log/EngineLog.hpp"
#include "engine/log/LogRegistry.hpp"
#include "model/contexts/Contexts.hpp"

namespace {

// The engine log goes to this test's stream only; standard error comes back after.
class LoggingSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineLog::RemoveAllSinks();
        engine::EngineLog::AddSink(_sink);
    }
    // The sink writes to a stream owned by the fixture, while the engine log is static and
    // outlives it, so the sink has to go before the members are destroyed.
    void TearDown() override {
        engine::EngineLog::RemoveAllSinks();
        engine::EngineLog::AddSink(engine::EngineLog::StandardErrorSink());
    }

    Contexts _contexts;
    engine::LogRegistry _registry;
    std::ostringstream _engineLog;
    // Declared after _engineLog because it keeps a reference to that stream; members are destroyed
    // in reverse order.
    std::shared_ptr<spdlog::sinks::ostream_sink_mt> _sink =
        std::make_shared<spdlog::sinks::ostream_sink_mt>(_engineLog);
};

TEST_F(LoggingSystemTest, OnlyMessagesAfterInitializationReachTheEngineLogAsGameLines) {
    // This logger exists before Initialize and "AssetCache" is made after it; both must reach the
    // engine log.
    engine::Logger& adService = _registry.GetLogger("AdService");
    LoggingSystem system(_contexts, _registry);

    adService.Warn("written during start-up");
    system.Initialize();
    adService.Warn("no fill");
    _registry.GetLogger("AssetCache").Info("made later");

    EXPECT_EQ(_engineLog.str(), "[WARN]  AdService: no fill\n[INFO]  AssetCache: made later\n");
}

TEST_F(LoggingSystemTest, AppenderGoesWithTheSystem) {
    std::optional<LoggingSystem> system(std::in_place, _contexts, _registry);
    system->Initialize();
    system->Initialize();  // a second initialization adds nothing
    _registry.GetLogger("AdService").Info("once");
    // Destroying the system must detach its appender from the registry, which lives on; otherwise
    // "after" would show up in the stream too.
    system.reset();
    _registry.GetLogger("AdService").Info("after");

    EXPECT_EQ(_engineLog.str(), "[INFO]  AdService: once\n");
}

TEST_F(LoggingSystemTest, EngineMessagesMapToLevelsWithTheirStackTraces) {
    struct Case {
        LogType type;
        engine::LogLevel level;
        std::string message;
    };
    // Error, Warning and Exception add the stack trace on a new line, while Assert and Log drop
    // it. Assert maps to Info, not to an error level.
    const Case cases[] = {
        {LogType::Error, engine::LogLevel::Error, "boom\nat Frame"},
        {LogType::Assert, engine::LogLevel::Info, "boom"},
        {LogType::Warning, engine::LogLevel::Warn, "boom\nat Frame"},
        {LogType::Log, engine::LogLevel::Debug, "boom"},
        {LogType::Exception, engine::LogLevel::Fatal, "boom\nat Frame"},
    };
    auto capture = std::make_shared<engine::CapturingAppender>();
    _registry.AddAppender(capture);
    LoggingSystem system(_contexts, _registry);

    std::vector<engine::LogEntry> expected;
    for (const Case& each : cases) {
        system.OnLog("boom", "at Frame", each.type);
        expected.push_back({each.level, "LoggingSystem", each.message});
    }
    EXPECT_EQ(capture->entries(), expected);
}

}  // namespace
