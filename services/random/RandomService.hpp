#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// Seeded random numbers. Each instance has its own generator, so the three users below never
// disturb each other's sequences. The generator is SplitMix64 with unbiased range reduction: the
// same seed gives the same sequence on every platform and standard library. Main thread only.
class RandomService {
public:
    // Set and cleared by InstalledServices alone; never empty while callers run.
    // Lists, coin payouts and the seed of Game.
    static inline std::unique_ptr<RandomService> App;
    // Cosmetic draws of views: pictures, particles, sinking, the cross-promotion start.
    static inline std::unique_ptr<RandomService> View;
    static inline std::unique_ptr<RandomService> Game;

    explicit RandomService(int seed);
    virtual ~RandomService() = default;

    // The unseeded start-up source: seeded from the system's entropy, different on every launch.
    static std::unique_ptr<RandomService> FromSystemSource();

    // True when Float() < chance, so Bool(0) is never true.
    virtual bool Bool(float chance);
    // 0 <= n < 2147483647.
    virtual int Int();
    // 0 <= n < maxValue; 0 when maxValue is 0.
    virtual int Int(int maxValue);
    // minValue <= n < maxValue; minValue when both are equal.
    virtual int Int(int minValue, int maxValue);
    // The generator's double in [0, 1) rounded to float, which can give exactly 1.
    virtual float Float();
    // (maxValue - minValue) * Float() + minValue.
    virtual float Float(float minValue, float maxValue);

    // list[Int(0, count)]. Draws through the virtual Int, so an override changes it too.
    template <class T>
    T Element(const std::vector<T>& list) {
        if (list.empty()) {
            ReportEmptyList();
            return T{};
        }
        return list[static_cast<std::size_t>(Int(0, static_cast<int>(list.size())))];
    }

private:
    std::uint64_t NextUInt64();
    double NextDouble();
    // Uniform in [0, range) for 1 <= range <= 2^32.
    std::uint64_t NextBelow(std::uint64_t range);
    static void ReportEmptyList();

    std::uint64_t _state;
};
