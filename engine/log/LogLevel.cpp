/*
 * Names the levels and tells message levels from mere thresholds, relying on the order in which
 * the enumerators are declared.
 */
#include "engine/log/LogLevel.hpp"

namespace engine {

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::On:
            return "On";
        case LogLevel::Trace:
            return "Trace";
        case LogLevel::Debug:
            return "Debug";
        case LogLevel::Info:
            return "Info";
        case LogLevel::Warn:
            return "Warn";
        case LogLevel::Error:
            return "Error";
        case LogLevel::Fatal:
            return "Fatal";
        case LogLevel::Off:
            return "Off";
    }
    // Reached only by a value cast from outside the enumerators.
    return "Unknown";
}

bool IsMessageLevel(LogLevel level) {
    // On sorts below Trace and Off above Fatal, so the range check shuts out both.
    return level >= LogLevel::Trace && level <= LogLevel::Fatal;
}

}  // namespace engine
