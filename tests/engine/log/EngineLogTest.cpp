/*
 * Checks the engine console from a plain message up to formatted logger output, and the sink that
 * writes to a file. The fixture redirects the console to a string stream, so the tests compare
 * exact text, including the line end added to each message. The file sink is added beside that
 * stream, filled by several threads and then read back.
 */
#include "engine/log/EngineLog.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>

#include "engine/log/EngineLogAppender.hpp"
#include "engine/log/LogRegistry.hpp"
#include "tests/engine/log/ConsoleTest.hpp"

namespace engine {
namespace {

// A formatter the way the game writes its own: it must see level, logger name and message.
class BracketFormatter : public ILogFormatter {
public:
    std::string Format(LogLevel level, std::string_view loggerName, std::string_view message) const override {
        return fmt::format("<{}|{}|{}>", LogLevelName(level), loggerName, message);
    }
};

using EngineLogTest = ConsoleTest;

TEST_F(EngineLogTest, WritesThePlainMessageAsOneLine) {
    EngineLog::Log("Firebase Messaging Token abc");
    EXPECT_EQ(_stream.str(), "Firebase Messaging Token abc\n");
}

TEST_F(EngineLogTest, AppenderWritesTheFormattedLineToTheConsole) {
    LogRegistry registry;
    // The registry passes a message to the appender, the formatter turns it into text and the
    // console adds the line end.
    registry.AddAppender(std::make_shared<EngineLogAppender>(std::make_shared<BracketFormatter>()));
    registry.GetLogger("AdService").Warn("no fill");
    registry.GetLogger("AssetCache").Info("loaded");

    EXPECT_EQ(_stream.str(), "<Warn|AdService|no fill>\n<Info|AssetCache|loaded>\n");
}

TEST_F(EngineLogTest, FileSinkKeepsEveryLineFromConcurrentWriters) {
    constexpr int kThreads = 4;
    constexpr int kMessages = 300;
    // The process id and the test's name keep runs at the same time out of each other's folder.
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) /
                                         ("engine_log_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    // Neither the folder nor "sub" exists at this point, so the sink has to create the missing
    // folders itself.
    const std::filesystem::path file = folder / "sub" / "rollway.log";
    std::shared_ptr<spdlog::sinks::sink> fileSink = EngineLog::FileSink(file);
    ASSERT_NE(fileSink, nullptr);
    EngineLog::AddSink(fileSink);

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kMessages; ++i) {
                EngineLog::Log(fmt::format("line {} {} end", t, i));
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EngineLog::RemoveSink(fileSink);
    // Gives up the test's own reference before the file is read, since a line still waiting in a
    // buffer would be missing from the count.
    fileSink.reset();

    std::ifstream in(file);
    std::vector<int> next(kThreads, 0);
    std::string line;
    int count = 0;
    while (std::getline(in, line)) {
        int t = -1;
        int i = -1;
        ASSERT_EQ(std::sscanf(line.c_str(), "line %d %d", &t, &i), 2) << line;
        // sscanf stops after the second number, so comparing the rebuilt line is what catches a
        // damaged ending or two lines run together.
        ASSERT_EQ(line, fmt::format("line {} {} end", t, i));
        // Lines of different threads may mix, but each thread's numbers have to run 0, 1, 2 and so
        // on without a gap.
        ASSERT_EQ(i, next[t]++);
        ++count;
    }
    EXPECT_EQ(count, kThreads * kMessages);
    std::filesystem::remove_all(folder);
}

TEST_F(EngineLogTest, FileSinkThatCannotBeOpenedIsNullAndSaysSo) {
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / ("engine_log_bad_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // A folder where the file should be.
    std::filesystem::create_directories(folder / "taken");

    // Opening a directory for writing fails. The sink reports that on the console, which is the
    // fixture's stream, and the caller gets null to check for.
    EXPECT_EQ(EngineLog::FileSink(folder / "taken"), nullptr);
    EXPECT_NE(_stream.str().find("Cannot open log file"), std::string::npos);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
