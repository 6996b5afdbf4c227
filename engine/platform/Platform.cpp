/*
 * Current() returns the platform given to Use(), or a desktop one built on first need;
 * Use(nullptr) brings that fallback back.
 */
#include "engine/platform/Platform.hpp"

#include "engine/platform/DesktopPlatform.hpp"

namespace engine {

namespace {
IPlatform* installed = nullptr;
}

IPlatform& Platform::Current() {
    if (installed != nullptr) {
        return *installed;
    }
    static DesktopPlatform fallback(DesktopPlatform::Options{});
    return fallback;
}

void Platform::Use(IPlatform* platform) {
    installed = platform;
}

}  // namespace engine
