// Any bytes as every screen layout file: each reader answers the authored layout or, with a log line,
// its built-in one. Any exception that escapes a reader is reported as a crash.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "engine/log/LogRegistry.hpp"
#include "screens/common/WidgetLayout.hpp"
#include "screens/hud/HudLayout.hpp"
#include "screens/menu/MenuLayout.hpp"
#include "screens/menu/SkinScreenLayout.hpp"
#include "screens/popups/PopupLayout.hpp"
#include "tests/fuzz/FuzzInputFile.hpp"
#include "ui/loading/AsyncLoadingTemplate.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::LogRegistry::Global().threshold(engine::LogLevel::Off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& file = FuzzInputFile(data, size);
    WidgetLayout::Load(file);
    MenuLayout::Load(file);
    HudLayout::Load(file);
    SkinScreenLayout::Load(file);
    PopupLayout::Load(file);
    AsyncLoadingLook::Load(file);
    return 0;
}
