#pragma once

#include <cstdint>

// How much the install-attribution SDK logs.
enum class AdjustLogLevel : std::int32_t {
    Verbose = 1,
    Debug = 2,
    Info = 3,
    Warn = 4,
    Error = 5,
    Assert = 6,
    Suppress = 7,
};
