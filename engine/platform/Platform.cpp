/*
 * Keeps one unowned, process-wide platform pointer, with a desktop fallback while it is null.
 */
#include "engine/platform/Platform.hpp"

#include "engine/platform/DesktopPlatform.hpp"
#include "engine/process/ProcessState.hpp"

namespace engine {

namespace {
[[maybe_unused]] const bool kRegistered =
    ProcessState::Global().Register(ProcessState::Stage::Values, "Platform", [] { Platform::Use(nullptr); });

IPlatform* installed = nullptr;
}  // namespace

IPlatform& Platform::Current() {
    if (installed != nullptr) {
        return *installed;
    }
    // Built on first need, then kept: clearing the installed platform later returns to this same
    // object.
    static DesktopPlatform fallback(DesktopPlatform::Options{});
    return fallback;
}

void Platform::Use(IPlatform* platform) {
    installed = platform;
}

}  // namespace engine
