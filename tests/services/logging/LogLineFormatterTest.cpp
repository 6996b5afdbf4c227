/*
 * Checks the text built from a level, a logger name and a message. One test sends messages through
 * a registry into a capturing appender that holds the formatter, the other calls Format directly.
 * Both expect the bracketed level, padding, the logger name, a colon, a space and then the
 * message.
 */
#include "services/logging/LogLineFormatter.hpp"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/log/CapturingAppender.hpp"
#include "engine/log/LogRegistry.hpp"

namespace {

struct LineCase {
    engine::LogLevel level;
    std::string expected;
};

TEST(LogLineFormatterTest, PadsTheBracketedLevelToSevenCharactersBeforeTheLoggerName) {
    // "[INFO]" has six characters, so one pad space and the separating space give two spaces
    // before the name; "[TRACE]" already has seven and gets the separator alone.
    const LineCase cases[] = {
        {engine::LogLevel::Trace, "[TRACE] AdService: ready"},
        {engine::LogLevel::Debug, "[DEBUG] AdService: ready"},
        {engine::LogLevel::Info, "[INFO]  AdService: ready"},
        {engine::LogLevel::Warn, "[WARN]  AdService: ready"},
        {engine::LogLevel::Error, "[ERROR] AdService: ready"},
        {engine::LogLevel::Fatal, "[FATAL] AdService: ready"},
    };
    engine::LogRegistry registry;
    auto capture = std::make_shared<engine::CapturingAppender>(std::make_shared<LogLineFormatter>());
    registry.AddAppender(capture);
    for (const LineCase& each : cases) {
        registry.GetLogger("AdService").Log(each.level, "ready");
    }

    std::vector<std::string> expected;
    for (const LineCase& each : cases) {
        expected.push_back(each.expected);
    }
    EXPECT_EQ(capture->lines(), expected);
}

// An empty message still leaves the colon and its trailing space, and a line break passes through
// without escaping or indentation.
TEST(LogLineFormatterTest, KeepsAnEmptyMessageAndLineBreaksAsGiven) {
    const LogLineFormatter formatter;
    EXPECT_EQ(formatter.Format(engine::LogLevel::Warn, "AssetCache", ""), "[WARN]  AssetCache: ");
    EXPECT_EQ(formatter.Format(engine::LogLevel::Error, "X", "a\nb"), "[ERROR] X: a\nb");
}

}  // namespace
