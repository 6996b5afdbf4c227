#pragma once

#include <memory>

#include "services/ads/AdService.hpp"
#include "services/consent/LocaleService.hpp"
#include "services/haptics/TapticFeedbackService.hpp"
#include "services/random/RandomService.hpp"
#include "services/time/TimeService.hpp"
#include "services/tracking/TrackingService.hpp"

// The services that callers reach through a static accessor, made and not yet installed. A member left
// empty is filled with its null object when the set is installed.
struct ServiceSet {
    std::unique_ptr<LocaleService> locale = nullptr;
    std::unique_ptr<RandomService> appRandom = nullptr;
    std::unique_ptr<RandomService> viewRandom = nullptr;
    std::unique_ptr<RandomService> gameRandom = nullptr;
    std::unique_ptr<TimeService> time = nullptr;
    std::unique_ptr<TrackingService> tracking = nullptr;
    std::unique_ptr<AdService> ads = nullptr;
    std::unique_ptr<TapticFeedbackService> haptics = nullptr;
};
