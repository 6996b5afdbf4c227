#pragma once

#include <memory>
#include <sstream>

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>

#include "engine/log/EngineLog.hpp"

namespace engine {

// A fixture whose engine console writes only to `_stream`, so that nothing reaches the terminal and
// the test reads what was written; standard error comes back afterwards.
class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineLog::RemoveAllSinks();
        EngineLog::AddSink(_sink);
    }
    void TearDown() override {
        EngineLog::RemoveAllSinks();
        EngineLog::AddSink(EngineLog::StandardErrorSink());
    }

    std::ostringstream _stream;
    std::shared_ptr<spdlog::sinks::ostream_sink_mt> _sink =
        std::make_shared<spdlog::sinks::ostream_sink_mt>(_stream);
};

}  // namespace engine
