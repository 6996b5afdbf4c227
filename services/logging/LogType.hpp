#pragma once

#include <cstdint>

// The kinds of message the engine's own log reports.
enum class LogType : std::int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
