#pragma once

#include <cstdint>
#include <memory>

#include "engine/platform/JavaObject.hpp"
#include "model/app/AppTypes.hpp"

namespace engine {
class Logger;
}

// Short vibrations for game events through the device's vibrator service, reached over the Java
// bridge: the player class's current activity hands out the "vibrator" system service. Without a
// vibrator, or without the service, every call does nothing.
class TapticFeedbackService {
public:
    static constexpr std::int64_t LightMilliseconds = 10;
    static constexpr std::int64_t MediumMilliseconds = 20;
    static constexpr std::int64_t HeavyMilliseconds = 50;
    static constexpr std::int64_t NotificationMilliseconds = 20;

    // The one service, installed by the application; without a device, one that never vibrates.
    static std::unique_ptr<TapticFeedbackService> Instance;

    // Looks the vibrator up once; it is kept for the service's life.
    TapticFeedbackService();
    // Asks no device for a vibrator, so that a run without the Java bridge hears nothing of it.
    static std::unique_ptr<TapticFeedbackService> WithoutDevice();

    void Impact(ImpactFeedback feedback) const;
    void Notification(NotificationFeedback feedback) const;
    // A selection has no vibration of its own; only the device is asked.
    void Selection() const;

    // The vibration of an impact, 0 for none.
    static std::int64_t Duration(ImpactFeedback feedback);

private:
    struct NoDevice {};
    explicit TapticFeedbackService(NoDevice);

    bool HasVibrator() const;
    void Vibrate(std::int64_t milliseconds) const;

    engine::Logger& _logger;
    engine::JavaObject _vibrator;
};
