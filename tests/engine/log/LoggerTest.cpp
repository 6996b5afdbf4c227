/*
 * These tests follow messages from a logger to the appenders that should receive them, whether
 * attached to that logger or to the registry that owns it. Capturing appenders record level,
 * logger name and text, so the tests can compare exact lists of entries. Most tests use a registry
 * of their own; the process reset test works on the global one and has to tidy up after itself.
 * Two special appenders check that calls are serialised between threads and that an appender may
 * itself log.
 */
#include "engine/log/Logger.hpp"

#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/log/CapturingAppender.hpp"
#include "engine/log/LogRegistry.hpp"
#include "engine/process/ProcessState.hpp"

namespace engine {
namespace {

// The first message is not held back for appenders that come later: the capture receives "kept"
// and nothing else.
TEST(LoggerTest, MessagesBeforeAnyAppenderAreWrittenNowhere) {
    LogRegistry registry;
    Logger& logger = registry.GetLogger("AdService");
    logger.Warn("lost");

    auto capture = std::make_shared<CapturingAppender>();
    registry.AddAppender(capture);
    logger.Warn("kept");

    EXPECT_EQ(capture->entries(), (std::vector<LogEntry>{{LogLevel::Warn, "AdService", "kept"}}));
}

TEST(LoggerTest, RegistryAppenderReachesExistingAndLaterLoggers) {
    LogRegistry registry;
    Logger& before = registry.GetLogger("Before");
    auto capture = std::make_shared<CapturingAppender>();
    registry.AddAppender(capture);
    // One logger is made before the appender is added and one after it, so the registry has to
    // serve both.
    Logger& after = registry.GetLogger("After");

    before.Info("one");
    after.Error("two");

    EXPECT_EQ(capture->entries(),
              (std::vector<LogEntry>{{LogLevel::Info, "Before", "one"}, {LogLevel::Error, "After", "two"}}));
}

TEST(LoggerTest, SameNameGivesSameLogger) {
    LogRegistry registry;
    // Addresses are compared, as it is the identity of the logger that counts, not equal contents.
    EXPECT_EQ(&registry.GetLogger("AssetCache"), &registry.GetLogger("AssetCache"));
    EXPECT_NE(&registry.GetLogger("AssetCache"), &registry.GetLogger("AdService"));
}

TEST(LoggerTest, LoggerAppenderSeesOnlyItsLoggerAndStopsWhenRemoved) {
    LogRegistry registry;
    Logger& mine = registry.GetLogger("Mine");
    auto capture = std::make_shared<CapturingAppender>();
    mine.AddAppender(capture);

    registry.GetLogger("Other").Info("not mine");
    mine.Info("mine");
    mine.RemoveAppender(capture);
    mine.Info("after removal");

    EXPECT_EQ(capture->entries(), (std::vector<LogEntry>{{LogLevel::Info, "Mine", "mine"}}));
}

// A message is written only when its level passes both thresholds. With Debug on the logger and
// Error on the registry, Error passes; with On and Error, Warn stops at the registry.
TEST(LoggerTest, ThresholdsOfLoggerAndRegistryBothApply) {
    struct Case {
        LogLevel loggerThreshold;
        LogLevel registryThreshold;
        LogLevel level;
        bool written;
    };
    const Case cases[] = {
        {LogLevel::On, LogLevel::On, LogLevel::Trace, true},
        {LogLevel::On, LogLevel::On, LogLevel::Fatal, true},
        {LogLevel::Warn, LogLevel::On, LogLevel::Info, false},
        {LogLevel::Warn, LogLevel::On, LogLevel::Warn, true},
        {LogLevel::On, LogLevel::Error, LogLevel::Warn, false},
        {LogLevel::Debug, LogLevel::Error, LogLevel::Error, true},
        {LogLevel::Off, LogLevel::On, LogLevel::Fatal, false},
        {LogLevel::On, LogLevel::Off, LogLevel::Fatal, false},
        // On and Off are thresholds, never the level of a message.
        {LogLevel::On, LogLevel::On, LogLevel::On, false},
        {LogLevel::On, LogLevel::On, LogLevel::Off, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(LogLevelName(c.loggerThreshold)) + "/" +
                     std::string(LogLevelName(c.registryThreshold)) + "/" +
                     std::string(LogLevelName(c.level)));
        // Each case gets a registry of its own, so no threshold or entry carries over from the
        // case before.
        LogRegistry registry;
        auto capture = std::make_shared<CapturingAppender>();
        registry.AddAppender(capture);
        registry.threshold(c.registryThreshold);
        Logger& logger = registry.GetLogger("L");
        logger.threshold(c.loggerThreshold);

        logger.Log(c.level, "m");

        EXPECT_EQ(capture->entries().size(), c.written ? 1u : 0u);
        // IsEnabled has to agree with what Log really does, or callers that ask first would drop
        // or build messages wrongly.
        EXPECT_EQ(logger.IsEnabled(c.level), c.written);
    }
}

// A new application starts with loggers as fresh as its own, but still heard by what the program hosting it
// installed before it started.
TEST(LoggerTest, AProcessResetForgetsEachLoggersSettingsAndKeepsTheRegistrys) {
    // The reset acts on state of the whole process, so a local registry would not show its effect.
    LogRegistry& registry = LogRegistry::Global();
    auto host = std::make_shared<CapturingAppender>();
    registry.AddAppender(host);
    registry.threshold(LogLevel::Info);
    Logger& logger = registry.GetLogger("ProcessResetProbe");
    auto own = std::make_shared<CapturingAppender>();
    logger.AddAppender(own);
    logger.threshold(LogLevel::Error);

    // The logger's Error threshold and its own appender go, while the registry's Info threshold
    // and host appender stay. So Debug is still stopped, Warn now gets through, and only the host
    // hears it. The reference taken before the reset is used again afterwards and must stay valid.
    ProcessState::Global().Reset();
    logger.Debug("below the registry's threshold");
    logger.Warn("heard");
    // The global registry outlives this test; a leftover appender or threshold would affect the
    // tests that run later in this process.
    registry.RemoveAppender(host);
    registry.threshold(LogLevel::On);

    EXPECT_EQ(host->entries(), (std::vector<LogEntry>{{LogLevel::Warn, "ProcessResetProbe", "heard"}}));
    EXPECT_TRUE(own->entries().empty());
}

// Appends the message to a shared string in two halves: unless calls are serialised, concurrent
// messages tear each other apart.
class TearingAppender : public ILogAppender {
public:
    void Append(LogLevel, std::string_view loggerName, std::string_view message) override {
        text.append(loggerName);
        // Yielding between the two halves invites another thread in. The string has no lock of its
        // own, so whole lines depend on the caller letting in one call at a time.
        std::this_thread::yield();
        text.append(message);
        text.push_back('\n');
    }
    std::string text;
};

TEST(LoggerTest, ConcurrentCallersLoseNoLineAndInterleaveNone) {
    constexpr int kThreads = 8;
    constexpr int kMessages = 500;
    LogRegistry registry;
    auto tearing = std::make_shared<TearingAppender>();
    registry.AddAppender(tearing);

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value because the loop goes on changing it; the
        // registry is captured by reference and outlives the threads, which are joined below.
        threads.emplace_back([&registry, t] {
            // Half of the threads make their logger while others already log.
            Logger& logger = registry.GetLogger(fmt::format("T{}", t % 2));
            for (int i = 0; i < kMessages; ++i) {
                // Thread 3 logs through "T1", so its message 17 ends up as the line "T1:3.17".
                logger.Info(fmt::format(":{}.{}", t, i));
            }
        });
    }
    // The text is read without a lock below, which is sound only once every writer has finished.
    for (std::thread& thread : threads) {
        thread.join();
    }

    std::vector<int> nextPerThread(kThreads, 0);
    std::size_t start = 0;
    int lines = 0;
    while (start < tearing->text.size()) {
        const std::size_t end = tearing->text.find('\n', start);
        ASSERT_NE(end, std::string::npos);
        const std::string line = tearing->text.substr(start, end - start);
        int t = -1;
        int i = -1;
        int loggerIndex = -1;
        ASSERT_EQ(std::sscanf(line.c_str(), "T%d:%d.%d", &loggerIndex, &t, &i), 3) << line;
        // Parsing ignores anything after the last number, so the line is built again from its
        // parts and compared whole.
        ASSERT_EQ(line, fmt::format("T{}:{}.{}", t % 2, t, i));
        // Each thread's messages arrive complete and in the order it sent them.
        ASSERT_EQ(i, nextPerThread[t]++) << line;
        ++lines;
        start = end + 1;
    }
    // Eight threads with 500 messages each must leave 4000 lines.
    EXPECT_EQ(lines, kThreads * kMessages);
}

// Logging from inside an appender must not deadlock and must reach the appenders too.
class EchoingAppender : public ILogAppender {
public:
    explicit EchoingAppender(LogRegistry& registry) : _registry(registry) {}
    void Append(LogLevel, std::string_view loggerName, std::string_view message) override {
        received.emplace_back(message);
        // Without this check each echo would be echoed in turn and the recursion would never end.
        if (loggerName != "Echo") {
            _registry.GetLogger("Echo").Info("echo of " + std::string(message));
        }
    }
    std::vector<std::string> received;

private:
    LogRegistry& _registry;
};

TEST(LoggerTest, AppenderMayLogWhileItIsCalled) {
    LogRegistry registry;
    auto echoing = std::make_shared<EchoingAppender>(registry);
    registry.AddAppender(echoing);

    registry.GetLogger("Source").Info("hello");

    // The outer message is recorded before the echo is sent, which fixes this order.
    EXPECT_EQ(echoing->received, (std::vector<std::string>{"hello", "echo of hello"}));
}

}  // namespace
}  // namespace engine
