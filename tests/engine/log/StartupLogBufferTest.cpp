/*
 * Checks the buffer that stands in for an appender while a program starts. The registry holds it
 * until the first appender arrives: warnings and errors go to the console at once, while lower
 * levels are kept and replayed to that appender. The fixture's stream shows the first path and a
 * capturing appender the second.
 */
#include "engine/log/StartupLogBuffer.hpp"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/CapturingAppender.hpp"
#include "engine/log/EngineLog.hpp"
#include "engine/log/LogRegistry.hpp"
#include "tests/engine/log/ConsoleTest.hpp"

namespace engine {
namespace {

using StartupLogBufferTest = ConsoleTest;

TEST_F(StartupLogBufferTest, WarningsShowAtOnceAndTheRestReachesTheFirstAppender) {
    LogRegistry registry;
    // The buffer has to be in place before the first message, since a registry with neither buffer
    // nor appender drops what it is given.
    registry.HoldUntilFirstAppender(std::make_shared<StartupLogBuffer>());
    registry.GetLogger("DesktopPlatform").Info("locale de_DE");
    registry.GetLogger("SqlitePreferenceStore").Error("moved it aside");
    registry.GetLogger("LevelTemplates").Warn("Level3 is not registered");
    registry.GetLogger("AudioDevice").Debug("silent output");

    // Seen before any appender exists, for a program that stops before its logging starts.
    EXPECT_EQ(_stream.str(),
              "ERROR SqlitePreferenceStore: moved it aside\nWARN LevelTemplates: Level3 is not registered\n");

    auto appender = std::make_shared<CapturingAppender>();
    registry.AddAppender(appender);
    registry.GetLogger("AdService").Warn("no fill");
    // The replay comes first, in the order of logging, followed by the new warning. The earlier
    // error and warning are absent because the console has already shown them.
    EXPECT_EQ(appender->entries(), (std::vector<LogEntry>{{LogLevel::Info, "DesktopPlatform", "locale de_DE"},
                                                          {LogLevel::Debug, "AudioDevice", "silent output"},
                                                          {LogLevel::Warn, "AdService", "no fill"}}));
    // The buffer is gone: nothing more is written at once, and a second appender gets no replay.
    auto second = std::make_shared<CapturingAppender>();
    registry.AddAppender(second);
    EXPECT_TRUE(second->entries().empty());
    EXPECT_EQ(_stream.str(),
              "ERROR SqlitePreferenceStore: moved it aside\nWARN LevelTemplates: Level3 is not registered\n");
}

TEST_F(StartupLogBufferTest, KeepsTheFirstMessagesUpToItsBoundAndSaysHowManyItDropped) {
    LogRegistry registry;
    registry.HoldUntilFirstAppender(std::make_shared<StartupLogBuffer>(nullptr, 2));
    Logger& logger = registry.GetLogger("AssetCache");
    for (int i = 0; i < 5; ++i) {
        logger.Info("line " + std::to_string(i));
    }
    auto appender = std::make_shared<CapturingAppender>();
    registry.AddAppender(appender);

    EXPECT_EQ(appender->entries(),
              (std::vector<LogEntry>{{LogLevel::Info, "AssetCache", "line 0"},
                                     {LogLevel::Info, "AssetCache", "line 1"},
                                     {LogLevel::Warn, "StartupLogBuffer",
                                      "3 more messages logged while starting were dropped"}}));
}

TEST_F(StartupLogBufferTest, ThresholdsStillApplyAndARegistryWithAnAppenderTakesNoBuffer) {
    LogRegistry registry;
    // The threshold applies ahead of the buffer, so the warning isn't shown on the console and the
    // info message isn't kept.
    registry.threshold(LogLevel::Error);
    auto buffer = std::make_shared<StartupLogBuffer>();
    registry.HoldUntilFirstAppender(buffer);
    registry.GetLogger("AdService").Warn("below the threshold");
    registry.GetLogger("AdService").Info("below the threshold");
    EXPECT_EQ(_stream.str(), "");
    EXPECT_EQ(buffer->keptCount(), 0u);

    LogRegistry running;
    running.AddAppender(std::make_shared<CapturingAppender>());
    auto late = std::make_shared<StartupLogBuffer>();
    running.HoldUntilFirstAppender(late);
    // An info message is one that a buffer in use would keep, so a count of zero shows that the
    // registry did not take this one.
    running.GetLogger("AdService").Info("goes to the appender");
    EXPECT_EQ(late->keptCount(), 0u);
}

}  // namespace
}  // namespace engine
