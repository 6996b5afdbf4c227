/*
 * Turns one 64-bit state into every kind of draw. NextUInt64 advances the state and scrambles it;
 * NextBelow reduces the result to an integer range, and NextDouble scales it to a fraction. The
 * public Int, Float and Bool calls are built on those two, so they share one sequence, and adding
 * or removing a draw changes the ones after it.
 */
#include "services/random/RandomService.hpp"

#include <chrono>
#include <limits>
#include <random>
#include <string>

#include "engine/log/Logger.hpp"
#include "engine/process/ProcessState.hpp"

namespace {

[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::Global().Register(engine::ProcessState::Stage::Services, "RandomService", [] {
        RandomService::App.reset();
        RandomService::View.reset();
        RandomService::Game.reset();
    });

engine::Logger& Log() {
    return engine::Logger::Get("RandomService");
}

}  // namespace

// Sign extension gives negative seeds distinct states too: -1 becomes 2^64 - 1.
RandomService::RandomService(int seed)
    : _state(static_cast<std::uint64_t>(static_cast<std::int64_t>(seed))) {}

std::unique_ptr<RandomService> RandomService::FromSystemSource() {
    std::random_device device;
    // The clock guards against a device that returns a fixed sequence.
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // Folds the high half of the ticks into the low 32 bits before the cut to 32; the resulting
    // seed may be negative.
    const auto bits = static_cast<std::uint32_t>(device() ^ ticks ^ (ticks >> 32));
    return std::make_unique<RandomService>(static_cast<int>(bits));
}

bool RandomService::Bool(float chance) {
    return Float() < chance;
}

int RandomService::Int() {
    return static_cast<int>(NextBelow(std::numeric_limits<int>::max()));
}

int RandomService::Int(int maxValue) {
    if (maxValue < 0) {
        Log().Error("Int: maxValue " + std::to_string(maxValue) + " is negative; returning 0");
        return 0;
    }
    if (maxValue == 0) {
        // Returns without drawing, so the sequence does not move.
        return 0;
    }
    return static_cast<int>(NextBelow(static_cast<std::uint64_t>(maxValue)));
}

int RandomService::Int(int minValue, int maxValue) {
    if (minValue > maxValue) {
        Log().Error("Int: minValue " + std::to_string(minValue) + " is greater than maxValue " +
                    std::to_string(maxValue) + "; returning minValue");
        return minValue;
    }
    // Subtracts in 64 bits because the full int span does not fit an int. For (-2, 3) the range is
    // 5, the draw is 0 to 4 and the result -2 to 2.
    const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxValue) - minValue);
    if (range == 0) {
        return minValue;
    }
    return static_cast<int>(static_cast<std::int64_t>(minValue) +
                            static_cast<std::int64_t>(NextBelow(range)));
}

float RandomService::Float() {
    return static_cast<float>(NextDouble());
}

float RandomService::Float(float minValue, float maxValue) {
    return (maxValue - minValue) * Float() + minValue;
}

std::uint64_t RandomService::NextUInt64() {
    // Only this addition changes the state; the mixing below works on a copy. Unsigned wrap-around
    // is intended.
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double RandomService::NextDouble() {
    // The top 53 bits fill a double's mantissa exactly: every value is a multiple of 2^-53 below 1.
    return static_cast<double>(NextUInt64() >> 11) * 0x1.0p-53;
}

// The range must not be 0, since it is a divisor; callers return early for that. For range 6 the
// threshold is 4, so raw values 0 to 3 are redrawn, and one call may advance the state more than
// once.
std::uint64_t RandomService::NextBelow(std::uint64_t range) {
    // Rejecting the lowest (2^64 mod range) values leaves a whole number of copies of [0, range).
    const std::uint64_t threshold = (0 - range) % range;
    for (;;) {
        const std::uint64_t value = NextUInt64();
        if (value >= threshold) {
            return value % range;
        }
    }
}

void RandomService::ReportEmptyList() {
    Log().Error("Element: the list is empty; returning the default value");
}
