/*
 * Turns a frame rate into the length of one step, first replacing a rate that is zero, negative or
 * NaN so that the division stays valid.
 */
#include "engine/scene/FixedStepClock.hpp"

#include <spdlog/fmt/fmt.h>

#include "engine/log/Logger.hpp"

namespace engine {

namespace {
constexpr double kFallbackFramesPerSecond = 60.0;
}

FixedStepClock::FixedStepClock(double framesPerSecond) {
    if (!(framesPerSecond > 0.0)) {
        Logger::Get("FixedStepClock")
            .Warn(fmt::format("frame rate {} is not positive, using {}", framesPerSecond,
                              kFallbackFramesPerSecond));
        framesPerSecond = kFallbackFramesPerSecond;
    }
    _step = 1.0 / framesPerSecond;
}

}  // namespace engine
