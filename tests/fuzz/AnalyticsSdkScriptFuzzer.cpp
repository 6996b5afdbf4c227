// Any bytes as the analytics stand-ins' script: whatever is wrong is a warning and keeps its default,
// nothing throws, and the latency stays within the frames the stand-ins can wait.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/log/LogRegistry.hpp"
#include "engine/sdk/AnalyticsSdkScript.hpp"
#include "tests/fuzz/FuzzInputFile.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::LogRegistry::Global().threshold(engine::LogLevel::Off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::AnalyticsSdkScript script = engine::AnalyticsSdkScript::Load(FuzzInputFile(data, size));
    if (script.latencyFrames < 1 || script.latencyFrames > 3600) {
        std::abort();
    }
    return 0;
}
