#pragma once

#include <cstdint>

namespace engine {

// Names one started routine so that it can be stopped; a default handle names none. Stale handles are
// harmless: stopping a finished routine does nothing.
class RoutineHandle {
public:
    constexpr RoutineHandle() = default;
    constexpr explicit RoutineHandle(std::uint64_t id) : _id(id) {}

    constexpr std::uint64_t id() const { return _id; }
    constexpr bool valid() const { return _id != 0; }
    friend constexpr bool operator==(RoutineHandle, RoutineHandle) = default;

private:
    std::uint64_t _id = 0;
};

}  // namespace engine
