#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// What the game asks of the device and of the installed application. The desktop program and tests
// each provide one; the Java-bridge classes (`PlatformJavaClasses`) expose it the way a phone would.
// Called from the main thread.
class IPlatform {
public:
    using AdvertisingIdCallback =
        std::function<void(const std::string& advertisingId, bool trackingEnabled, const std::string& error)>;

    virtual ~IPlatform() = default;

    // Upper-case two-letter country code of the device, or "" when it cannot tell.
    virtual std::string CountryCode() = 0;
    // English name of the system language ("German", "ChineseTraditional", "Unknown", ...).
    virtual std::string SystemLanguage() = 0;
    virtual std::string productName() const = 0;
    // The installed application's identifier, e.g. "com.dovrin.rollway".
    virtual std::string identifier() const = 0;

    // The answer arrives later, inside `RunPendingCallbacks` on the thread that runs it, never
    // inside this call; it may also never arrive. Without an identifier the error says why.
    virtual void RequestAdvertisingIdentifierAsync(AdvertisingIdCallback callback) = 0;
    // Delivers the answers that arrived since the last call; the frame loop calls it every frame.
    virtual void RunPendingCallbacks() = 0;

    // Opens a store page, true when it did; every other link is refused with a warning (see
    // `StoreUrlFilter`).
    virtual bool OpenURL(std::string_view url) = 0;

    virtual bool HasVibrator() = 0;
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    virtual void CancelVibration() = 0;
};

}  // namespace engine
