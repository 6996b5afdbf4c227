#pragma once

#include <string_view>

namespace engine {

// Message levels, lowest first. On and Off are only thresholds: On lets every message through, Off none.
enum class LogLevel { On, Trace, Debug, Info, Warn, Error, Fatal, Off };

// "Trace", "Debug", ... as written; formatters change the case they need.
std::string_view LogLevelName(LogLevel level);

// True for the six levels a message can carry.
bool IsMessageLevel(LogLevel level);

}  // namespace engine
