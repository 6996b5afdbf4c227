#pragma once

// Linking CountingAllocator.cpp into a test or benchmark program replaces every replaceable allocation
// function of that program with one that counts while counting is on. With ROLLWAY_TRACE_ALLOCATIONS set,
// each counted allocation also prints where it came from.
namespace engine::CountingAllocator {

// Starts counting from zero.
void Start();
// Stops counting; answers the allocations counted since Start.
long Stop();
// The allocations counted so far, counting or not.
long Count();

// Counts through its scope.
class Scope {
public:
    Scope() { Start(); }
    ~Scope() { Stop(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    long count() const { return Count(); }
};

}  // namespace engine::CountingAllocator
