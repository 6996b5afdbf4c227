// Any bytes as a theme file: it loads or throws ConfigError, nothing else.
#include <cstddef>
#include <cstdint>

#include "shell/config/AssetThemeConfig.hpp"
#include "shell/json/ConfigError.hpp"
#include "tests/fuzz/FuzzInputFile.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        AssetThemeConfig::Load(FuzzInputFile(data, size));
    } catch (const ConfigError&) {
    }
    return 0;
}
