/*
 * Sends engine log lines through one process-wide spdlog logger to a changeable set of sinks. The
 * logger has a single distributing sink, and adding or removing outputs edits that sink's list,
 * leaving the logger itself alone.
 */
#include "engine/log/EngineLog.hpp"

#include <string>
#include <system_error>

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace engine {

namespace {

constexpr const char* kPlainPattern = "%v";

struct Console {
    Console() : sinks(std::make_shared<spdlog::sinks::dist_sink_mt>()), logger("engine", sinks) {
        logger.set_level(spdlog::level::trace);
        // A line that was logged must be on disk even if the process dies right after.
        logger.flush_on(spdlog::level::trace);
        AddPlain(std::make_shared<spdlog::sinks::stderr_sink_mt>());
    }

    void AddPlain(std::shared_ptr<spdlog::sinks::sink> sink) {
        // Overwrites any pattern the sink had, so lines come out exactly as passed in, without
        // spdlog's timestamp or level.
        sink->set_pattern(kPlainPattern);
        sinks->add_sink(std::move(sink));
    }

    // Declared before the logger, which is constructed from it.
    std::shared_ptr<spdlog::sinks::dist_sink_mt> sinks;
    spdlog::logger logger;
};

Console& TheConsole() {
    // Built on first use, with standard error as its initial output.
    static Console console;
    return console;
}

}  // namespace

void EngineLog::Log(std::string_view message) {
    Console& console = TheConsole();
    // Passed as a view with its length, so the text needs no terminator and braces in it are not
    // treated as format fields.
    console.logger.log(spdlog::level::info, spdlog::string_view_t(message.data(), message.size()));
}

void EngineLog::AddSink(std::shared_ptr<spdlog::sinks::sink> sink) {
    if (sink) {
        TheConsole().AddPlain(std::move(sink));
    }
}

void EngineLog::RemoveSink(const std::shared_ptr<spdlog::sinks::sink>& sink) {
    TheConsole().sinks->remove_sink(sink);
}

void EngineLog::RemoveAllSinks() {
    // Removes the initial standard error sink too; lines then go nowhere until a sink is added.
    TheConsole().sinks->set_sinks({});
}

std::shared_ptr<spdlog::sinks::sink> EngineLog::StandardErrorSink() {
    // A new object on each call, so passing it to RemoveSink does not remove the initial one.
    return std::make_shared<spdlog::sinks::stderr_sink_mt>();
}

std::shared_ptr<spdlog::sinks::sink> EngineLog::FileSink(const std::filesystem::path& path) {
    std::error_code error;
    if (path.has_parent_path()) {
        // Errors are not thrown here; if the directory is unusable, opening the file below fails
        // and is logged.
        std::filesystem::create_directories(path.parent_path(), error);
    }
    try {
        // False means append, so earlier contents are kept.
        return std::make_shared<spdlog::sinks::basic_file_sink_mt>(path.string(), false);
    } catch (const spdlog::spdlog_ex& e) {
        Log(std::string("Cannot open log file ") + path.string() + ": " + e.what());
        // AddSink ignores null, so the result can be passed straight to it.
        return nullptr;
    }
}

}  // namespace engine
