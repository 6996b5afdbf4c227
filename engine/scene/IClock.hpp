#pragma once

namespace engine {

// Where the frame loop takes its time from. Readings are seconds from an arbitrary origin and never
// decrease. The frame loop calls BeginFrame once at the start of every frame, then reads Now().
class IClock {
public:
    virtual ~IClock() = default;
    virtual double Now() const = 0;
    virtual void BeginFrame() {}
};

}  // namespace engine
