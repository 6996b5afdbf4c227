#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/IPlatform.hpp"

namespace engine {

// A scripted device for tests: answers what the test set and records what the game asked.
// Advertising-id requests wait until the test scripts an answer and `RunPendingCallbacks` runs;
// without an answer they never arrive. Links go through the same filter as on the desktop.
class FakePlatform : public IPlatform {
public:
    struct AdvertisingIdAnswer {
        std::string advertisingId;
        bool trackingEnabled = false;
        std::string error;
    };

    void countryCode(std::string code) { _countryCode = std::move(code); }
    void systemLanguage(std::string name) { _systemLanguage = std::move(name); }
    void productName(std::string name) { _productName = std::move(name); }
    void identifier(std::string id) { _identifier = std::move(id); }
    void hasVibrator(bool value) { _hasVibrator = value; }
    void advertisingIdAnswer(AdvertisingIdAnswer answer) { _advertisingIdAnswer = std::move(answer); }

    std::string CountryCode() override { return _countryCode; }
    std::string SystemLanguage() override { return _systemLanguage; }
    std::string productName() const override { return _productName; }
    std::string identifier() const override { return _identifier; }
    void RequestAdvertisingIdentifierAsync(AdvertisingIdCallback callback) override;
    void RunPendingCallbacks() override;
    bool OpenURL(std::string_view url) override;
    bool HasVibrator() override;
    void Vibrate(std::int64_t milliseconds) override;
    void CancelVibration() override { ++_cancelCount; }

    int advertisingIdRequestCount() const { return _advertisingIdRequestCount; }
    int waitingAdvertisingIdRequests() const { return static_cast<int>(_waiting.size()); }
    const std::vector<std::string>& openedUrls() const { return _openedUrls; }
    const std::vector<std::string>& refusedUrls() const { return _refusedUrls; }
    // Durations of the vibrations that reached a device with a vibrator.
    const std::vector<std::int64_t>& vibrations() const { return _vibrations; }
    int hasVibratorQueries() const { return _hasVibratorQueries; }
    int cancelCount() const { return _cancelCount; }

private:
    std::string _countryCode;
    std::string _systemLanguage = "English";
    std::string _productName = "Rollway";
    std::string _identifier = "com.dovrin.rollway";
    bool _hasVibrator = true;
    std::optional<AdvertisingIdAnswer> _advertisingIdAnswer;
    std::vector<AdvertisingIdCallback> _waiting;
    int _advertisingIdRequestCount = 0;
    std::vector<std::string> _openedUrls;
    std::vector<std::string> _refusedUrls;
    std::vector<std::int64_t> _vibrations;
    int _hasVibratorQueries = 0;
    int _cancelCount = 0;
};

}  // namespace engine
