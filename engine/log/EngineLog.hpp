#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include <spdlog/sinks/sink.h>

namespace engine {

// The engine's console: plain lines, written as given, to every sink (standard error from the start).
// Safe from any thread; each line reaches all sinks before the next one starts.
class EngineLog {
public:
    static void Log(std::string_view message);

    // Every sink writes the message alone followed by a line break; a sink's own pattern is replaced.
    static void AddSink(std::shared_ptr<spdlog::sinks::sink> sink);
    static void RemoveSink(const std::shared_ptr<spdlog::sinks::sink>& sink);
    static void RemoveAllSinks();

    static std::shared_ptr<spdlog::sinks::sink> StandardErrorSink();
    // Appends to the file, creating it and its folder; nullptr (with a line on the console) when it
    // cannot be opened.
    static std::shared_ptr<spdlog::sinks::sink> FileSink(const std::filesystem::path& path);
};

}  // namespace engine
