/*
 * Turns impact and notification requests into timed vibrations. The constructor fetches the
 * vibrator object once; afterwards each request passes HasVibrator before Vibrate touches that
 * object, so a null object and a device without the hardware both end in silence. Duration
 * supplies the length for impacts, while the notification kinds share one.
 */
#include "services/haptics/TapticFeedbackService.hpp"

#include "engine/log/Logger.hpp"
#include "engine/platform/JavaClass.hpp"
#include "engine/platform/PlatformJavaClasses.hpp"

std::unique_ptr<TapticFeedbackService> TapticFeedbackService::Instance;

TapticFeedbackService::TapticFeedbackService() : _logger(engine::Logger::Get("TapticFeedbackService")) {
    const engine::JavaObject activity = engine::JavaClass(engine::PlatformJavaClasses::kPlayerClass)
                                            .GetStatic<engine::JavaObject>("currentActivity");
    // Without an activity _vibrator stays null, which HasVibrator reports as no vibrator.
    if (!activity.isNull()) {
        _vibrator = activity.Call<engine::JavaObject>("getSystemService",
                                                      engine::PlatformJavaClasses::kVibratorService);
    }
}

TapticFeedbackService::TapticFeedbackService(NoDevice)
    : _logger(engine::Logger::Get("TapticFeedbackService")) {}

std::unique_ptr<TapticFeedbackService> TapticFeedbackService::WithoutDevice() {
    // std::make_unique cannot reach the private constructor, hence the plain new.
    return std::unique_ptr<TapticFeedbackService>(new TapticFeedbackService(NoDevice{}));
}

std::int64_t TapticFeedbackService::Duration(ImpactFeedback feedback) {
    switch (feedback) {
        case ImpactFeedback::Light:
            return LightMilliseconds;
        case ImpactFeedback::Medium:
            return MediumMilliseconds;
        case ImpactFeedback::Heavy:
            return HeavyMilliseconds;
        case ImpactFeedback::None:
            break;
    }
    return 0;
}

void TapticFeedbackService::Impact(ImpactFeedback feedback) const {
    const std::int64_t duration = Duration(feedback);
    // None gives 0 and stops here before the device is asked; Heavy gives 50 and vibrates for 50
    // ms.
    if (duration > 0 && HasVibrator()) {
        Vibrate(duration);
    }
}

void TapticFeedbackService::Notification(NotificationFeedback feedback) const {
    if (!HasVibrator()) {
        return;
    }
    if (feedback == NotificationFeedback::Success || feedback == NotificationFeedback::Warning ||
        feedback == NotificationFeedback::Error) {
        Vibrate(NotificationMilliseconds);
    }
}

void TapticFeedbackService::Selection() const {
    HasVibrator();
}

bool TapticFeedbackService::HasVibrator() const {
    // The null test must come first: it keeps the call off an object that was never obtained.
    return !_vibrator.isNull() && _vibrator.Call<bool>("hasVibrator");
}

void TapticFeedbackService::Vibrate(std::int64_t milliseconds) const {
    // Callers check HasVibrator first. Android's vibrate takes a Java long, 64 bits wide like
    // std::int64_t.
    _vibrator.Call("vibrate", milliseconds);
}
