#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/log/Logger.hpp"
#include "engine/platform/CallbackQueue.hpp"
#include "engine/platform/IPlatform.hpp"

namespace engine {

// The platform of the desktop program. Country and language come from the command-line overrides
// when valid, else from the desktop's preferred locale; it has no advertising identifier and no
// vibrator. Store pages use a phone store's scheme, which no desktop handler serves: a store page is
// noted in the log once per link and not opened, so nothing is ever handed to a shell.
class DesktopPlatform : public IPlatform {
public:
    struct Options {
        std::string productName = "Rollway";
        std::string identifier = {};        // from the application configuration
        std::string countryOverride = {};   // two ASCII letters, reported exactly as given; empty for none
        std::string languageOverride = {};  // one of `LanguageNames::All()`, any case; empty for none
    };

    static constexpr const char* kNoAdvertisingIdError =
        "Advertising identifier is not available on this device";

    explicit DesktopPlatform(Options options);

    std::string CountryCode() override;
    std::string SystemLanguage() override;
    std::string productName() const override { return _options.productName; }
    std::string identifier() const override { return _options.identifier; }
    void RequestAdvertisingIdentifierAsync(AdvertisingIdCallback callback) override;
    void RunPendingCallbacks() override { _callbacks.RunPending(); }
    bool OpenURL(std::string_view url) override;
    bool HasVibrator() override { return false; }
    void Vibrate(std::int64_t) override {}
    void CancelVibration() override {}

private:
    Options _options;
    CallbackQueue _callbacks;
    std::set<std::string, std::less<>> _notedStoreLinks;
    Logger& _log;
};

}  // namespace engine
