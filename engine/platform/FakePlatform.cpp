/*
 * Imitates a device in memory: requests, links and vibrations are recorded for later inspection,
 * and advertising callbacks are held until an answer has been set.
 */
#include "engine/platform/FakePlatform.hpp"

#include <utility>

#include "engine/log/Logger.hpp"
#include "engine/platform/StoreUrlFilter.hpp"

namespace engine {

void FakePlatform::RequestAdvertisingIdentifierAsync(AdvertisingIdCallback callback) {
    ++_advertisingIdRequestCount;
    if (callback) {
        _waiting.push_back(std::move(callback));
    }
}

void FakePlatform::RunPendingCallbacks() {
    // Requests stay in _waiting here, so an answer set later still reaches them.
    if (!_advertisingIdAnswer) {
        return;
    }
    std::vector<AdvertisingIdCallback> ready;
    // Emptying _waiting first means a request made inside a callback joins the next run and cannot
    // disturb this loop.
    ready.swap(_waiting);
    // A copy, so a callback that sets another answer does not change this batch.
    const AdvertisingIdAnswer answer = *_advertisingIdAnswer;
    for (AdvertisingIdCallback& callback : ready) {
        callback(answer.advertisingId, answer.trackingEnabled, answer.error);
    }
}

bool FakePlatform::OpenURL(std::string_view url) {
    if (!StoreUrlFilter::Allows(url)) {
        Logger::Get("FakePlatform")
            .Warn("Refusing to open \"" + std::string(url) + "\": only store pages are opened");
        _refusedUrls.emplace_back(url);
        return false;
    }
    _openedUrls.emplace_back(url);
    return true;
}

bool FakePlatform::HasVibrator() {
    ++_hasVibratorQueries;
    return _hasVibrator;
}

void FakePlatform::Vibrate(std::int64_t milliseconds) {
    if (_hasVibrator) {
        _vibrations.push_back(milliseconds);
    }
}

}  // namespace engine
